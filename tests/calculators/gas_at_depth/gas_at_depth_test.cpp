// Item 21 as the frame runs it, on a scripted 80 x 25 console with files in memory: the
// introduction, the mix and water dialogue with its refusals, the table paged in the lower
// pane, and the report appended to MIXDAT.OUT. Figures are worked out in the comments from
// ambient D / 10 + 1 bar, density M P / (R T) (Ideal Gas) with R T = 8.3144 x 293.15 =
// 2437.366 at 20 C, MOD (pp / fO2 - 1) x 10 m and END (D + 10) fN2 / 0.791 - 10 m.
#include "calculators/gas_at_depth/gas_at_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/gas_at_depth/depth_table_lines.h"
#include "calculators/gas_at_depth/depth_table_settings.h"
#include "frame/panes.h"
#include "shell/results_file.h"
#include "support/memory_file_store.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::gas_at_depth {
namespace {

using testing::PaneRows;
using Rows = std::vector<std::string>;

// Code page 437's degree sign, as the screen holds it.
const std::string kDegree = "\xF8";
const console::Rect kInput = frame::Panes::InsidesOf(frame::Layout::kTableBelow)[0];
const console::Rect kMenu = frame::Panes::InsidesOf(frame::Layout::kTableBelow)[1];
const console::Rect kTable = frame::Panes::InsidesOf(frame::Layout::kTableBelow)[2];
const std::string kWait = " Press RETURN to continue...";

const Rows kMenuRows = {
    " 1 : Define Mix and Water",
    " 2 : Show Table at Depth",
    " 3 : Write results to file",
    " 4 : EXIT",
    "",
    " Select ITEM No.:",
    "",
    "",
};

shell::Settings SettingsOf(shell::UnitSystem units, gas::GasModel model) {
  shell::Settings s;
  s.units = units;
  s.model = model;
  return s;
}

const shell::Settings kMetricIdeal =
    SettingsOf(shell::UnitSystem::kMetric, gas::GasModel::kIdealGas);

struct GasAtDepthTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  testing::MemoryFileStore files;
  shell::Context ctx{con, files};
  size_t runStart = 0;  // the first screen the last Run showed

  // MIXDAT.OUT as the program's start leaves it: there, for reports to be appended to.
  GasAtDepthTest() { files.files["MIXDAT.OUT"] = ""; }

  // A visit of the calculator: Enter past the introduction, then `keys`, then 4 (EXIT).
  void Run(const std::string& keys, const shell::Settings& settings = kMetricIdeal) {
    runStart = terminal.Shown().size();
    terminal.Type("\n" + keys + "4\n");
    frame::RunCalculator(ctx, GasAtDepthCalculator(), settings);
  }

  // The screens the last Run showed, in order.
  std::vector<console::Screen> Shown() const {
    return {terminal.Shown().begin() + static_cast<std::ptrdiff_t>(runStart),
            terminal.Shown().end()};
  }

  // The last screen of the last Run on which the menu waited for an item.
  console::Screen LastMenuScreen() const {
    const std::vector<console::Screen> shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (PaneRows(*it, kMenu)[5] == " Select ITEM No.:") return *it;
    }
    ADD_FAILURE() << "the menu never waited";
    return shown.back();
  }

  // The lower pane at each wait between two pages of the table, in the last Run.
  std::vector<Rows> PagesWaitedAt() const {
    std::vector<Rows> pages;
    for (const console::Screen& screen : Shown()) {
      const Rows rows = PaneRows(screen, kTable);
      if (rows.back() == kWait) pages.push_back(rows);
    }
    return pages;
  }
};

TEST_F(GasAtDepthTest, IntroductionThenTheMenuBesideAnEmptyInputPane) {
  Run("");
  const console::Screen& intro = terminal.Shown().at(0);
  EXPECT_EQ(testing::RowTrimmed(intro, 1), " GAS AT DEPTH");
  EXPECT_EQ(testing::RowTrimmed(intro, 2), " ************");
  EXPECT_EQ(testing::RowTrimmed(intro, 15), kWait);
  const console::Screen& menu = terminal.Shown().at(1);
  EXPECT_EQ(PaneRows(menu, kMenu), kMenuRows);
  EXPECT_EQ(PaneRows(menu, kInput), Rows(8, ""));
  // EXIT: back to the whole screen, cleared, for the main menu.
  EXPECT_EQ(con.screen().Window(), console::Screen::kFullScreen);
}

