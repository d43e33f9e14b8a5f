/*
 * Checks the Nitrox sums by direct calls and then the same sums as a user sees them. The direct
 * tests build inputs in kPa and fractions with two small builders and compare stage pressures,
 * contents and faults with values worked by hand. The calculator tests feed a script of answers
 * through the frame and then read back the recorded screens and the report text. A script must
 * match the order of the questions exactly, since one answer too many or too few shifts all that
 * follow and the run misses EXIT.
 */
#include "calculators/nitrox/nitrox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/nitrox/nitrox_fill.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"

namespace korval::nitrox {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
// The insides of the bottom panes of the four-pane layout.
constexpr console::Rect kBottomLeft{2, 11, 39, 23};
// Both corners count as inside, so rows 11 to 23 give the 13 strings that the expected pane
// vectors hold, blank rows included.
constexpr console::Rect kBottomRight{42, 11, 79, 23};

// Sets the goal alone and leaves the bottle and its initial contents at their defaults, which the
// fill takes as an empty cylinder. The goal oxygen is a fraction here, and the pressure goes from
// bar to kPa: 200 bar becomes 20000.
NitroxFillInputs EmptyTo(double goalO2Fraction, double goalBar) {
  NitroxFillInputs in;
  in.goalO2Fraction = goalO2Fraction;
  // Nitrogen is the remainder, so the two goal fractions make up the whole mix with no helium.
  in.goalN2Fraction = 1 - goalO2Fraction;
  in.goalPressureKpa = goalBar * 100;
  return in;
}

// Starts from the goal of EmptyTo and adds a cylinder that holds gas. Mind the units: the initial
// oxygen is a percentage and the goal oxygen a fraction, so air to EAN32 is written 20.9 and 0.32.
NitroxFillInputs FromTo(double initialO2Percent, double initialBar, double goalO2Fraction,
                        double goalBar) {
  NitroxFillInputs in = EmptyTo(goalO2Fraction, goalBar);
  // Set whatever the pressure is, so an initial pressure of 0 still means a bottle said to hold
  // gas. The division by zero case below depends on that difference from an empty bottle.
  in.bottle = gas::Bottle::kHoldsGas;
  in.initialO2Fraction = initialO2Percent / 100;
  in.initialN2Fraction = (100 - initialO2Percent) / 100;
  in.initialPressureKpa = initialBar * 100;
  return in;
}

// Nitrogen comes from air alone, so it fixes the air stage, and oxygen makes up what air does not
// bring. For the empty bottle the goal holds 64 bar of oxygen and 136 of nitrogen; the air for 136
// brings 35.93 of oxygen, which leaves 28.07 bar to add first.
TEST(NitroxFillTest, OxygenFirstThenAirToTheGoal) {
  // Oxygen that comes with each bar of nitrogen from air, about 0.2642.
  const double r = 0.209 / 0.791;
  struct Case {
    const char* name;
    NitroxFillInputs inputs;
    gas::GasModel gasModel;
    // Total pressure once the oxygen is in, not the amount added. From 50 bar of air to 232 bar,
    // 32.56 bar of oxygen is added and the gauge reads 82.56. For the 18 % goal it is -7.33 bar:
    // NitroxFill reports it as it falls out, while PlanNitroxFill refuses such a goal from an
    // empty bottle.
    double oxygenStageBar;  // expected P1
    // Tight for the ideal cases, whose values are exact formulas, and half a bar for the real gas
    // case, whose expected value is a rounded figure.
    double toleranceBar;
    // 1.0 for an empty bottle, as it then holds oxygen alone. With 50 bar of air in it, 43.01 of
    // 82.56 bar is oxygen, or 0.521.
    double oxygenStageO2;  // expected xO2 after the oxygen stage
  } cases[] = {
      // Ideal gas: pressures add as amounts do, so the stages follow by hand.
      {"empty to 32 % at 200 bar", EmptyTo(0.32, 200), kIdealGas,
       200 * (0.32 - 0.209 * 0.68 / 0.791), 1e-9, 1.0},
      {"50 bar of air to 32 % at 232 bar", FromTo(20.9, 50, 0.32, 232), kIdealGas,
       50 + 232 * 0.32 - 50 * 0.209 - r * (232 * 0.68 - 50 * 0.791), 1e-9,
       (232 * 0.32 - r * (232 * 0.68 - 50 * 0.791)) /
           (232 * 0.32 - r * (232 * 0.68 - 50 * 0.791) + 50 * 0.791)},
      // Leaner than air: the oxygen stage is negative and its pressure too; nothing stops.
      {"empty to 18 % at 200 bar", EmptyTo(0.18, 200), kIdealGas,
       200 * (0.18 - 0.209 * 0.82 / 0.791), 1e-9, 1.0},
      // Real gas: oxygen is more compressible than the mix, so less is shown: 27 bar.
      {"real gas, empty to 32 % at 200 bar", EmptyTo(0.32, 200), kRealGas, 27.0, 0.5, 1.0},
  };
  for (const Case& c : cases) {
    // The second argument is the depth in metres at which the finished mix is described; 0 puts it
    // at 1 bar.
    const NitroxFillResult fill = NitroxFill(c.inputs, 0.0, c.gasModel);
    EXPECT_NEAR(fill.oxygenStagePressureKpa / 100, c.oxygenStageBar, c.toleranceBar)
        << "case " << c.name;
    EXPECT_NEAR(fill.oxygenStageO2Fraction, c.oxygenStageO2, 1e-12) << "case " << c.name;
    // The air stage lands on the goal: exactly in the ideal model, to within the pressure
    // iteration's tolerance in the real one.
    EXPECT_NEAR(fill.airStagePressureKpa, c.inputs.goalPressureKpa, 0.001) << "case " << c.name;
    // The fraction is checked apart from the pressure because it comes from amounts of gas, so it
    // stays exact even where the real gas pressure is iterated.
    EXPECT_NEAR(fill.mixed.fO2, c.inputs.goalO2Fraction, 1e-12) << "case " << c.name;
    // At the surface ppO2 is the oxygen fraction and EAD is 10 x fN2 / 0.791 - 10.
    EXPECT_DOUBLE_EQ(fill.mixed.ppO2Bar, fill.mixed.fO2) << "case " << c.name;
    // The result can be negative and is not cut off at zero: EAN32 at the surface gives 6.8 /
    // 0.791 - 10, about -1.40 m.
    EXPECT_DOUBLE_EQ(fill.mixed.eadMetres, 10 * fill.mixed.fN2 / 0.791 - 10) << "case " << c.name;
  }
}

// A zero pressure means no amount of gas to divide by. The ideal model fails only where the
// cylinder is empty as well: with no gas at all after the oxygen stage, its oxygen content would
// be 0 / 0.
TEST(NitroxFillTest, WhatCannotBeComputedIsACalcError) {
  struct Case {
    const char* name;
    NitroxFillInputs inputs;
    gas::GasModel gasModel;
  } cases[] = {
      {"real gas, goal pressure 0", EmptyTo(0.32, 0), kRealGas},
      {"real gas, initial pressure 0", FromTo(32, 0, 0.32, 200), kRealGas},
      {"ideal gas, empty bottle to 0 bar", EmptyTo(0.32, 0), kIdealGas},
  };
  for (const Case& c : cases) {
    // Compares the kind of fault and not just that something was thrown, since the panes print a
    // message for that kind.
    EXPECT_EQ(testing::FaultOf([&] { NitroxFill(c.inputs, 0.0, c.gasModel); }),
              gas::CalcFault::kDivisionByZero)
        << "case " << c.name;
  }
}

// At 30 m the ambient pressure is 30 / 10 + 1 = 4 bar, so 1.4 bar of oxygen is a fraction of 0.35.
// The other 0.65 is nitrogen, which gives an equivalent air depth of 22.87 m.
TEST(IdealNitroxTest, OxygenForMaxPO2AndTheEquivalentAirDepth) {
  const NitroxAtDepth ideal = IdealNitrox({30, 1.4});
  EXPECT_DOUBLE_EQ(ideal.fO2, 0.35);
  EXPECT_DOUBLE_EQ(ideal.ppO2Bar, 1.4);
  EXPECT_NEAR(ideal.eadMetres, 0.65 * 40 / 0.791 - 10, 1e-12);
  // At -10 m the ambient pressure is 0 bar, so no fraction can give the wanted ppO2.
  EXPECT_THROW(IdealNitrox({-10, 1.4}), gas::CalcError);
}

// The calculator run through the frame from its introduction to EXIT.
struct NitroxCalculatorTest : ::testing::Test {
  // Each test gets a fixture of its own, so screens and reports from one run do not reach the
  // next.
  testing::CalculatorRun run;
};

// Narcotic oxygen is fixed at No because the runs here all answer 0 to the third default; the gas
// model follows the second.
std::string Header(const std::string& gasModel) {
  return shell::JoinLines(testing::ReportHead(
      3, "*     NITROX   NITROX   NITROX   NITROX   NITROX     *", gasModel, "No"));
}

// The defaults choose metric units and ideal gas. The items then run in menu order: dive,
// alternative of 36 %, fill of an empty bottle, report, EXIT.
TEST_F(NitroxCalculatorTest, DiveAlternativeAndFillOnScreenAndInTheReport) {
  run.Run(NitroxCalculator(), "1\r\n2\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "1\n30\n1.4\n" + "2\n36\n" + "3\n1\n32\n200\n" +
              "4\n5\n");
  // The checks below read the record of a complete run, so one that never reached EXIT stops the
  // test here.
  ASSERT_TRUE(run.exited);

  const console::Screen& afterFill = run.LastScreenWith("Final O2 contents");
  // The four blank rows at the top are where the initial contents stand when the bottle holds gas;
  // the goal keeps its place either way.
  EXPECT_EQ(testing::PaneRows(afterFill, kBottomLeft),
            (std::vector<std::string>{
                "", "", "", "", " Goal contents....", " ( 32.0% O2,  68.0% N2 )",
                " Pressure  [bar] : 200", "", " OXYGEN: Add   28[bar] to :   28[bar]",
                " Intermediate O2 contents : 100.00[%]", " AIR   : Add  172[bar] to :  200[bar]",
                " Final O2 contents        :  32.00[%]", ""}));
  // The mix is judged at the dive entered earlier: at 4 bar, 0.32 gives 1.280 bar of oxygen, and
  // 0.68 x 40 / 0.791 - 10 gives 24.39 m.
  EXPECT_EQ(testing::PaneRows(afterFill, kBottomRight),
            (std::vector<std::string>{" You have now mixed...", "", " Nitrox : EAN32.0", "",
                                      " Which gives : ppO2 = 1.280 [bar]",
                                      "               EAD  =  24.39[m]", "",
                                      " For a dive to   30.00[m]", "", "", "", "", ""}));
  // Looked up by its own text because the fill has since drawn its result in the same pane.
  const console::Screen& afterAlternative = run.LastScreenWith("Alternative Blend");
  EXPECT_EQ(testing::PaneRows(afterAlternative, kBottomRight),
            (std::vector<std::string>{
                "", " Ideal blend :", " ( 35.0% O2, 65.0% N2 )",
                " Gives :        ppO2 = 1.400 [bar]", "                 EAD =  22.87[m]", "",
                " Alternative Blend :", " ( 36.0% O2,  64.0% N2 )", "",
                " Gives :        ppO2 = 1.440 [bar]", "                 EAD =  22.36[m]", "", ""}));

  // The report is written once, after all three items, so it holds the dive, the alternative and
  // the fill in that order. Its layout is not the screen's: units stand apart from the figures,
  // and an empty bottle is shown as 0 bar with 0.00 % oxygen.
  EXPECT_EQ(run.Reports(), Header("Ideal Gas") + shell::JoinLines({
                                                     " Dive Particulars...",
                                                     "",
                                                     " Depth           :  30.00[m]",
                                                     " Max ppO2        :   1.40[bar]",
                                                     "",
                                                     " Ideal blend     : 35.00 [%] O2 ",
                                                     "                   65.00 [%] N2 ",
                                                     "",
                                                     " Gives           : ppO2 =  1.40 [bar]",
                                                     "                   EAD  = 22.87 [m]",
                                                     "",
                                                     "",
                                                     " Alternative blend  : 36.00 [%] O2 ",
                                                     "                      64.00 [%] N2 ",
                                                     "",
                                                     " Gives           : ppO2 =  1.44 [bar]",
                                                     "                   EAD  = 22.36 [m]",
                                                     "",
                                                     "",
                                                     " Filling Data...",
                                                     "",
                                                     " Goal contents        :    32.00 [%] O2 ",
                                                     "                           68.00 [%] N2 ",
                                                     "                          200.00 [bar]",
                                                     "",
                                                     " Initial pressure           :    0 [bar]",
                                                     " Initial O2 contents        :   0.00 [%]",
                                                     " OXYGEN : Add   28 [bar] to :   28 [bar]",
                                                     " Intermediate O2 contents   : 100.00 [%]",
                                                     " AIR    : Add  172 [bar] to :  200 [bar]",
                                                     " Final O2 contents          :  32.00 [%]",
                                                     "",
                                                     " You have now mixed Nitrox : EAN32.0",
                                                     "",
                                                     " Which gives : ppO2 = 1.280 [bar]",
                                                     "               EAD  =  24.39[m]",
                                                     "",
                                                     " For a dive to   30.00[m]",
                                                 }));
}

// The 7 is no answer to the bottle question, which is asked again and takes the 2 for a bottle
// that holds gas. The numbers after it would land in the wrong fields if it were accepted.
TEST_F(NitroxCalculatorTest, ImperialFillFromSomeNitroxWithoutADive) {
  // A report before anything else holds only the header; item 2 without a dive does nothing.
  run.Run(NitroxCalculator(), "2\r\n2\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "4\n2\n" + "3\n7\n2\n20.9\n725\n32\n3000\n" +
              "4\n5\n");
  ASSERT_TRUE(run.exited);
  const console::Screen& afterFill = run.LastScreenWith("Final O2 contents");
  // In psi the goal holds 2040 of nitrogen and the bottle 573.5. Air for the missing 1466.5 brings
  // 387.5 of oxygen, so pure oxygen adds 960 - 151.5 - 387.5 = 421. That leaves 572.5 of oxygen in
  // 1146, or 49.96 %.
  EXPECT_EQ(
      testing::PaneRows(afterFill, kBottomLeft),
      (std::vector<std::string>{
          " Initial contents...", " ( 20.9% O2,  79.1% N2 )", " Pressure [psi] : 725", "",
          " Goal contents....", " ( 32.0% O2,  68.0% N2 )", " Pressure  [psi] : 3000", "",
          " OXYGEN: Add  421[psi] to : 1146[psi]", " Intermediate O2 contents :  49.96[%]",
          " AIR   : Add 1854[psi] to : 3000[psi]", " Final O2 contents        :  32.00[%]", ""}));
  // Two headers in a row: the first report had nothing to follow its header. With no dive the mix
  // is described at the surface, where the depth of -1.40 m appears as -4.60 ft.
  EXPECT_EQ(run.Reports(), Header("Ideal Gas") + Header("Ideal Gas") +
                               shell::JoinLines({
                                   " Filling Data...",
                                   "",
                                   " Goal contents        :    32.00 [%] O2 ",
                                   "                           68.00 [%] N2 ",
                                   "                          3000.00 [psi]",
                                   "",
                                   " Initial pressure           :  725 [psi]",
                                   " Initial O2 contents        :  20.90 [%]",
                                   " OXYGEN : Add  421 [psi] to : 1146 [psi]",
                                   " Intermediate O2 contents   :  49.96 [%]",
                                   " AIR    : Add 1854 [psi] to : 3000 [psi]",
                                   " Final O2 contents          :  32.00 [%]",
                                   "",
                                   " You have now mixed Nitrox : EAN32.0",
                                   "",
                                   " Which gives : ppO2 = 0.320 [bar]",
                                   "               EAD  =  -4.60[ft]",
                                   "",
                                   " For a dive to    0.00[ft]",
                               }));
}

// The empty line after the 0 answers the wait for Enter; without it the 4 that follows would not
// reach the menu.
TEST_F(NitroxCalculatorTest, AFillThatCannotBeComputedLeavesNoFillSection) {
  // Real gas, goal pressure 0: the pane says so, waits for Enter, and the menu comes back.
  run.Run(NitroxCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "3\n1\n32\n0\n\n" + "4\n5\n");
  ASSERT_TRUE(run.exited);
  const console::Screen& afterError = run.LastScreenWith("Cannot compute");
  EXPECT_EQ(testing::PaneRow(afterError, kBottomLeft, 8), " Cannot compute: division by zero");
  // A header and nothing more, since neither the goal nor a half-finished fill is kept.
  EXPECT_EQ(run.Reports(), Header("Real Gas"));
}

// The script gives no goal. If the calculator went on to ask for one, the 5 meant for EXIT would
// be taken as an answer and the run would not finish.
TEST_F(NitroxCalculatorTest, AnInitialPressureOfZeroInRealGasIsRefusedAtOnce) {
  run.Run(NitroxCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "3\n2\n32\n0\n\n" + "5\n");
  ASSERT_TRUE(run.exited);
  // The contents cannot be worked out at 0 bar: said under the pressure, before any goal.
  EXPECT_EQ(
      testing::PaneRows(run.LastScreenWith("Cannot compute"), kBottomLeft),
      (std::vector<std::string>{" Initial contents...", " ( 32.0% O2,  68.0% N2 )",
                                " Pressure [bar] : 0", " Cannot compute: division by zero",
                                " Press RETURN to continue...", "", "", "", "", "", "", "", ""}));
}

}  // namespace
}  // namespace korval::nitrox
