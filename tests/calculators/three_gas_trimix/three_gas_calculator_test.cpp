// The three-gas Trimix calculators run through the frame, from the introduction through the
// calculator's menu to EXIT, with their panes and their reports.
#include "calculators/three_gas_trimix/three_gas_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/results_file.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"
#include "support/screen_rows.h"

namespace korval::three_gas {
namespace {

using Rows = std::vector<std::string>;
using testing::Concat;
using testing::PaneRows;

// The insides of the four panes.
constexpr console::Rect kTopLeft{2, 2, 39, 8};
constexpr console::Rect kBottomLeft{2, 11, 39, 23};
// Rows 11 to 23 inclusive, so PaneRows gives 13 strings for either bottom pane.
constexpr console::Rect kBottomRight{42, 11, 79, 23};

// Wraps one run of a calculator for each test; screens and reports are read from the member after
// Run returns.
struct ThreeGasCalculatorTest : ::testing::Test {
  testing::CalculatorRun run;

  // Returns nothing because a fatal gtest assertion may only stand in a function returning void;
  // callers take the results from the member. The defaults are three answers: units, gas model,
  // and whether oxygen counts as narcotic.
  void Run(const frame::Calculator<ThreeGasRun>& calculator, const std::string& defaults,
           const std::string& keys) {
    run.Run(calculator, defaults, keys);
    // A script that falls out of step with the questions shows up here, before its effects on
    // panes and reports.
    ASSERT_TRUE(run.exited);
  }
};

// The title and the narcotic setting vary in this suite, as it runs several calculators and
// answers the third default both ways.
std::string Header(const std::string& title, const std::string& gasModel,
                   const std::string& narcotic) {
  return shell::JoinLines(testing::ReportHead(2, title, gasModel, narcotic));
}

// The report's fill section up to the first step, for the goal of every fill below but one:
// an empty bottle to 21/35 at 200 bar.
const Rows kFillOfAnEmptyBottleTo2135 = {
    " Filling Data...",
    "",
    " Goal contents        :    21.00 [%] O2 ",
    "                           35.00 [%] He ",
    "                           44.00 [%] N2 ",
    "                          200.00 [bar]",
    "",
    " The bottle to be filled is empty",
    "",
};

// The report's lines after the last step of a fill that reaches 21/35.
const Rows kMixed2135 = {
    " Final O2 contents          :  21.00 [%]",
    "",
    " You have now mixed Trimix : 21.0 / 35.0",
    "",
};

// The report's lines for 21/35 at the dive of 50 m, where its narcotic depth is `nadMetres`.
Rows Mixed2135AtTheDive(const std::string& nadMetres) {
  // Only the narcotic depth depends on the settings. The partial pressures follow from 6 bar at 50
  // m: 0.21 x 6 = 1.26, 0.35 x 6 = 2.10 and 0.44 x 6 = 2.64.
  return {
      " Which gives          : ppO2 =  1.26 [bar]",
      "                        ppHe =  2.10 [bar]",
      "                        ppN2 =  2.64 [bar]",
      "                        NAD  = " + nadMetres + " [m]",
      "",
      " For a dive to   50.00[m]",
      "",
      "",
  };
}

const char* const kHeliumOxygenAirTitle = "*          Trimix from Helium + Oxygen + Air         *";

// Past the introduction: dive 50 m, narcotic depth 30 m, max pO2 1.4; alternative 18/45; empty
// bottle to 21/35 at 200 bar, helium first; report.
const char* const kHeliumOxygenAirKeys =
    "\n"
    "1\n50\n30\n1.4\n"
    "2\n18\n45\n"
    "3\n1\n1\n21\n35\n200\n"
    "4\n5\n";

TEST_F(ThreeGasCalculatorTest, HeliumOxygenAirWithDiveAlternativeAndFill) {
  // Metric, ideal gas, oxygen not narcotic, so the amounts below can be worked as plain pressures.
  Run(HeliumOxygenAirCalculator(), "1\r\n2\r\n0\r\n", kHeliumOxygenAirKeys);
  const console::Screen& intro = run.LastScreenWith("Press RETURN");
  EXPECT_EQ(testing::RowTrimmed(intro, 1), " TRIMIX");
  // The choice of sequence is an extra question in the fill and an extra line in the report; the
  // helium, oxygen and nitrox calculator has neither.
  EXPECT_EQ(testing::RowTrimmed(intro, 13),
            " The user may select filling sequence O2->He->Air or He->O2->Air.");
  EXPECT_EQ(testing::RowTrimmed(intro, 16), " Press RETURN to continue...");

  EXPECT_EQ(PaneRows(run.LastScreenWith("Define Dive"), kTopLeft)[2], " Depth           [m] : 50");
  // Each gas has one source that fixes it: helium 0.35 x 200 = 70 bar, then air for 88 bar of
  // nitrogen, 88 / 0.791 = 111.25. That air brings 23.25 of the 42 bar of oxygen, so 18.75 is
  // added pure, and 18.75 in 88.75 is 21.13 %. The first oxygen figure is 0 because the bottle
  // then holds helium alone.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Final O2 contents"), kBottomLeft),
            (Rows{"", "", "", "", " HELIUM: Add   70[bar] to :   70[bar]",
                  " Intermediate O2 contents :   0.00[%]", " OXYGEN: Add   19[bar] to :   89[bar]",
                  " Intermediate O2 contents :  21.13[%]", " AIR   : Add  111[bar] to :  200[bar]",
                  " Final O2 contents        :  21.00[%]", "", "", ""}));
  // With oxygen not narcotic, nitrogen is measured against the 0.791 of air: 0.44 x 60 / 0.791 -
  // 10 = 23.38 m.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Final O2 contents"), kBottomRight),
            (Rows{" You have now mixed...", "", " Trimix : 21.0 / 35.0", "",
                  " ( 21.0% O2,  35.0% He,  44.0% N2 )", "", " Which gives : pO2 = 1.260 [bar]",
                  "               pHe = 2.100 [bar]", "               pN2 = 2.640 [bar]",
                  "               NAD =  23.38[m]", "", " For a dive to   50.00[m]", ""}));
  // Item 2 shows the ideal mix again on the left and the alternative on the right.
  const console::Screen& afterCheck = run.FirstScreenWith("Alternative blend :");
  // The ideal oxygen is the greatest that the limit allows at 50 m: 1.4 / 6 = 23.33 %.
  EXPECT_EQ(testing::PaneRow(afterCheck, kBottomLeft, 1), " Ideal blend :   23.33% O2");
  // The alternative has 37 % nitrogen: 0.37 x 60 / 0.791 - 10 = 18.07 m, shallower than the 30 m
  // asked for because of its greater helium share.
  EXPECT_EQ(testing::PaneRow(afterCheck, kBottomRight, 8), "                 NAD =  18.07[m]");

