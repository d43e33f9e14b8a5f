// "Blend from any gases" as the frame runs it on a scripted 80 x 25 screen: its dialogue, the
// fill and result panes, the report in MIXDAT.OUT and PRICES.DAT as the calculator meets it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calculators/any_gas/any_gas.h"
#include "console/cp437.h"
#include "frame/panes.h"
#include "shell/results_file.h"
#include "support/faulty_file_store.h"
#include "support/memory_file_store.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::any_gas {
namespace {

using Rows = std::vector<std::string>;

// The calculator on a scripted terminal, with its files in memory behind a layer that can be
// made to fail, entered as the main menu enters it: PRICES.DAT first, then the frame.
struct AnyGasCalculatorTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  testing::MemoryFileStore files;
  testing::FaultyFileStore faulty{files};
  shell::Context ctx{con, faulty};

  AnyGasCalculatorTest() { files.files[std::string(shell::kResultsFileName)] = ""; }

  void Run(const std::string& keys, const shell::Settings& settings) {
    terminal.Type(keys);
    frame::RunCalculator(ctx, AnyGasCalculator(), settings, StartAnyGasRun(ctx));
    EXPECT_TRUE(terminal.ScriptDone());
  }

  // The last screen shown with `text` in it; a failure and the last screen if there is none.
  const console::Screen& LastScreenWith(const std::string& text) const {
    const auto& shown = terminal.Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      for (int row = 1; row <= console::Screen::kRows; ++row) {
        if (testing::RowTrimmed(*it, row).find(text) != std::string::npos) return *it;
      }
    }
    ADD_FAILURE() << "no screen showed " << text;
    return shown.back();
  }

  Rows PaneOf(const console::Screen& screen, frame::Pane role) const {
    Rows rows = testing::PaneRows(
        screen, frame::Panes::InsidesOf(frame::Layout::kFourPanes)[static_cast<size_t>(role)]);
    for (std::string& row : rows) row = console::Cp437ToUtf8(row);
    return rows;
  }
  Rows PaneWith(const std::string& text, frame::Pane role) const {
    return PaneOf(LastScreenWith(text), role);
  }

  std::string Reports() const {
    std::string all;
    for (const std::string& report : files.appended) all += report;
    return all;
  }
};

shell::Settings Metric(gas::GasModel model) {
  shell::Settings s;
  s.model = model;
  return s;
}

shell::Settings Imperial(gas::GasModel model) {
  shell::Settings s = Metric(model);
  s.units = shell::UnitSystem::kImperial;
  return s;
}

constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;

// Rows padded to a pane's 13.
Rows Pane13(Rows rows) {
  rows.resize(13);
  return rows;
}

// Enter past the introduction; the cylinder holds 150 bar of EAN32 and is to hold 200 bar of
// 25/30; heliox 10/90, then EAN50, then EAN28.
const std::string kDrainCylinderAndGases =
    "\n"
    "1\n150\n32\n0\n200\n25\n30\n"
    "2\n3\n10\n90\n50\n0\n28\n0\n";

// Empty to 200 bar of 18/44 from the bank: EAN32, 21/35, helium.
const std::string kBankCylinderAndGases =
    "\n"
    "1\n0\n200\n18\n44\n"
    "2\n3\n32\n0\n21\n35\n0\n100\n";

