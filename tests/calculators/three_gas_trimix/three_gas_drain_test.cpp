// The three-gas Trimix fills a blender can carry out: the drain first where a step would add
// a negative amount, or no plan where no start reaches the goal with these gases.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/three_gas_trimix/three_gas_fill.h"
#include "calculators/three_gas_trimix/three_gas_lines.h"
#include "gas/compressibility.h"
#include "gas/mix_pressure.h"

namespace korval::three_gas {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;

// `initialBar` of O2/He (0: empty) to `goalBar` of O2/He, with the given source gases.
ThreeGasFillInputs Fill(double initialO2, double initialHe, double initialBar, double goalO2,
                        double goalHe, double goalBar, double helioxO2 = 0, double nitroxO2 = 0) {
  ThreeGasFillInputs in;
  if (initialBar > 0) {
    in.bottle = gas::Bottle::kHoldsGas;
    in.initial = {initialO2 / 100, initialHe / 100, (1 - initialO2 / 100) - initialHe / 100};
    in.initialPressureKpa = initialBar * 100;
  }
  in.goal = {goalO2 / 100, goalHe / 100, (1 - goalO2 / 100) - goalHe / 100};
  in.goalPressureKpa = goalBar * 100;
  in.helioxO2Fraction = helioxO2 / 100;
  in.nitroxO2Fraction = nitroxO2 / 100;
  return in;
}

shell::Lines ScreenLines(const ThreeGasFillInputs& in, FillPlanner planner) {
  return FillStepScreenLines(PlanThreeGasFill(in, planner, 0, false, 0, kIdealGas, 100),
                             shell::Settings{.model = kIdealGas});
}

TEST(ThreeGasDrainTest, TheStepsFromTheDrainedPressure) {
  // Item 3, ideal gas, amounts as bar. 50 bar of 10/70 holds 10 bar of nitrogen, and 10/90
  // has none: the cylinder is emptied, then 180 bar of helium and 20 of oxygen, no air.
  EXPECT_EQ(ScreenLines(Fill(10, 70, 50, 10, 90, 200), &HeliumOxygenAirPlan),
            (shell::Lines{
                " DRAIN : Out   50[bar] to :    0[bar]", " HELIUM: Add  180[bar] to :  180[bar]",
                " Intermediate O2 contents :   0.00[%]", " OXYGEN: Add   20[bar] to :  200[bar]",
                " Intermediate O2 contents :  10.00[%]", " AIR   : Add    0[bar] to :  200[bar]",
                " Final O2 contents        :  10.00[%]"}));
  // 150 bar of 10/70 holds 105 bar of helium, 21/35 at 200 bar 70: keep 2/3, 100 bar (10 of
  // oxygen, 20 of nitrogen). Air brings the 68 bar of nitrogen missing with 17.97 of oxygen,
  // so oxygen adds 42 - 10 - 17.967 = 14.033 bar, to 114.033 (24.033 bar of oxygen: 21.08 %).
  EXPECT_EQ(ScreenLines(Fill(10, 70, 150, 21, 35, 200), &HeliumOxygenAirPlan),
            (shell::Lines{
                " DRAIN : Out   50[bar] to :  100[bar]", " HELIUM: Add    0[bar] to :  100[bar]",
                " Intermediate O2 contents :  10.00[%]", " OXYGEN: Add   14[bar] to :  114[bar]",
                " Intermediate O2 contents :  21.08[%]", " AIR   : Add   86[bar] to :  200[bar]",
                " Final O2 contents        :  21.00[%]"}));
}

TEST(ThreeGasDrainTest, ItemsFiveAndEightDrainTooMuchHelium) {
  // 150 bar of 18/45 holds 67.5 bar of helium, 27 of oxygen and 55.5 of nitrogen, of which
  // 200 bar of 30/30 may keep 60/67.5 of the helium: 133.33 bar, drained to 133 (23.94 O2,
  // 59.85 He, 49.21 N2). Item 5: helium adds 0.15 bar (17.98 % oxygen); 32 % nitrox brings the
  // 30.79 bar of nitrogen missing in 45.279 bar with 14.489 of oxygen; so oxygen adds
  // 60 - 23.94 - 14.489 = 21.571 bar, to 154.721 (45.511 of oxygen: 29.41 %).
  // Item 8 the same with 10/90 heliox: 0.1667 bar of it (0.0167 of oxygen), 17.99 %.
  EXPECT_EQ(ScreenLines(Fill(18, 45, 150, 30, 30, 200, 0, 32), &HeliumOxygenNitroxPlan),
            (shell::Lines{
                " DRAIN : Out   17[bar] to :  133[bar]", " HELIUM: Add    0[bar] to :  133[bar]",
                " Intermediate O2 contents :  17.98[%]", " OXYGEN: Add   22[bar] to :  155[bar]",
                " Intermediate O2 contents :  29.41[%]", " NITROX: Add   45[bar] to :  200[bar]",
                " ( Nitrox 32.0 [%] O2 ) ", " Final O2 contents        :  30.00[%]"}));
  EXPECT_EQ(ScreenLines(Fill(18, 45, 150, 30, 30, 200, 10, 32), &HelioxOxygenNitroxPlan),
            (shell::Lines{
                " DRAIN : Out   17[bar] to :  133[bar]", " HELIOX: Add    0[bar] to :  133[bar]",
                " ( Heliox 10.0 [%] O2 ) ", " Intermediate O2 contents :  17.99[%]",
                " OXYGEN: Add   22[bar] to :  155[bar]", " Intermediate O2 contents :  29.41[%]",
                " NITROX: Add   45[bar] to :  200[bar]", " ( Nitrox 32.0 [%] O2 ) ",
                " Final O2 contents        :  30.00[%]"}));
}

TEST(ThreeGasDrainTest, RealGasKeepsWhatTheHeliumBalanceAllows) {
  const gas::GasComposition initial{0.10, 0.70, 0.20};
  const gas::GasComposition goal{0.21, 0.35, 0.44};
  const double nInitial = gas::MixMolarDensity(15000, gas::FillTemperature, initial, kRealGas);
  const double nGoal = gas::MixMolarDensity(20000, gas::FillTemperature, goal, kRealGas);
  const double kept = 0.35 * nGoal / (0.70 * nInitial);
  const double keptKpa =
      gas::SolveMixPressure(kept * nInitial, initial, gas::FillTemperature, kRealGas).PressureKpa;
  const ThreeGasFill fill = PlanThreeGasFill(Fill(10, 70, 150, 21, 35, 200), &HeliumOxygenAirPlan,
                                             0, false, 0, kRealGas, 100);
  ASSERT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_EQ(fill.startPressureKpa, std::floor(keptKpa / 100) * 100);
  EXPECT_NEAR(fill.Final().fHe, 0.35, 1e-6);
  EXPECT_NEAR(fill.steps[2].pressureKpa, 20000, 1);
}

TEST(ThreeGasDrainTest, GoalsTheseGasesCannotMake) {
  // Item 5: 32 % nitrox alone is richer than EAN21, so 50 bar of EAN50 to 200 bar of EAN21
  // would need a negative oxygen step from any start. Item 8: 10 % heliox for 85 % helium
  // brings 18.9 bar of oxygen, and the nitrox for the nitrogen 4.7 more: above the 20 of
  // 10/85 at 200 bar, from empty too.
  struct Case {
    const char* name;
    ThreeGasFillInputs inputs;
    FillPlanner planner;
  } cases[] = {
      {"item 5: EAN50 to EAN21 with 32 % nitrox", Fill(50, 0, 50, 21, 0, 200, 0, 32),
       &HeliumOxygenNitroxPlan},
      {"item 8: more helium than the heliox gives", Fill(0, 0, 0, 10, 85, 200, 10, 32),
       &HelioxOxygenNitroxPlan},
      // Item 3: the air for 80 bar of nitrogen brings 21.1 bar of oxygen, more than 10/50 holds.
      {"item 3: less oxygen than the air brings", Fill(0, 0, 0, 10, 50, 200), &HeliumOxygenAirPlan},
  };
  for (const Case& c : cases) {
    for (gas::GasModel model : {kIdealGas, kRealGas}) {
      const ThreeGasFill fill = PlanThreeGasFill(c.inputs, c.planner, 0, false, 0, model, 100);
      EXPECT_EQ(fill.outcome, gas::FillOutcome::kCannotBeMade) << "case " << c.name;
    }
    EXPECT_EQ(ScreenLines(c.inputs, c.planner), (shell::Lines{" Cannot be made from these gases"}))
        << "case " << c.name;
  }
}

TEST(ThreeGasDrainTest, AFeasibleFillIsAsItWas) {
  // Empty to 21/35 with helium first: the figures of the fill as it always was.
  const ThreeGasFillInputs in = Fill(0, 0, 0, 21, 35, 200);
  const ThreeGasFill planned =
      PlanThreeGasFill(in, &HeliumOxygenAirPlan, 50, true, 0, kRealGas, 100);
  const ThreeGasFill plain = CalculateThreeGasFill(in, &HeliumOxygenAirPlan, 50, true, 0, kRealGas);
  EXPECT_EQ(planned.outcome, gas::FillOutcome::kPlainFill);
  for (size_t i = 0; i < plain.steps.size(); ++i) {
    EXPECT_EQ(planned.steps[i].pressureKpa, plain.steps[i].pressureKpa) << "step " << i;
    EXPECT_EQ(planned.steps[i].contents.fO2, plain.steps[i].contents.fO2) << "step " << i;
  }
}

}  // namespace
}  // namespace korval::three_gas
