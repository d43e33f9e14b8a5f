#include "tables/compressibility_display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "shell/settings.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::tables {
namespace {

const shell::Settings kMetricReal{};
const shell::Settings kMetricIdeal{.model = gas::GasModel::kIdealGas};
const shell::Settings kImperialReal{.units = shell::UnitSystem::kImperial};

// The screen as rows of text, without trailing blanks.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A console over a scripted keyboard, and the screen as the user sees it.
struct Session {
  testing::ScriptedTerminal terminal;
  console::Console console{terminal};

  std::string Row(int row) const { return testing::RowTrimmed(console.screen(), row); }
  // The 22 columns of the block that starts at `column`, on screen row `row`.
  std::string BlockRow(int column, int row) const {
    const std::string bytes = console.screen().Row(row).substr(column - 1, 22);
    return Trimmed(console::Cp437ToUtf8(bytes));
  }
};

// Runs item 17 on `keys` until they run out: the screen is then what the user sees while
// the program waits for the next key.
void RunUntilKeysRunOut(Session& s, const shell::Settings& settings, std::string_view keys) {
  s.terminal.Type(keys);
  EXPECT_THROW(ShowCompressibilityFactors(s.console, settings), console::InputEnded);
}

TEST(CompressibilityDisplayTest, OneLookup) {
  struct Case {
    const char* name;
    const shell::Settings& settings;
    const char* keys;
    const char* rows[6];  // screen rows 4 to 9
  } cases[] = {
      {"metric, real gas, one line",
       kMetricReal,
       "200 20\n",
       {" P [bar] : 200 20", " T [°C]  :", " Z(O2)   : 0.945", " Z(N2)   : 1.050",
        " Z(He)   : 1.101", " Z(AIR)  : 1.028"}},
      {"metric, real gas, two lines",
       kMetricReal,
       "100\n20\n",
       {" P [bar] : 100", " T [°C]  : 20", " Z(O2)   : 0.948", " Z(N2)   : 1.000",
        " Z(He)   : 1.052", " Z(AIR)  : 0.989"}},
      {"metric, ideal gas",
       kMetricIdeal,
       "200 20\n",
       {" P [bar] : 200 20", " T [°C]  :", " Z(O2)   : 1.000", " Z(N2)   : 1.000",
        " Z(He)   : 1.000", " Z(AIR)  : 1.000"}},
      // 2900 psi x 0.069 is 200.1 bar, which shows as the 200-bar factors.
      {"imperial, real gas",
       kImperialReal,
       "2900 20\n",
       {" P [psi] : 2900 20", " T [°C]  :", " Z(O2)   : 0.945", " Z(N2)   : 1.050",
        " Z(He)   : 1.101", " Z(AIR)  : 1.028"}},
  };
  for (const Case& c : cases) {
    Session s;
    RunUntilKeysRunOut(s, c.settings, c.keys);
    EXPECT_EQ(s.Row(1), " DISPLAY COMPRESSIBILITY FACTORS") << "case " << c.name;
    EXPECT_EQ(s.Row(2), " *******************************") << "case " << c.name;
    EXPECT_EQ(s.Row(3), "") << "case " << c.name;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(s.Row(4 + i), c.rows[i]) << "case " << c.name << ", row " << 4 + i;
    }
    EXPECT_EQ(s.Row(10), "") << "case " << c.name;
    EXPECT_EQ(s.Row(24), " MORE=1, QUIT=0 :") << "case " << c.name;
  }
}

// `count` lookups at 200 bar and 20 degrees, each line answering pressure, temperature and
// the MORE prompt; the answers 1, 2, 3... all go on, as any answer but 0 does.
std::string Lookups(int count) {
  std::string keys;
  for (int block = 1; block <= count; ++block) {
    keys += "200 20 " + std::to_string(block) + "\n";
  }
  return keys;
}