TEST_F(AnyGasCalculatorTest, TheDialogueFoldsEachMixIntoOneLine) {
  // Item 3 first does nothing: there is nothing to fill yet. A count of 4 is asked again.
  Run("\n3\n1\n150\n32\n0\n200\n25\n30\n2\n4\n3\n10\n90\n50\n0\n28\n0\n5\n", Metric(kIdealGas));
  const console::Screen& menu = LastScreenWith("Define Cylinder and Goal");
  EXPECT_EQ(PaneOf(menu, frame::Pane::kMenu),
            (Rows{" 1 : Define Cylinder and Goal", " 2 : Define Source Gases",
                  " 3 : Calculate Fill Pressures", " 4 : Write results to file", " 5 : EXIT", "",
                  " Select ITEM No.: 5"}));
  EXPECT_EQ(
      PaneOf(menu, frame::Pane::kInput),
      (Rows{" Cylinder [bar], 0 if empty : 150", " ( 32.0% O2,   0.0% He,  68.0% N2 )", "",
            " Goal     [bar]             : 200", " ( 25.0% O2,  30.0% He,  45.0% N2 )", "", ""}));
  EXPECT_EQ(PaneOf(menu, frame::Pane::kWork),
            Pane13({" Source gases, in filling order...", " Number of gases, 2 or 3 : 3", "",
                    " Gas 1 : HELIOX", " ( 10.0% O2,  90.0% He,   0.0% N2 )", " Gas 2 : NITROX",
                    " ( 50.0% O2,   0.0% He,  50.0% N2 )", " Gas 3 : NITROX",
                    " ( 28.0% O2,   0.0% He,  72.0% N2 )"}));
  // While the goal's helium is asked, its oxygen stands on the row above.
  EXPECT_EQ(PaneWith(" Helium       [%] : 30", frame::Pane::kInput)[4], " Oxygen       [%] : 25");
  // The empty cylinder is said so, and no contents are asked of it.
  terminal.Type("\n1\n0\n200\n18\n44\n5\n");
  frame::RunCalculator(ctx, AnyGasCalculator(), Metric(kIdealGas), StartAnyGasRun(ctx));
  EXPECT_EQ(
      PaneWith("The cylinder is empty", frame::Pane::kInput),
      (Rows{" Cylinder [bar], 0 if empty : 0", " The cylinder is empty", "",
            " Goal     [bar]             : 200", " ( 18.0% O2,  44.0% He,  38.0% N2 )", "", ""}));
}

