// The Heliair fill a blender can carry out: a drain first where helium or air would have to be
// added in a negative amount, or no plan where no start reaches the goal.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/heliair/heliair.h"
#include "calculators/heliair/heliair_fill.h"
#include "gas/compressibility.h"
#include "gas/mix_pressure.h"

namespace korval::heliair {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;

// A cylinder of heliair given by its oxygen (0 bar: empty) to a goal given by its helium.
HeliairFillInputs Fill(double initialO2Percent, double initialBar, double goalHePercent,
                       double goalBar) {
  HeliairFillInputs in;
  if (initialBar > 0) {
    in.bottle = gas::Bottle::kHoldsGas;
    in.initial = HeliairFromOxygen(initialO2Percent / 100);
    in.initialPressureKpa = initialBar * 100;
  }
  in.goal = HeliairFromHelium(goalHePercent / 100);
  in.goalPressureKpa = goalBar * 100;
  return in;
}

TEST(HeliairDrainTest, TooMuchHeliumOrPressureDrainsFirst) {
  const shell::Settings metric{.model = kIdealGas};
  // 12.54 % oxygen is 60 % air and 40 % helium. 100 bar of it holds 40 bar of helium; 200 bar
  // of 10 % helium needs 20, so half stays: out 50 to 50 bar, no helium, air 150 bar to 200
  // (oxygen 50 x 0.1254 + 150 x 0.209 = 37.62 of 200: 18.81 %).
  EXPECT_EQ(HeliairFillLines(PlanHeliairFill(Fill(12.54, 100, 10, 200), 0, 0, kIdealGas, 100),
                             metric, shell::FigureLayout::kScreen),
            (shell::Lines{
                " DRAIN : Out   50[bar] to :   50[bar]", " HELIUM: Add    0[bar] to :   50[bar]",
                " Intermediate O2 contents :  12.54[%]", " AIR   : Add  150[bar] to :  200[bar]",
                " Final O2 contents        :  18.81[%]"}));
  // The same heliair at a lower pressure: 200 bar to 120 bar keeps 3/5 of it.
  const HeliairFillResult lower = PlanHeliairFill(Fill(12.54, 200, 40, 120), 0, 0, kIdealGas, 100);
  ASSERT_EQ(lower.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_NEAR(lower.startPressureKpa, 12000, 1e-9);
  EXPECT_NEAR(lower.airStagePressureKpa, 12000, 1e-6);
}

TEST(HeliairDrainTest, RealGasKeepsWhatTheHeliumBalanceAllows) {
  // From the amounts: the helium the goal needs over the helium the cylinder holds.
  const gas::GasComposition initial = HeliairFromOxygen(0.1254);
  const gas::GasComposition goal = HeliairFromHelium(0.10);
  const double nInitial = gas::MixMolarDensity(20000, gas::FillTemperature, initial, kRealGas);
  const double nGoal = gas::MixMolarDensity(20000, gas::FillTemperature, goal, kRealGas);
  const double kept = goal.fHe * nGoal / (initial.fHe * nInitial);
  const double keptKpa =
      gas::SolveMixPressure(kept * nInitial, initial, gas::FillTemperature, kRealGas).PressureKpa;
  const HeliairFillResult fill = PlanHeliairFill(Fill(12.54, 200, 10, 200), 0, 0, kRealGas, 100);
  ASSERT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_EQ(fill.startPressureKpa, std::floor(keptKpa / 100) * 100);
  EXPECT_NEAR(fill.mixed.fHe, 0.10, 1e-6);
}

TEST(HeliairDrainTest, AnEmptyCylinderWithoutHeliumInTheGoalIsAirAlone) {
  // The helium stage adds nothing to nothing: no division of 0 by 0, the air does the rest.
  const shell::Settings metric{};
  for (gas::GasModel model : {kIdealGas, kRealGas}) {
    const HeliairFillResult fill = PlanHeliairFill(Fill(0, 0, 0, 200), 30, 0, model, 100);
    EXPECT_EQ(fill.outcome, gas::FillOutcome::kPlainFill);
    EXPECT_EQ(
        HeliairFillLines(fill, metric, shell::FigureLayout::kScreen),
        (shell::Lines{
            " HELIUM: Add    0[bar] to :    0[bar]", " Intermediate O2 contents :   0.00[%]",
            " AIR   : Add  200[bar] to :  200[bar]", " Final O2 contents        :  20.90[%]"}));
  }
}

TEST(HeliairDrainTest, AGoalThatNoStartReachesHasNoSteps) {
  // Helium and air give no heliair with less than no helium, from any start.
  const HeliairFillResult fill = PlanHeliairFill(Fill(12.54, 100, -5, 200), 0, 0, kIdealGas, 100);
  EXPECT_EQ(fill.outcome, gas::FillOutcome::kCannotBeMade);
  EXPECT_EQ(HeliairFillLines(fill, shell::Settings{}, shell::FigureLayout::kReport),
            (shell::Lines{" Cannot be made from these gases"}));
}

}  // namespace
}  // namespace korval::heliair