TEST(CompressibilityDisplayTest, NineBlocksFillTheScreenAboveThePromptRow) {
  Session s;
  RunUntilKeysRunOut(s, kMetricReal, Lookups(8) + "200 20\n");
  const int columns[] = {1, 23, 45};
  for (int block = 1; block <= 9; ++block) {
    const int x = columns[(block - 1) % 3];
    const int y = 7 * ((block - 1) / 3);
    const std::string echo = block < 9 ? " 200 20 " + std::to_string(block) : " 200 20";
    EXPECT_EQ(s.BlockRow(x, y + 4), " P [bar] :" + echo) << "case block " << block;
    EXPECT_EQ(s.BlockRow(x, y + 5), " T [°C]  :") << "case block " << block;
    EXPECT_EQ(s.BlockRow(x, y + 6), " Z(O2)   : 0.945") << "case block " << block;
    EXPECT_EQ(s.BlockRow(x, y + 9), " Z(AIR)  : 1.028") << "case block " << block;
  }
  EXPECT_EQ(s.Row(24), " MORE=1, QUIT=0 :");
  EXPECT_EQ(s.Row(25), "");
}

TEST(CompressibilityDisplayTest, TenthBlockStartsAgainAtTheTopLeft) {
  Session s;
  RunUntilKeysRunOut(s, kMetricReal, Lookups(9) + "100 20\n");
  EXPECT_EQ(s.Row(1), " DISPLAY COMPRESSIBILITY FACTORS");
  EXPECT_EQ(s.Row(2), " *******************************");
  EXPECT_EQ(s.Row(3), "");
  EXPECT_EQ(s.Row(4), " P [bar] : 100 20");
  EXPECT_EQ(s.Row(5), " T [°C]  :");
  EXPECT_EQ(s.Row(6), " Z(O2)   : 0.948");
  EXPECT_EQ(s.Row(9), " Z(AIR)  : 0.989");
  for (int row = 10; row <= 23; ++row) EXPECT_EQ(s.Row(row), "") << "case row " << row;
  EXPECT_EQ(s.Row(24), " MORE=1, QUIT=0 :");
}

TEST(CompressibilityDisplayTest, ALookupThatCannotBeComputedShowsWhyWaitsAndGoesOn) {
  struct Case {
    const char* name;
    const char* keys;
    const char* line;
  } cases[] = {
      {"pressure 0", "0 20\n", " Cannot compute: division by zero"},
      {"absolute zero", "200 -273\n", " Cannot compute: division by zero"},
      {"oxygen at 500 bar and -50 C", "500 -50\n", " Cannot compute: no steady value"},
  };
  for (const Case& c : cases) {
    // While it waits: the pane line and the wait on the two rows under the blocks, and
    // the block without a factor.
    Session waiting;
    RunUntilKeysRunOut(waiting, kMetricReal, c.keys);
    EXPECT_EQ(waiting.Row(24), c.line) << "case " << c.name;
    EXPECT_EQ(waiting.Row(25), " Press RETURN to continue...") << "case " << c.name;
    for (int row = 6; row <= 9; ++row) {
      EXPECT_EQ(waiting.BlockRow(1, row), "") << "case " << c.name << ", row " << row;
    }

    // After Enter the rows are cleared and the screen goes on to the next lookup.
    Session s;
    RunUntilKeysRunOut(s, kMetricReal, std::string(c.keys) + "\n1\n200 20\n");
    EXPECT_EQ(s.BlockRow(1, 4), " P [bar] : " + std::string(c.keys).substr(0, strlen(c.keys) - 1))
        << "case " << c.name;
    EXPECT_EQ(s.BlockRow(23, 6), " Z(O2)   : 0.945") << "case " << c.name;
    EXPECT_EQ(s.Row(24), " MORE=1, QUIT=0 :") << "case " << c.name;
    EXPECT_EQ(s.Row(25), "") << "case " << c.name;
  }
}

TEST(CompressibilityDisplayTest, AnswerClearsThePromptRow) {
  Session s;
  RunUntilKeysRunOut(s, kMetricReal, "200 20\n1\n");
  EXPECT_EQ(s.Row(24), "");
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(s.BlockRow(23, 4), " P [bar] :");
}

TEST(CompressibilityDisplayTest, QuitClearsTheScreenAndReturns) {
  Session s;
  s.terminal.Type("200 20\n1\n100 20\n0\n");
  ShowCompressibilityFactors(s.console, kMetricReal);
  EXPECT_TRUE(s.terminal.ScriptDone());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row), "") << "case row " << row;
}

}  // namespace
}  // namespace korval::tables
