// The blending fills a blender can carry out: the drain first where the heliox or the nitrox
// would be added in a negative amount, or no plan where no start reaches the goal.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blend_family.h"
#include "gas/compressibility.h"

namespace korval::blending {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;

// 10/90 heliox and 32 % nitrox.
constexpr SourceGases kHeliox10Nitrox32{0.10, 0.90, 0.32, 0.68};

BlendFillInputs Fill(const GasComposition& initial, double initialBar, double goalBar,
                     double goalHelium, gas::GasModel model,
                     SourceGases gases = kHeliox10Nitrox32) {
  BlendFillInputs in;
  if (initialBar > 0) in.initial = InitialContentsAt(initialBar * 100, initial, model);
  in.gases = gases;
  in.goalPressureKpa = goalBar * 100;
  in.goalHelium = goalHelium;
  in.gasModel = model;
  return in;
}

TEST(BlendDrainTest, TooMuchHeliumOrPressureDrainsFirst) {
  const shell::Settings metric{.model = kIdealGas};
  // Ideal gas, amounts as bar. 100 bar of 10/70 holds 70 bar of helium, 200 bar with 30 %
  // helium needs 60: keep 60/70, 85.71 bar, drained to 85 (59.5 helium, 8.5 oxygen). The
  // heliox then adds 0.5 / 0.9 = 0.556 bar, to 85.556, still 10 % oxygen; the nitrox the
  // 114.444 bar to 200, with 36.622 of oxygen: 45.178 of 200, 22.59 %.
  const BlendFillResult fill =
      PlanBlendFill(Fill({0.10, 0.70, 0.20}, 100, 200, 0.30, kIdealGas), 100);
  EXPECT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_EQ(FillLines(fill, metric, HelioxNitroxFamily()),
            (shell::Lines{
                " Initial pressure         :  100[bar]", " Initial O2 contents      :  10.00[%]",
                " DRAIN : Out   15[bar] to :   85[bar]", " HELIOX: Add    1[bar] to :   86[bar]",
                " Intermediate O2 contents :  10.00[%]", " NITROX: Add  114[bar] to :  200[bar]",
                " Final O2 contents        :  22.59[%]"}));
  // The share of the final gas that stayed in the cylinder: 85 of 200.
  EXPECT_NEAR(fill.initialShare, 85.0 / 200, 1e-12);
  EXPECT_GE(fill.helioxShare, 0);
  // 200 bar of air to 150 bar without helium: keep 3/4, add nothing.
  const BlendFillResult lower =
      PlanBlendFill(Fill(gas::kAir, 200, 150, 0, kIdealGas, {0.0, 1.0, 0.32, 0.68}), 100);
  EXPECT_EQ(lower.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_NEAR(lower.initial.pressureKpa, 15000, 1e-9);
  EXPECT_NEAR(lower.finalMix.fO2, 0.209, 1e-12);
}

TEST(BlendDrainTest, RealGasDrainsToTheLastWholeBarWhoseHeliumTheGoalHolds) {
  // The drained cylinder must hold no more helium than the final mix at 200 bar, and one bar
  // more would: checked from the amounts at those pressures.
  const GasComposition initial{0.10, 0.70, 0.20};
  const BlendFillResult fill = PlanBlendFill(Fill(initial, 100, 200, 0.30, kRealGas), 100);
  ASSERT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst);
  const double goalHelium =
      0.30 * gas::MixMolarDensity(20000, gas::FillTemperature, fill.finalMix, kRealGas);
  const auto heliumAt = [&](double kpa) {
    return initial.fHe * gas::MixMolarDensity(kpa, gas::FillTemperature, initial, kRealGas);
  };
  EXPECT_EQ(std::fmod(fill.initial.pressureKpa, 100), 0);
  EXPECT_LE(heliumAt(fill.initial.pressureKpa), goalHelium * (1 + 1e-9));
  EXPECT_GT(heliumAt(fill.initial.pressureKpa + 100), goalHelium);
  EXPECT_NEAR(fill.finalMix.fHe, 0.30, 1e-9);
}

TEST(BlendDrainTest, MoreHeliumThanTheHelioxGivesCannotBeMade) {
  // 95 % helium from a 90 % heliox needs 211 bar of it for 200 bar: from any start.
  for (gas::GasModel model : {kIdealGas, kRealGas}) {
    const BlendFillResult fill = PlanBlendFill(Fill({0.21, 0, 0.79}, 50, 200, 0.95, model), 100);
    EXPECT_EQ(fill.outcome, gas::FillOutcome::kCannotBeMade);
    const shell::Lines lines = FillLines(fill, shell::Settings{}, HelioxNitroxFamily());
    EXPECT_EQ(lines.back(), " Cannot be made from these gases");
    EXPECT_EQ(lines.size(), 3u);
  }
}

TEST(BlendDrainTest, AnEmptyCylinderWithoutHeliumInTheGoalIsNitroxAlone) {
  // The heliox adds nothing to nothing: no division of 0 by 0; its own 10 % oxygen stands as
  // the contents between the steps, and the nitrox fills the cylinder.
  for (gas::GasModel model : {kIdealGas, kRealGas}) {
    const BlendFillResult fill = PlanBlendFill(Fill({}, 0, 200, 0, model), 100);
    EXPECT_EQ(fill.outcome, gas::FillOutcome::kPlainFill);
    EXPECT_EQ(fill.intermediatePressureKpa, 0);
    EXPECT_NEAR(fill.finalMix.fO2, 0.32, 1e-9);
    const shell::Lines lines = FillLines(fill, shell::Settings{}, HelioxNitroxFamily());
    EXPECT_EQ(lines[2], " HELIOX: Add    0[bar] to :    0[bar]");
    EXPECT_EQ(lines[3], " Intermediate O2 contents :  10.00[%]");
  }
}

TEST(BlendDrainTest, APossibleBlendThatNeedsADrainSaysSoInPlaceOfItsShares) {
  // 150 bar of 10/70 holds 105 bar of helium: 30 % of 200 bar is less, 60 % is more.
  PossibleBlendInputs in;
  in.initial = InitialContentsAt(15000, {0.10, 0.70, 0.20}, kIdealGas);
  in.gases = kHeliox10Nitrox32;
  in.goalPressureKpa = 20000;
  in.gasModel = kIdealGas;
  in.goal = PossibleGoal::kTargetHelium;
  const shell::Settings metric{.model = kIdealGas};
  in.target = 0.30;
  const shell::Lines tooMuch = PossibleBlendLines(
      FindPossibleBlend(in, HelioxNitroxFamily().formulas), metric, HelioxNitroxFamily());
  EXPECT_EQ(tooMuch[tooMuch.size() - 3], " Needs a drain first: see the fill");
  EXPECT_EQ(tooMuch.back(), " Continue (1), Change input (2) : ");
  in.target = 0.60;
  const shell::Lines enough = PossibleBlendLines(
      FindPossibleBlend(in, HelioxNitroxFamily().formulas), metric, HelioxNitroxFamily());
  // 150 of the 200 bar stay in the cylinder: its share line, then the two gases'.
  EXPECT_EQ(enough[enough.size() - 5], " 75.0 [%] GAS (10.0 / 70.0 / 20.0 )");
}

}  // namespace
}  // namespace korval::blending