  // The ideal blend is solved from the limits: oxygen from the max pO2, nitrogen from the narcotic
  // depth as 40 x 0.791 / 60 = 52.73 %, and helium as the remaining 23.93 %. Described at the
  // dive, it gives back the 1.40 bar and 30.00 m that were entered.
  const Rows diveAndAlternative = {
      " Dive Particulars...",
      "",
      " Depth               :  50.00[m]",
      " Narcotic depth      :  30.00[m]",
      " Max pO2             :   1.40[bar]",
      "",
      " Ideal blend         : 23.33 [%] O2 ",
      "                       23.93 [%] He ",
      "                       52.73 [%] N2 ",
      "",
      " Gives               : ppO2 =  1.40 [bar]",
      "                       ppHe =  1.44 [bar]",
      "                       ppN2 =  3.16 [bar]",
      "                       NAD  = 30.00 [m]",
      "",
      "",
      " Alternative blend   : 18.00 [%] O2 ",
      "                       45.00 [%] He ",
      "                       37.00 [%] N2 ",
      "",
      " Gives               : ppO2 =  1.08 [bar]",
      "                       ppHe =  2.70 [bar]",
      "                       ppN2 =  2.22 [bar]",
      "                       NAD  = 18.07 [m]",
      "",
      "",
  };
  // The whole text is compared, so the order of the sections, the blank lines and the padding are
  // all held fixed.
  EXPECT_EQ(run.Reports(),
            Header(kHeliumOxygenAirTitle, "Ideal Gas", "No") +
                shell::JoinLines(Concat({diveAndAlternative,
                                         kFillOfAnEmptyBottleTo2135,
                                         {
                                             " Filling Sequence     : Helium -> O2 -> Air",
                                             " HELIUM : Add   70 [bar] to :   70 [bar]",
                                             " Intermediate O2 contents   :   0.00 [%]",
                                             " OXYGEN : Add   19 [bar] to :   89 [bar]",
                                             " Intermediate O2 contents   :  21.13 [%]",
                                             " AIR    : Add  111 [bar] to :  200 [bar]",
                                         },
                                         kMixed2135,
                                         Mixed2135AtTheDive("23.38")})));
}

