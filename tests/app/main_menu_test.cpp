// The main menu: its rows, the first column as it always stood and the later items beside
// it, and the way into each calculator: what an item number leads to, and what the program
// keeps for a calculator from one visit to the next.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pane_rows.h"
#include "support/program_harness.h"

namespace korval::app {
namespace {

using korval::testing::kPastWelcome;
using korval::testing::ProgramRun;
using Rows = std::vector<std::string>;

constexpr const char* kMetricIdealGas = "1\r\n2\r\n0\r\n";

TEST(MainMenu, EachBlendingItemIntroducesItsCalculator) {
  const Rows helioxNitrox = {
      " TRIMIX by blending HELIOX and NITROX",
      " ************************************",
      "",
      "",
      " The PROCEDURE finds the ideal TRIMIX blend to suit Depth, NAD and ppO2",
      " given by the user. It calculates the Ideal NITROX composition which",
      " suit available HELIOX.",
      "",
      " The PROCEDURE may also calculate alternative TRIMIX blends based on",
      " other NITROX compositions. The alternative blends will give NAD and ppO2",
      " values equal or less than specified by the user.",
      "",
      " The bottle may be empty, or may contain some GAS (known mix!) when",
      " filling starts.",
      "",
      "",
      " Press RETURN to continue...",
  };
  Rows heliumNitrox = helioxNitrox;
  heliumNitrox[0] = " TRIMIX by blending HELIUM and NITROX";
  heliumNitrox[5] = " given by the user. It calculates the Ideal NITROX composition and fill";
  heliumNitrox[6] = " pressures for HELIUM and NITROX.";
  Rows helioxAir = helioxNitrox;
  helioxAir[0] = " TRIMIX by blending HELIOX and AIR";
  helioxAir[1] = " *********************************";
  helioxAir[5] = " given by the user. It calculates the Ideal HELIOX composition and fill";
  helioxAir[6] = " pressures for HELIOX and AIR.";
  helioxAir[9] = " other HELIOX compositions. The alternative blends will give NAD and ppO2";
  struct Case {
    const char* item;
    Rows expected;
  } cases[] = {{"7", helioxNitrox}, {"4", heliumNitrox}, {"6", helioxAir}};
  for (const Case& c : cases) {
    ProgramRun run;
    run.dir.Write("DEFAULT.DAT", kMetricIdealGas);
    run.Run(std::string(kPastWelcome) + c.item + "\n");
    Rows expected = c.expected;
    expected.resize(25);  // the rows below the introduction are empty
    EXPECT_EQ(run.ShownRows(-1), expected) << "case item " << c.item;
  }
}

TEST(MainMenu, TheGasConsumptionProfileOutlivesAVisit) {
  // Two keypoints on the first visit of item 10; the second visit calculates from them at
  // once: 2 min at a mean of 15 m (2.5 bar) at 20 l/min is 100 l.
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", kMetricIdealGas);
  run.Run(std::string(kPastWelcome) + "10\n" + "1\n2\n0\n30\n2\n" + "4\n" + "10\n" + "3\n20\n" +
          "4\n19\n");
  EXPECT_EQ(run.status, 0);
  constexpr console::Rect kResults{2, 15, 79, 23};
  EXPECT_EQ(testing::PaneRow(run.LastScreenWith("Total Gasconsumption"), kResults, 3),
            " Total Gasconsumption :  100 [l]");
}

TEST(MainMenu, TheSecondColumnStandsRightOfTheFirstAndWithinTheScreen) {
  const shell::Settings settings = shell::Settings::Defaults();
  const std::vector<std::string> rows = MenuRows(settings);
  ASSERT_EQ(rows.size(), 19u);
  for (const MainMenuItem& item : MainMenuItems()) {
    const std::string entry = MenuLine(item, settings);
    if (item.besideItem == 0) {
      // Its own row, as it always stood; short enough to leave a blank before the column.
      EXPECT_EQ(rows.at(static_cast<size_t>(item.number - 1)).substr(0, entry.size()), entry)
          << "item " << item.number;
      EXPECT_LT(entry.size(), kSecondMenuColumn - 1) << "item " << item.number;
    } else {
      EXPECT_EQ(rows.at(static_cast<size_t>(item.besideItem - 1)).substr(kSecondMenuColumn - 1),
                entry)
          << "item " << item.number;
    }
  }
  EXPECT_EQ(rows[1], "  2 : TRIMIX based on HELIUM and AIR               21 : Gas at depth");
  EXPECT_EQ(rows[0],
            "  1 : NITROX                                       20 : Blend from any gases");
  // The longest entry of the second column still ends within 80 columns.
  EXPECT_LE(rows[0].size(), 80u);
}

}  // namespace
}  // namespace korval::app