TEST_F(GasAtDepthTest, ADefinedMixShowsItsLabelFiguresInTheInputPane) {
  struct Case {
    const char* name;
    shell::Settings settings;
    std::string keys;
    Rows input;
  } cases[] = {
      // MOD (1.4 / 0.18 - 1) x 10 = 67.78 and (1.6 / 0.18 - 1) x 10 = 78.89 m;
      // M = 0.18 x 31.998 + 0.45 x 4.0026 + 0.37 x 28.014 = 17.92599 g/mol, so 5.2 g/L at
      // 5.2 x 2437.366 / 17.92599 = 707.04 kPa (60.70 m) and 6.2 g/L at 843.00 kPa (74.30 m).
      {"18/45, metric",
       kMetricIdeal,
       "1\n18\n45\n20\n",
       {" ( 18.0% O2,  45.0% He,  37.0% N2 )", " Water temperature :   20.0[" + kDegree + "C]", "",
        " MOD at ppO2 1.4 [bar]   :   67.8[m]", " MOD at ppO2 1.6 [bar]   :   78.9[m]",
        " Density 5.2 [g/L] at    :   60.7[m]", " Density 6.2 [g/L] at    :   74.3[m]", ""}},
      // 68 F = 20 C. EAN32: MOD 33.75 m = 110.73 ft and 40 m = 131.23 ft;
      // M = 0.32 x 31.998 + 0.68 x 28.014 = 29.28888: 5.2 g/L at 432.74 kPa, 33.274 m =
      // 109.16 ft; 6.2 g/L at 515.95 kPa, 41.595 m = 136.47 ft.
      {"EAN32, imperial",
       SettingsOf(shell::UnitSystem::kImperial, gas::GasModel::kIdealGas),
       "1\n32\n0\n68\n",
       {" ( 32.0% O2,   0.0% He,  68.0% N2 )", " Water temperature :   68.0[" + kDegree + "F]", "",
        " MOD at ppO2 1.4 [bar]   :  110.7[ft]", " MOD at ppO2 1.6 [bar]   :  131.2[ft]",
        " Density 5.2 [g/L] at    :  109.2[ft]", " Density 6.2 [g/L] at    :  136.5[ft]", ""}},
      // 10/70 is hypoxic at the surface (0.10 bar) down to (0.16 / 0.1 - 1) x 10 = 6 m: the
      // eighth row. M = 11.60442: 5.2 g/L at 1092.2 kPa (99.22 m), 6.2 at 1302.2 (120.22 m).
      {"10/70, hypoxic",
       kMetricIdeal,
       "1\n10\n70\n20\n",
       {" ( 10.0% O2,  70.0% He,  20.0% N2 )", " Water temperature :   20.0[" + kDegree + "C]", "",
        " MOD at ppO2 1.4 [bar]   :  130.0[m]", " MOD at ppO2 1.6 [bar]   :  150.0[m]",
        " Density 5.2 [g/L] at    :   99.2[m]", " Density 6.2 [g/L] at    :  120.2[m]",
        " Hypoxic: ppO2 0.16 from :    6.0[m]"}},
  };
  for (const Case& c : cases) {
    Run(c.keys, c.settings);
    const console::Screen menu = LastMenuScreen();
    EXPECT_EQ(PaneRows(menu, kInput), c.input) << "case " << c.name;
    EXPECT_EQ(PaneRows(menu, kTable), Rows(12, "")) << "case " << c.name;
  }
}

TEST_F(GasAtDepthTest, TheTableIsPagedEightRowsAtATimeAndTheBasisStandsUnderTheLast) {
  // 18/45 in Ideal Gas: 6.2 g/L at 74.30 m, so the table runs 0 to 75 m, 26 rows: three pages
  // of eight with a wait after each, then 72 and 75 m.
  Run("1\n18\n45\n20\n2\n\n\n\n");
  const std::vector<Rows> waited = PagesWaitedAt();
  ASSERT_EQ(waited.size(), 3u);
  const Rows heading = {"   Depth   Ambient    ppO2    ppHe      END   Density   Limits",
                        "     [m]     [bar]   [bar]   [bar]      [m]     [g/L]"};
  for (size_t page = 0; page < waited.size(); ++page) {
    EXPECT_EQ(Rows(waited[page].begin(), waited[page].begin() + 2), heading) << "page " << page;
    EXPECT_EQ(waited[page][10], "") << "page " << page;
  }
  // 0 m: END 10 x 0.37 / 0.791 - 10 = -5.32 m, density 17.92599 x 100 / 2437.366 = 0.74 g/L.
  EXPECT_EQ(waited[0][2], "       0      1.00    0.18    0.45     -5.3      0.74");
  // Each page starts where the last stopped: 24 m, then 48 m.
  EXPECT_EQ(waited[1][2].substr(0, 8), "      24");
  EXPECT_EQ(waited[2][2].substr(0, 8), "      48");
  // 72 m: 8.2 bar, 1.476 and 3.69 bar, END 82 x 0.37 / 0.791 - 10 = 28.36 m, 6.03 g/L;
  // 75 m: 8.5 bar, 1.53 and 3.825 bar, END 29.76 m, 17.92599 x 850 / 2437.366 = 6.25 g/L.
  const Rows last = PaneRows(LastMenuScreen(), kTable);
  EXPECT_EQ(last,
            (Rows{
                heading[0],
                heading[1],
                "      72      8.20    1.48    3.69     28.4      6.03   ppO2>1.4 >5.2 g/L",
                "      75      8.50    1.53    3.83     29.8      6.25   ppO2>1.4 >6.2 g/L",
                "",
                " Density at a water temperature of 20.0[" + kDegree + "C], Ideal Gas (Z = 1)",
                "",
                "",
                "",
                "",
                "",
                "",
            }));
}