TEST_F(AnyGasCalculatorTest, FillAndResultPanes) {
  // 12 l takes P x 12 x 288.15 / (293 x 1.01325) = 11.64704 l of free gas (1 atm, 15 C) per
  // bar added at 293 K in Ideal Gas.
  struct Case {
    const char* name;
    shell::Settings settings;
    std::string pricesFile;  // PRICES.DAT as the visit finds it; none: there is none
    std::string keys;
    Rows conditions;  // the work pane once the last price is typed; none where none is asked
    Rows work;
    Rows result;
  } cases[] = {
      {// From 129 bar of EAN32 (O2 41.28, N2 87.72): heliox 60 / 0.9 = 66.667 (O2 6.667);
       // then 0.5 y + 0.28 z = 2.0533 and 0.5 y + 0.72 z = 2.28: z = 0.51515, y = 3.81818.
       // Drained to 129: z = (46.667 - 0.36 P) / 0.44 >= 0 up to P = 129.63. Contents 47.9467
       // / 195.6667 = 24.50 %, 49.8558 / 199.4848 = 24.99 %. Free gas 776.47, 44.47, 6.00,
       // 826.94 l; at 20, 1.5 and 1 per m3: 15.53, 0.067, 0.006, 15.60.
       "drain, three source lines and cost",
       Metric(kIdealGas),
       "10.0 90.0 20.0000\r\n",
       kDrainCylinderAndGases + "3\n1\n12\n-1\n1.5\n1\n5\n",
       {" Gas used and cost (0 : not wanted)", " Water volume         [l] : 12", "",
        " Price per m3     (-1 : as shown)", " Gas 1 HELIOX   20.0000 : -1",
        " Gas 2 NITROX      none : 1.5", " Gas 3 NITROX      none : 1"},
       {" DRAIN : Out   21[bar] to :  129[bar]", " HELIOX: Add   67[bar] to :  196[bar]",
        " ( Heliox 10.0 [%] O2 )", " Intermediate O2 contents :  24.50[%]",
        " NITROX: Add    4[bar] to :  199[bar]", " ( Nitrox 50.0 [%] O2 )",
        " Intermediate O2 contents :  24.99[%]", " NITROX: Add    1[bar] to :  200[bar]",
        " ( Nitrox 28.0 [%] O2 )", " Final O2 contents        :  25.00[%]"},
       {" You have now mixed...", "", " Trimix : 25.0 / 30.0", "",
        " ( 25.0% O2,  30.0% He,  45.0% N2 )", "", " Gas used and cost...",
        " HELIOX :    776[l]      15.53", " NITROX :     44[l]       0.07",
        " NITROX :      6[l]       0.01", " Total  :    827[l]      15.60"}},
      {// 3000 psi of 18/44 needs 900, 1200 and 900 psi (0.3, 0.4, 0.3 of it) at the
       // temperature of use, 68 F = 293.15 K; read at 104 F = 313.15 K each is 313.15 / 293.15
       // higher: 961.40, 2243.27, 3204.67 psi. 80 cu ft rated at 3000 psi at the model's
       // 293 K hold 293 / 293.15 less at 293.15 K, 79.959: 23.988, 31.984 and 23.988 cu ft;
       // at 0.02, 0.10 and 0.50 per cu ft: 0.48, 3.20, 11.99, 15.67.
       "imperial, corrected for temperature, rated cylinder",
       Imperial(kIdealGas),
       "",
       "\n1\n0\n3000\n18\n44\n2\n3\n32\n0\n21\n35\n0\n100\n"
       "3\n2\n104\n68\n80\n3000\n0.02\n0.1\n0.5\n5\n",
       {" Fill temperature    [\u00b0F] : 104", " Use temperature     [\u00b0F] : 68", "",
        " Gas used and cost (0 : not wanted)", " Rated capacity   [cu ft] : 80",
        " Rated pressure     [psi] : 3000", "", " Price per cu ft  (-1 : as shown)",
        " Gas 1 NITROX      none : 0.02", " Gas 2 TRIMIX      none : 0.1",
        " Gas 3 HELIUM      none : 0.5"},
       {" Fill at 104.0[\u00b0F], use at  68.0[\u00b0F]", " NITROX: Add  961[psi] to :  961[psi]",
        " ( Nitrox 32.0 [%] O2 )", " Intermediate O2 contents :  32.00[%]",
        " TRIMIX: Add 1282[psi] to : 2243[psi]", " ( Trimix 21.0 [%] O2, 35.0 [%] He )",
        " Intermediate O2 contents :  25.71[%]", " HELIUM: Add  961[psi] to : 3205[psi]",
        " Final O2 contents        :  18.00[%]"},
       {" You have now mixed...", "", " Trimix : 18.0 / 44.0", "",
        " ( 18.0% O2,  44.0% He,  38.0% N2 )", "", " Gas used and cost...",
        " NITROX :    24.0[cu ft]       0.48", " TRIMIX :    32.0[cu ft]       3.20",
        " HELIUM :    24.0[cu ft]      11.99", " Total  :    80.0[cu ft]      15.67"}},
      {// Helium and air to 18/30: air 36 / 0.209 = 172.249 brings the oxygen, helium the
       // other 27.751 bar: 13.88 % helium, not 30.
       "two gases",
       Metric(kIdealGas),
       "",
       "\n1\n0\n200\n18\n30\n2\n2\n0\n100\n20.9\n0\n3\n1\n0\n5\n",
       {},
       {" HELIUM: Add   28[bar] to :   28[bar]", " Intermediate O2 contents :   0.00[%]",
        " AIR   : Add  172[bar] to :  200[bar]", " Final O2 contents        :  18.00[%]"},
       {" You have now mixed...", "", " Trimix : 18.0 / 13.9", "",
        " ( 18.0% O2,  13.9% He,  68.1% N2 )", " The helium is what two gases give"}},
      {// The oxygen and nitrogen of 18/45 (0.486 : 1) lie beyond both bank gases' (0.471,
       // 0.477): no start makes it, and the mix of the fill before, 18/44, is described no
       // more.
       "cannot be made",
       Metric(kRealGas),
       "",
       kBankCylinderAndGases + "3\n1\n0\n1\n0\n200\n18\n45\n3\n1\n0\n5\n",
       {},
       {" Cannot be made from these gases"},
       {}},
  };
  for (const Case& c : cases) {
    terminal = testing::ScriptedTerminal();
    files.files.erase(std::string(shell::kPricesFileName));
    if (!c.pricesFile.empty()) files.files[std::string(shell::kPricesFileName)] = c.pricesFile;
    Run(c.keys, c.settings);
    if (!c.conditions.empty()) {
      EXPECT_EQ(PaneWith(c.conditions.back(), frame::Pane::kWork), Pane13(c.conditions))
          << "case " << c.name;
    }
    const console::Screen& filled = LastScreenWith(c.work.back());
    EXPECT_EQ(PaneOf(filled, frame::Pane::kWork), Pane13(c.work)) << "case " << c.name;
    EXPECT_EQ(PaneOf(filled, frame::Pane::kResult), Pane13(c.result)) << "case " << c.name;
  }
}