// After item 3, the 3 and the 0 are the wrong numbers, each followed by a valid 2: a bottle that
// holds gas, then oxygen first. Initial contents come before the goal, three figures each.
TEST_F(ThreeGasCalculatorTest, HeliumOxygenAirFromSomeGasOxygenFirstWithoutADive) {
  // Imperial. The bottle question and the sequence are asked again after a wrong number.
  Run(HeliumOxygenAirCalculator(), "2\r\n2\r\n0\r\n",
      "\n"
      "3\n3\n2\n0\n2\n21\n35\n1000\n18\n45\n3000\n"
      "4\n5\n");
  // Worked in psi: helium adds 1350 - 350 = 1000, and air for 1110 - 440 = 670 of nitrogen is 847,
  // which brings 177 of oxygen. Pure oxygen adds 540 - 210 - 177 = 153. Oxygen then falls from
  // 31.48 % to 16.86 % as helium thins it. In ideal gas the sequence changes only these steps
  // between, not the amounts added.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Final O2 contents"), kBottomLeft),
            (Rows{" Initial contents :", " ( 21.0% O2,  35.0% He,  44.0% N2 )",
                  " Pressure   [psi] : 1000", "", " OXYGEN: Add  153[psi] to : 1153[psi]",
                  " Intermediate O2 contents :  31.48[%]", " HELIUM: Add 1000[psi] to : 2153[psi]",
                  " Intermediate O2 contents :  16.86[%]", " AIR   : Add  847[psi] to : 3000[psi]",
                  " Final O2 contents        :  18.00[%]", "", "", ""}));
  // Without a dive the mix is shown at the surface.
  const Rows result = PaneRows(run.LastScreenWith("Final O2 contents"), kBottomRight);
  // At 1 bar the formula goes below zero: 0.37 x 10 / 0.791 - 10 = -5.32 m, or -17.46 ft.
  EXPECT_EQ(result[9], "               NAD = -17.46[ft]");
  EXPECT_EQ(result[11], " For a dive to    0.00[ft]");

  // The report ends at the name of the mix: without a dive it leaves out the partial pressures and
  // the depth that the pane still shows. A bottle that holds gas has its contents listed in place
  // of the line saying it is empty.
  EXPECT_EQ(run.Reports(), Header(kHeliumOxygenAirTitle, "Ideal Gas", "No") +
                               shell::JoinLines({
                                   " Filling Data...",
                                   "",
                                   " Goal contents        :    18.00 [%] O2 ",
                                   "                           45.00 [%] He ",
                                   "                           37.00 [%] N2 ",
                                   "                          3000.00 [psi]",
                                   "",
                                   " Initial contents     :    21.00 [%] O2 ",
                                   "                           35.00 [%] He ",
                                   "                           44.00 [%] N2 ",
                                   "                          1000.00 [psi]",
                                   "",
                                   " Filling Sequence     : O2 -> Helium -> Air",
                                   " OXYGEN : Add  153 [psi] to : 1153 [psi]",
                                   " Intermediate O2 contents   :  31.48 [%]",
                                   " HELIUM : Add 1000 [psi] to : 2153 [psi]",
                                   " Intermediate O2 contents   :  16.86 [%]",
                                   " AIR    : Add  847 [psi] to : 3000 [psi]",
                                   " Final O2 contents          :  18.00 [%]",
                                   "",
                                   " You have now mixed Trimix : 18.0 / 45.0",
                                   "",
                               }));
}