TEST_F(GasAtDepthTest, FortyRowsFillTheLastPageToTheBottomOfThePane) {
  // 10/70 in Ideal Gas passes no hard limit above 117 m: the 40 rows of the cap, five pages
  // of eight. 96 m: 10.6 bar, 1.06 and 7.42 bar, END 106 x 0.2 / 0.791 - 10 = 16.80 m,
  // 11.60442 x 1060 / 2437.366 = 5.05 g/L; 117 m: 12.7 bar, 1.27 and 8.89 bar, END 22.11 m,
  // 6.05 g/L.
  Run("1\n10\n70\n20\n2\n\n\n\n\n");
  EXPECT_EQ(PagesWaitedAt().size(), 4u);
  const Rows last = PaneRows(LastMenuScreen(), kTable);
  ASSERT_EQ(last.size(), 12u);
  EXPECT_EQ(last[2], "      96     10.60    1.06    7.42     16.8      5.05");
  EXPECT_EQ(last[9], "     117     12.70    1.27    8.89     22.1      6.05   >5.2 g/L");
  EXPECT_EQ(last[10], "");
  EXPECT_EQ(last[11],
            " Density at a water temperature of 20.0[" + kDegree + "C], Ideal Gas (Z = 1)");
}

TEST_F(GasAtDepthTest, ImperialRowsEveryTenFeet) {
  // Air at 68 F (20 C) in Ideal Gas: 10 ft = 3.048 m, 1.3048 bar, ppO2 0.2727, END 10 ft (air
  // is its own narcotic reference), 28.8467 x 130.48 / 2437.366 = 1.54 g/L.
  Run("1\n20.9\n0\n68\n2\n\n", SettingsOf(shell::UnitSystem::kImperial, gas::GasModel::kIdealGas));
  const std::vector<Rows> waited = PagesWaitedAt();
  ASSERT_FALSE(waited.empty());
  EXPECT_EQ(waited[0][1], "    [ft]     [bar]   [bar]   [bar]     [ft]     [g/L]");
  EXPECT_EQ(waited[0][3], "      10      1.30    0.27    0.00     10.0      1.54");
  // 6.2 g/L at 42.39 m = 139.1 ft: 140 ft (5.2672 bar, 6.23 g/L) is the fifteenth and last row.
  const Rows last = PaneRows(LastMenuScreen(), kTable);
  EXPECT_EQ(last[8], "     140      5.27    1.10    0.00    140.0      6.23   >6.2 g/L");
  EXPECT_EQ(last[10],
            " Density at a water temperature of 68.0[" + kDegree + "F], Ideal Gas (Z = 1)");
}

TEST_F(GasAtDepthTest, AMixThatIsNoMixIsRefusedInOneLineAndTheTableStays) {
  struct Case {
    const char* name;
    std::string mix;
    std::string refusal;
  } cases[] = {
      {"above the whole", "60\n41\n", " O2 + He above 100 %: mix refused"},
      {"negative oxygen", "-1\n30\n", " A content is negative: mix refused"},
      {"negative helium", "21\n-0.5\n", " A content is negative: mix refused"},
  };
  for (const Case& c : cases) {
    // EAN32 first; then the refused mix; then the table, which is still EAN32's.
    Run("1\n32\n0\n20\n1\n" + c.mix + "2\n\n");
    bool refusalShown = false;
    for (const console::Screen& screen : Shown()) {
      const Rows input = PaneRows(screen, kInput);
      if (input[4] != c.refusal) continue;
      refusalShown = true;
      // The one line under the two prompts; the temperature is not asked, the menu is.
      EXPECT_EQ(input[5], "") << "case " << c.name;
      EXPECT_EQ(PaneRows(screen, kMenu), kMenuRows) << "case " << c.name;
      break;
    }
    EXPECT_TRUE(refusalShown) << "case " << c.name;
    const console::Screen after = LastMenuScreen();
    EXPECT_EQ(PaneRows(after, kInput)[0], " ( 32.0% O2,   0.0% He,  68.0% N2 )")
        << "case " << c.name;
    // EAN32's 42 m (1.664 bar, 6.25 g/L) ends its table.
    EXPECT_EQ(PaneRows(after, kTable)[8].substr(0, 8), "      42") << "case " << c.name;
  }
}