// The fill pane of the bank gases to 18/44 from empty, at `toBar` for each step as the gauge
// reads it, after the temperature line `temperatures` where there is one.
Rows BankFill(const std::string& temperatures, const std::string& nitroxTo,
              const std::string& trimixAdd, const std::string& trimixTo,
              const std::string& heliumAdd, const std::string& heliumTo) {
  Rows rows;
  if (!temperatures.empty()) rows.push_back(temperatures);
  const Rows steps = {
      " NITROX: Add " + nitroxTo + "[bar] to : " + nitroxTo + "[bar]",
      " ( Nitrox 32.0 [%] O2 )",
      " Intermediate O2 contents :  32.00[%]",
      " TRIMIX: Add " + trimixAdd + "[bar] to : " + trimixTo + "[bar]",
      " ( Trimix 21.0 [%] O2, 35.0 [%] He )",
      " Intermediate O2 contents :  25.71[%]",
      " HELIUM: Add " + heliumAdd + "[bar] to : " + heliumTo + "[bar]",
      " Final O2 contents        :  18.00[%]",
  };
  rows.insert(rows.end(), steps.begin(), steps.end());
  return Pane13(rows);
}

TEST_F(AnyGasCalculatorTest, TemperatureCorrection) {
  // In Ideal Gas the goal's 60, 80 and 60 bar at the temperature of use read T_fill / T_use
  // as much while the cylinder is at T_fill: at 40 C for use at 20 C, 313.15 / 293.15 of 60,
  // 140 and 200 bar, 64.09, 149.55 and 213.64; equal temperatures change nothing.
  const Rows plain = BankFill("", "  60", "  80", " 140", "  60", " 200");
  struct Case {
    const char* name;
    std::string conditions;
    Rows work;
  } cases[] = {
      {"none", "1\n0\n", plain},
      {"40 C for use at 40 C", "2\n40\n40\n0\n",
       BankFill(" Fill at  40.0[\u00b0C], use at  40.0[\u00b0C]", "  60", "  80", " 140", "  60",
                " 200")},
      {"40 C for use at 20 C", "2\n40\n20\n0\n",
       BankFill(" Fill at  40.0[\u00b0C], use at  20.0[\u00b0C]", "  64", "  85", " 150", "  64",
                " 214")},
  };
  for (const Case& c : cases) {
    terminal = testing::ScriptedTerminal();
    Run(kBankCylinderAndGases + "3\n" + c.conditions + "5\n", Metric(kIdealGas));
    EXPECT_EQ(PaneWith("Final O2 contents", frame::Pane::kWork), c.work) << "case " << c.name;
  }
  // In Real Gas, 19.85 C is the gas model's own 293 K: the figures of no correction.
  terminal = testing::ScriptedTerminal();
  Run(kBankCylinderAndGases + "3\n1\n0\n5\n", Metric(kRealGas));
  Rows uncorrected = PaneWith("Final O2 contents", frame::Pane::kWork);
  terminal = testing::ScriptedTerminal();
  Run(kBankCylinderAndGases + "3\n2\n19.85\n19.85\n0\n5\n", Metric(kRealGas));
  Rows atTwenty = PaneWith("Final O2 contents", frame::Pane::kWork);
  EXPECT_EQ(atTwenty.front(), " Fill at  19.9[\u00b0C], use at  19.9[\u00b0C]");
  atTwenty.erase(atTwenty.begin());
  atTwenty.emplace_back();
  EXPECT_EQ(atTwenty, uncorrected);
}