// Both the alternative and the fill were described at the old depth, so a new dive must clear
// them.
TEST_F(ThreeGasCalculatorTest, ANewDiveDropsTheAlternativeAndTheFill) {
  // Cuts the last four characters, the report and EXIT answers, so that the new dive is entered in
  // the same run. The script must go on ending with exactly those two answers for the cut to fall
  // in the right place.
  Run(HeliumOxygenAirCalculator(), "1\r\n2\r\n0\r\n",
      std::string(kHeliumOxygenAirKeys, std::string(kHeliumOxygenAirKeys).size() - 4) +
          "1\n60\n30\n1.3\n" + "4\n5\n");
  const std::string reports = run.Reports();
  // Starts at the last blank line that is followed by a row of stars, the head of a report. The
  // run writes one report, after the second dive. If the mark were not found, substr would throw
  // std::out_of_range and fail the test.
  const std::string second = reports.substr(reports.rfind("\r\n\r\n****"));
  // Shows first that the slice really holds the new dive; without it, the two absences below would
  // also hold for an empty report.
  EXPECT_NE(second.find(" Depth               :  60.00[m]"), std::string::npos);
  EXPECT_EQ(second.find("Alternative blend"), std::string::npos);
  EXPECT_EQ(second.find("Filling Data"), std::string::npos);
}

// The last default is 1 here, so oxygen counts as narcotic. Item 2 is skipped, and the oxygen
// content of the nitrox is the last answer of the fill.
TEST_F(ThreeGasCalculatorTest, HeliumOxygenNitroxWithDiveAndOxygenNarcotic) {
  Run(HeliumOxygenNitroxCalculator(), "1\r\n2\r\n1\r\n",
      "\n"
      "1\n50\n30\n1.4\n"
      "3\n1\n21\n35\n200\n32\n"
      "4\n5\n");
  const console::Screen& intro = run.LastScreenWith("Press RETURN");
  EXPECT_EQ(testing::RowTrimmed(intro, 1), " TRIMIX from Helium, Oxygen and Nitrox");
  EXPECT_EQ(testing::RowTrimmed(intro, 15), " Press RETURN to continue...");
  // The nitrox brings all the nitrogen: 88 / 0.68 = 129.41 bar, with 41.41 of oxygen in it. Only
  // 0.59 bar of the 42 is left to add pure, shown as 1, and 0.59 in 70.59 bar is 0.83 %. The 71 is
  // the rounded total and not the sum of the rounded steps.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Final O2 contents"), kBottomLeft),
            (Rows{"", "", "", "", " HELIUM: Add   70[bar] to :   70[bar]",
                  " Intermediate O2 contents :   0.00[%]", " OXYGEN: Add    1[bar] to :   71[bar]",
                  " Intermediate O2 contents :   0.83[%]", " NITROX: Add  129[bar] to :  200[bar]",
                  " ( Nitrox 32.0 [%] O2 )", " Final O2 contents        :  21.00[%]", "", ""}));

  const std::string fill = run.Reports().substr(run.Reports().find(" Filling Data..."));
  // The narcotic depth is 29.00 m and not 23.38 because oxygen and nitrogen count together,
  // against the whole of air: (0.21 + 0.44) x 60 - 10.
  EXPECT_EQ(fill, shell::JoinLines(Concat({kFillOfAnEmptyBottleTo2135,
                                           {
                                               " HELIUM : Add   70 [bar] to :   70 [bar]",
                                               " Intermediate O2 contents   :   0.00 [%]",
                                               " OXYGEN : Add    1 [bar] to :   71 [bar]",
                                               " Intermediate O2 contents   :   0.83 [%]",
                                               " NITROX : Add  129 [bar] to :  200 [bar]",
                                               " ( Nitrox 32.0 [%] O2 ) ",
                                           },
                                           kMixed2135,
                                           Mixed2135AtTheDive("29.00")})));
  // Everything before the dive section is the header, where the narcotic setting reads Yes.
  EXPECT_EQ(run.Reports().substr(0, run.Reports().find(" Dive Particulars...")),
            Header("*          Trimix from Helium + Oxygen + Nitrox      *", "Ideal Gas", "Yes"));
}