TEST_F(GasAtDepthTest, WaterAtOrBelowAbsoluteZeroCannotBeComputedAndChangesNothing) {
  // -273.15 C is 0 K. The pane says so and waits; the table of EAN32 is still there to write.
  Run("1\n32\n0\n20\n1\n32\n0\n-273.15\n\n3\n");
  bool faultShown = false;
  for (const console::Screen& screen : Shown()) {
    const Rows input = PaneRows(screen, kInput);
    // Under the prompts: " Mix and water...", an empty row, oxygen, helium, the water.
    if (input[5] == " Cannot compute: invalid operation" && input[6] == kWait) faultShown = true;
  }
  EXPECT_TRUE(faultShown);
  ASSERT_EQ(files.appended.size(), 1u);
  EXPECT_NE(files.appended[0].find(" Water temperature :   20.0 [C]\r\n"), std::string::npos);
}

TEST_F(GasAtDepthTest, TextAtAPromptIsErasedAndThePromptAsksAgain) {
  Run("1\n18\nabc\n45\nx\n20\n");
  struct Case {
    const char* name;
    size_t row;
    std::string typed, waiting;
  } cases[] = {
      {"helium", 3, " Helium       [%] : abc", " Helium       [%] :"},
      {"water", 4, " Water temp. [" + kDegree + "C] : x", " Water temp. [" + kDegree + "C] :"},
  };
  const std::vector<console::Screen> shown = Shown();
  for (const Case& c : cases) {
    size_t i = 0;
    while (i < shown.size() && PaneRows(shown[i], kInput)[c.row] != c.typed) ++i;
    ASSERT_LT(i + 2, shown.size()) << "case " << c.name;
    // Enter, and the prompt waits again where it stood, the text gone.
    EXPECT_EQ(PaneRows(shown[i + 1], kInput)[c.row], c.waiting) << "case " << c.name;
  }
  EXPECT_EQ(PaneRows(LastMenuScreen(), kInput)[0], " ( 18.0% O2,  45.0% He,  37.0% N2 )");
}

TEST_F(GasAtDepthTest, TheTableWaitsForAMix) {
  // Item 2 with no mix defined shows nothing and waits for nothing: the next key is EXIT.
  Run("2\n");
  EXPECT_TRUE(PagesWaitedAt().empty());
  EXPECT_EQ(PaneRows(terminal.Shown().back(), kTable), Rows(12, ""));
  EXPECT_EQ(PaneRows(terminal.Shown().back(), kInput), Rows(8, ""));
  EXPECT_TRUE(terminal.ScriptDone());
}

TEST_F(GasAtDepthTest, WriteResultsAppendsTheReportOfTheTableShown) {
  const shell::Settings realGas = SettingsOf(shell::UnitSystem::kMetric, gas::GasModel::kRealGas);
  const std::string title = "*         Gas at depth: MOD, END and density         *";
  // Before any mix: the head alone, with the settings in force.
  Run("3\n", realGas);
  // Then a mix, its report appended after the first.
  Run("1\n18\n45\n20\n3\n", realGas);
  ASSERT_EQ(files.appended.size(), 2u);
  EXPECT_EQ(files.appended[0],
            shell::JoinLines(testing::Concat(
                {testing::ReportHead(2, title, "Real Gas", "No"), shell::Lines{"", ""}})));
  const std::string& report = files.appended[1];
  const std::string head = shell::JoinLines(testing::ReportHead(2, title, "Real Gas", "No"));
  EXPECT_EQ(report.substr(0, head.size()), head);
  for (const char* line :
       {" Mix               :  18.00 [%] O2   45.00 [%] He   37.00 [%] N2",
        " Water temperature :   20.0 [C]", "       0      1.00    0.18    0.45     -5.3      0.74",
        " Density at a water temperature of 20.0 [C], Real Gas (Beattie - Bridgeman)",
        " MOD at ppO2 1.4 [bar]   :   67.8 [m]  MOD at ppO2 1.6 [bar]   :   78.9 [m]"}) {
    EXPECT_NE(report.find("\r\n" + std::string(line) + "\r\n"), std::string::npos) << line;
  }
  // The whole block is the one of the table the run holds, in the settings it ran with.
  const DepthTable table = MakeDepthTable(TableInputs(MixOfContents(18, 45), 293.15, realGas));
  EXPECT_EQ(report, shell::JoinLines(GasAtDepthReport(table, realGas)));
  EXPECT_EQ(files.files["MIXDAT.OUT"], files.appended[0] + files.appended[1]);
}

}  // namespace
}  // namespace korval::gas_at_depth