TEST_F(AnyGasCalculatorTest, PricesFileAsTheVisitMeetsIt) {
  // 12 l of the bank's 60, 80 and 60 bar: 698.82, 931.76 and 698.82 l of free gas; at 0.5, 4
  // and 10 per m3: 0.349 + 3.727 + 6.988 = 11.06.
  const std::string kSaved = "0.0 100.0 10.0000\r\n21.0 35.0 4.0000\r\n32.0 0.0 0.5000\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> file;  // PRICES.DAT before the visit
    std::string failRead, failReplace;
    std::string keys;  // after the notice's wait, where there is one
    Rows firstScreen;  // its first three rows
    Rows prompts;      // the price prompts of the last fill
    std::string total;
    std::optional<std::string> fileAfter;
  } cases[] = {
      {"missing: nothing said, made once a price is typed",
       std::nullopt,
       "",
       "",
       "3\n1\n12\n0.5\n4\n10\n",
       {" BLEND FROM ANY GASES", " ********************", ""},
       {" Gas 1 NITROX      none : 0.5", " Gas 2 TRIMIX      none : 4",
        " Gas 3 HELIUM      none : 10"},
       " Total  :   2329[l]      11.06",
       kSaved},
      {"bad lines: each said, the good ones offered and kept",
       "32.0 0.0 0.5\r\nnitrox\r\n21.0 35.0 -4\r\n0.0 100.0 10\r\n",
       "",
       "",
       "\n3\n1\n12\n-1\n4\n-1\n",
       {" PRICES.DAT: line 2 is not valid; it takes no price.",
        " PRICES.DAT: line 3 is not valid; it takes no price.", " Press RETURN to continue..."},
       {" Gas 1 NITROX    0.5000 : -1", " Gas 2 TRIMIX      none : 4",
        " Gas 3 HELIUM   10.0000 : -1"},
       " Total  :   2329[l]      11.06",
       kSaved},
      {"unwritable: said in the pane, the prices hold for the visit",
       std::nullopt,
       "",
       "Permission denied",
       "3\n1\n12\n0.5\n4\n10\n\n3\n1\n12\n-1\n-1\n-1\n",
       {" BLEND FROM ANY GASES", " ********************", ""},
       {" Gas 1 NITROX    0.5000 : -1", " Gas 2 TRIMIX    4.0000 : -1",
        " Gas 3 HELIUM   10.0000 : -1"},
       " Total  :   2329[l]      11.06",
       std::nullopt},
      {"unreadable: said on entry, no prices",
       kSaved,
       "Permission denied",
       "",
       "\n3\n1\n12\n-1\n-1\n-1\n",
       {" PRICES.DAT: Permission denied", " Press RETURN to continue...", ""},
       {" Gas 1 NITROX      none : -1", " Gas 2 TRIMIX      none : -1",
        " Gas 3 HELIUM      none : -1"},
       " Total  :   2329[l]         --",
       kSaved},
  };
  for (const Case& c : cases) {
    terminal = testing::ScriptedTerminal();
    files.files.erase(std::string(shell::kPricesFileName));
    if (c.file) files.files[std::string(shell::kPricesFileName)] = *c.file;
    faulty.failRead = c.failRead;
    faulty.failReplace = c.failReplace;
    const bool notice = c.firstScreen[0] != " BLEND FROM ANY GASES";
    terminal.Type(notice ? "\n" : "");
    Run(kBankCylinderAndGases + c.keys + "5\n", Metric(kIdealGas));
    const console::Screen& first = terminal.Shown().front();
    for (size_t row = 0; row < c.firstScreen.size(); ++row) {
      EXPECT_EQ(testing::RowTrimmed(first, static_cast<int>(row) + 1), c.firstScreen[row])
          << "case " << c.name << " row " << row + 1;
    }
    const Rows conditions = PaneWith(c.prompts.back(), frame::Pane::kWork);
    EXPECT_EQ(Rows(conditions.begin() + 4, conditions.begin() + 7), c.prompts) << "case " << c.name;
    EXPECT_EQ(PaneWith("Total", frame::Pane::kResult)[10], c.total) << "case " << c.name;
    const auto after = files.files.find(std::string(shell::kPricesFileName));
    EXPECT_EQ(after != files.files.end(), c.fileAfter.has_value()) << "case " << c.name;
    if (after != files.files.end() && c.fileAfter) {
      EXPECT_EQ(after->second, *c.fileAfter) << "case " << c.name;
    }
    if (!c.failReplace.empty()) {
      const Rows said = PaneWith("PRICES.DAT: Permission denied", frame::Pane::kWork);
      EXPECT_EQ(Rows(said.begin() + 7, said.begin() + 9),
                (Rows{" PRICES.DAT: Permission denied", " Press RETURN to continue..."}))
          << "case " << c.name;
    }
  }
}