TEST_F(ThreeGasCalculatorTest, HelioxOxygenNitroxThatWouldNeedANegativeOxygenStep) {
  // From an empty cylinder, 16 % heliox for 70 bar of helium brings 13.3 bar of oxygen and
  // 32 % nitrox for 88 bar of nitrogen 41.4 more: 54.7 bar, where 21/35 at 200 bar holds 42.
  // No start does better than empty, so the plan is refused, and no mix is described.
  Run(HelioxOxygenNitroxCalculator(), "1\r\n2\r\n0\r\n",
      "\n"
      "3\n1\n21\n35\n200\n16\n32\n"
      "4\n5\n");
  const console::Screen& intro = run.LastScreenWith("Press RETURN");
  EXPECT_EQ(testing::RowTrimmed(intro, 1), " TRIMIX from Heliox, Oxygen and Nitrox");
  const console::Screen& refused = run.LastScreenWith("Cannot be made");
  EXPECT_EQ(PaneRows(refused, kBottomLeft)[4], " Cannot be made from these gases");
  // All 13 rows must be blank: a mix described beside a refusal would be read as one that can be
  // filled.
  EXPECT_EQ(PaneRows(refused, kBottomRight), Rows(13, ""));
  // A refused plan is still a result, so the report keeps the goal and puts the refusal where the
  // steps would be. A fill that ends in a calculation error is not stored at all, as the next test
  // shows.
  EXPECT_EQ(run.Reports(),
            Header("*          Trimix from Heliox + Oxygen + Nitrox      *", "Ideal Gas", "No") +
                shell::JoinLines(
                    Concat({kFillOfAnEmptyBottleTo2135, {" Cannot be made from these gases"}})));
}

// Nitrox of 100 % oxygen has no nitrogen, so the amount needed to bring 88 bar of it is 88 / 0.
// The empty line after the 100 answers the wait for Enter.
TEST_F(ThreeGasCalculatorTest, AFillThatCannotBeComputedKeepsTheEarlierOne) {
  // A good fill with nitrox 32, then the same goal with nitrox of 100 % oxygen.
  Run(HeliumOxygenNitroxCalculator(), "1\r\n2\r\n0\r\n",
      "\n"
      "3\n1\n21\n35\n200\n32\n"
      "3\n1\n21\n35\n200\n100\n\n"
      "4\n5\n");
  const Rows pane = PaneRows(run.LastScreenWith("Cannot compute"), kBottomLeft);
  // The refused answer stays on the pane above its message, so the user can see which figure
  // caused it.
  EXPECT_EQ(pane[8], " O2 [%] in Nitrox to be used : 100");
  EXPECT_EQ(pane[10], " Cannot compute: division by zero");
  EXPECT_EQ(pane[11], " Press RETURN to continue...");
  // The report has the earlier, complete fill.
  EXPECT_NE(run.Reports().find(" ( Nitrox 32.0 [%] O2 ) "), std::string::npos);
  // The nitrox line prints its content in this form, so finding it would mean that the failed fill
  // had replaced some or all of the good one.
  EXPECT_EQ(run.Reports().find("100.0 [%] O2"), std::string::npos);
}

}  // namespace
}  // namespace korval::three_gas