TEST_F(AnyGasCalculatorTest, TheReport) {
  const std::string kTitle = "*          Blend from any gases                      *";
  // The figures of each fill are those of FillAndResultPanes.
  const Rows bankGases = {
      " Gas 1, NITROX        :    32.00 [%] O2 ", "                            0.00 [%] He ",
      "                           68.00 [%] N2 ", " Gas 2, TRIMIX        :    21.00 [%] O2 ",
      "                           35.00 [%] He ", "                           44.00 [%] N2 ",
      " Gas 3, HELIUM        :     0.00 [%] O2 ", "                          100.00 [%] He ",
      "                            0.00 [%] N2 ", "",
  };
  struct Case {
    const char* name;
    shell::Settings settings;
    std::string pricesFile;
    std::string keys;
    std::string gasModel;
    Rows body;  // after the head
  } cases[] = {
      {"drain and cost",
       Metric(kIdealGas),
       "10.0 90.0 20.0000\r\n",
       kDrainCylinderAndGases + "3\n1\n12\n-1\n1.5\n1\n4\n5\n",
       "Ideal Gas",
       {
           " Filling Data...",
           "",
           " Goal contents        :    25.00 [%] O2 ",
           "                           30.00 [%] He ",
           "                           45.00 [%] N2 ",
           "                          200.00 [bar]",
           "",
           " Initial contents     :    32.00 [%] O2 ",
           "                            0.00 [%] He ",
           "                           68.00 [%] N2 ",
           "                          150.00 [bar]",
           "",
           " Gas 1, HELIOX        :    10.00 [%] O2 ",
           "                           90.00 [%] He ",
           "                            0.00 [%] N2 ",
           " Gas 2, NITROX        :    50.00 [%] O2 ",
           "                            0.00 [%] He ",
           "                           50.00 [%] N2 ",
           " Gas 3, NITROX        :    28.00 [%] O2 ",
           "                            0.00 [%] He ",
           "                           72.00 [%] N2 ",
           "",
           " DRAIN  : Out   21 [bar] to :  129 [bar]",
           " HELIOX : Add   67 [bar] to :  196 [bar]",
           " ( Heliox 10.0 [%] O2 ) ",
           " Intermediate O2 contents   :  24.50 [%]",
           " NITROX : Add    4 [bar] to :  199 [bar]",
           " ( Nitrox 50.0 [%] O2 ) ",
           " Intermediate O2 contents   :  24.99 [%]",
           " NITROX : Add    1 [bar] to :  200 [bar]",
           " ( Nitrox 28.0 [%] O2 ) ",
           " Final O2 contents          :  25.00 [%]",
           "",
           " You have now mixed Trimix : 25.0 / 30.0",
           "",
           " Gas used and cost...",
           "",
           " Water volume         :    12.00 [l]",
           " Gas 1, HELIOX        :      776 [l]      15.53",
           " Gas 2, NITROX        :       44 [l]       0.07",
           " Gas 3, NITROX        :        6 [l]       0.01",
           " Total                :      827 [l]      15.60",
           "",
           "",
       }},
      {"imperial, corrected for temperature, rated cylinder", Imperial(kIdealGas), "",
       "\n1\n0\n3000\n18\n44\n2\n3\n32\n0\n21\n35\n0\n100\n"
       "3\n2\n104\n68\n80\n3000\n0.02\n0.1\n0.5\n4\n5\n",
       "Ideal Gas",
       testing::Concat({{
                            " Filling Data...",
                            "",
                            " Goal contents        :    18.00 [%] O2 ",
                            "                           44.00 [%] He ",
                            "                           38.00 [%] N2 ",
                            "                          3000.00 [psi]",
                            "",
                            " The bottle to be filled is empty",
                            "",
                        },
                        bankGases,
                        {
                            " Fill temperature     :   104.00 [F]",
                            " Use temperature      :    68.00 [F]",
                            "",
                            " NITROX : Add  961 [psi] to :  961 [psi]",
                            " ( Nitrox 32.0 [%] O2 ) ",
                            " Intermediate O2 contents   :  32.00 [%]",
                            " TRIMIX : Add 1282 [psi] to : 2243 [psi]",
                            " ( Trimix 21.0 [%] O2, 35.0 [%] He ) ",
                            " Intermediate O2 contents   :  25.71 [%]",
                            " HELIUM : Add  961 [psi] to : 3205 [psi]",
                            " Final O2 contents          :  18.00 [%]",
                            "",
                            " You have now mixed Trimix : 18.0 / 44.0",
                            "",
                            " Gas used and cost...",
                            "",
                            " Rated capacity       :    80.00 [cu ft]",
                            " Rated pressure       :   3000.00 [psi]",
                            " Gas 1, NITROX        :      24.0 [cu ft]       0.48",
                            " Gas 2, TRIMIX        :      32.0 [cu ft]       3.20",
                            " Gas 3, HELIUM        :      24.0 [cu ft]      11.99",
                            " Total                :      80.0 [cu ft]      15.67",
                            "",
                            "",
                        }})},
      {"two gases, the helium they give said",
       Metric(kIdealGas),
       "",
       "\n1\n0\n200\n18\n30\n2\n2\n0\n100\n20.9\n0\n3\n1\n0\n4\n5\n",
       "Ideal Gas",
       {
           " Filling Data...",
           "",
           " Goal contents        :    18.00 [%] O2 ",
           "                           30.00 [%] He ",
           "                           52.00 [%] N2 ",
           "                          200.00 [bar]",
           "",
           " The bottle to be filled is empty",
           "",
           " Gas 1, HELIUM        :     0.00 [%] O2 ",
           "                          100.00 [%] He ",
           "                            0.00 [%] N2 ",
           " Gas 2, AIR           :    20.90 [%] O2 ",
           "                            0.00 [%] He ",
           "                           79.10 [%] N2 ",
           "",
           " HELIUM : Add   28 [bar] to :   28 [bar]",
           " Intermediate O2 contents   :   0.00 [%]",
           " AIR    : Add  172 [bar] to :  200 [bar]",
           " Final O2 contents          :  18.00 [%]",
           "",
           " You have now mixed Trimix : 18.0 / 13.9",
           " The helium is what two gases give",
           "",
           "",
       }},
      {"cannot be made: no mix described", Metric(kRealGas), "",
       "\n1\n0\n200\n18\n45\n2\n3\n32\n0\n21\n35\n0\n100\n3\n1\n0\n4\n5\n", "Real Gas",
       testing::Concat({{
                            " Filling Data...",
                            "",
                            " Goal contents        :    18.00 [%] O2 ",
                            "                           45.00 [%] He ",
                            "                           37.00 [%] N2 ",
                            "                          200.00 [bar]",
                            "",
                            " The bottle to be filled is empty",
                            "",
                        },
                        bankGases,
                        {" Cannot be made from these gases", "", ""}})},
      {"only the cylinder and goal defined",
       Metric(kRealGas),
       "",
       "\n1\n50\n21\n35\n200\n18\n45\n4\n5\n",
       "Real Gas",
       {
           " Filling Data...",
           "",
           " Goal contents        :    18.00 [%] O2 ",
           "                           45.00 [%] He ",
           "                           37.00 [%] N2 ",
           "                          200.00 [bar]",
           "",
           " Initial contents     :    21.00 [%] O2 ",
           "                           35.00 [%] He ",
           "                           44.00 [%] N2 ",
           "                           50.00 [bar]",
           "",
       }},
  };
  for (const Case& c : cases) {
    terminal = testing::ScriptedTerminal();
    files.appended.clear();
    files.files.erase(std::string(shell::kPricesFileName));
    if (!c.pricesFile.empty()) files.files[std::string(shell::kPricesFileName)] = c.pricesFile;
    Run(c.keys, c.settings);
    EXPECT_EQ(Reports(), shell::JoinLines(testing::Concat(
                             {testing::ReportHead(2, kTitle, c.gasModel, "No"), c.body})))
        << "case " << c.name;
  }
}

TEST_F(AnyGasCalculatorTest, AFillThatCannotBeComputedKeepsTheOneBefore) {
  // A rating of 80 cu ft at 0 psi gives no water volume: said in the work pane; the fill
  // before it, without gas used, is still the one reported.
  Run("\n1\n0\n3000\n18\n44\n2\n3\n32\n0\n21\n35\n0\n100\n3\n1\n0\n3\n1\n80\n0\n\n4\n5\n",
      Imperial(kIdealGas));
  const Rows said = PaneWith("Cannot compute", frame::Pane::kWork);
  EXPECT_EQ(Rows(said.begin(), said.begin() + 5),
            (Rows{" Gas used and cost (0 : not wanted)", " Rated capacity   [cu ft] : 80",
                  " Rated pressure     [psi] : 0", " Cannot compute: division by zero",
                  " Press RETURN to continue..."}));
  const std::string report = Reports();
  EXPECT_NE(report.find(" HELIUM : Add  900 [psi] to : 3000 [psi]\r\n"), std::string::npos);
  EXPECT_EQ(report.find("Gas used"), std::string::npos);
}

}  // namespace
}  // namespace korval::any_gas
