// The Nitrox fill a blender can carry out: a drain first where oxygen or air would have to be
// added in a negative amount, or no plan at all where no start reaches the goal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/nitrox/nitrox.h"
#include "calculators/nitrox/nitrox_fill.h"
#include "gas/compressibility.h"
#include "gas/mix_pressure.h"

namespace korval::nitrox {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;

// Pressures in the user's unit: `unitBar` bar per unit (1, or 0.069 for psi).
NitroxFillInputs Fill(double initialO2Percent, double initialUnits, double goalO2Percent,
                      double goalUnits, double unitBar = 1.0) {
  NitroxFillInputs in;
  if (initialUnits > 0) {
    in.bottle = gas::Bottle::kHoldsGas;
    in.initialO2Fraction = initialO2Percent / 100;
    in.initialN2Fraction = (100 - initialO2Percent) / 100;
    in.initialPressureKpa = initialUnits * unitBar * 100;
  }
  in.goalO2Fraction = goalO2Percent / 100;
  in.goalN2Fraction = 1 - in.goalO2Fraction;
  in.goalPressureKpa = goalUnits * unitBar * 100;
  return in;
}

TEST(NitroxDrainTest, TheDrainedPressureAndTheStepsFromIt) {
  // Ideal gas: amounts are pressures. 200 bar of EAN32 holds 64 bar of oxygen and 136 of
  // nitrogen; 200 bar of EAN50 needs 100 of each. Air must not add nitrogen below zero, so at
  // most 100/136 of the gas may stay: 147.06 bar, drained to 147. From 147 bar (47.04 O2,
  // 99.96 N2) air brings the 0.04 bar of nitrogen missing and 0.0106 of oxygen, so oxygen
  // adds 100 - 47.04 - 0.0106 = 52.9494 to 199.9494 bar (50.007 % oxygen).
  // A goal pressure below the present one: 200 bar of EAN32 to 150 bar of EAN32 keeps 3/4.
  // Imperial: 3000 psi of EAN32 to 3000 psi of EAN50 keeps 2205.88 psi, drained to 2205;
  // oxygen adds 1500 - 705.6 - 0.26422 x 0.6 = 794.24 psi, to 2999.24.
  struct Case {
    const char* name;
    NitroxFillInputs inputs;
    double unitBar;
    double drainedUnits, oxygenToUnits, oxygenStageO2;
  } cases[] = {
      {"too much nitrogen: EAN32 to EAN50", Fill(32, 200, 50, 200), 1.0, 147, 199.9494,
       (47.04 + 52.9494) / 199.9494},
      {"a goal pressure below the present one", Fill(32, 200, 32, 150), 1.0, 150, 150, 0.32},
      {"imperial: psi rounded down", Fill(32, 3000, 50, 3000, 0.069), 0.069, 2205, 2999.2415,
       (705.6 + 794.2415) / 2999.2415},
  };
  for (const Case& c : cases) {
    const NitroxFillResult fill = PlanNitroxFill(c.inputs, 0, kIdealGas, 100 * c.unitBar);
    ASSERT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst) << "case " << c.name;
    EXPECT_NEAR(fill.startPressureKpa, c.drainedUnits * c.unitBar * 100, 1e-9) << "case " << c.name;
    EXPECT_NEAR(fill.oxygenStagePressureKpa / (c.unitBar * 100), c.oxygenToUnits, 1e-3)
        << "case " << c.name;
    EXPECT_NEAR(fill.oxygenStageO2Fraction, c.oxygenStageO2, 1e-6) << "case " << c.name;
    EXPECT_NEAR(fill.airStagePressureKpa, c.inputs.goalPressureKpa, 1e-6) << "case " << c.name;
    EXPECT_NEAR(fill.mixed.fO2, c.inputs.goalO2Fraction, 1e-9) << "case " << c.name;
    // The cylinder as typed is what the report's initial lines give.
    EXPECT_EQ(fill.inputs.initialPressureKpa, c.inputs.initialPressureKpa) << "case " << c.name;
  }
}

TEST(NitroxDrainTest, TheLinesStartWithTheDrain) {
  const shell::Settings metric{.model = kIdealGas};
  const NitroxFillResult fill = PlanNitroxFill(Fill(32, 200, 50, 200), 0, kIdealGas, 100);
  EXPECT_EQ(NitroxFillLines(fill, metric, shell::FigureLayout::kScreen),
            (shell::Lines{
                " DRAIN : Out   53[bar] to :  147[bar]", " OXYGEN: Add   53[bar] to :  200[bar]",
                " Intermediate O2 contents :  50.01[%]", " AIR   : Add    0[bar] to :  200[bar]",
                " Final O2 contents        :  50.00[%]"}));
  const shell::Lines report = NitroxFillLines(fill, metric, shell::FigureLayout::kReport);
  EXPECT_EQ(report.front(), " DRAIN  : Out   53 [bar] to :  147 [bar]");
  EXPECT_EQ(report[1], " OXYGEN : Add   53 [bar] to :  200 [bar]");
}

TEST(NitroxDrainTest, RealGasDrainsToTheAmountTheBalancesAllow) {
  // Worked from the amounts: the air may add no negative nitrogen, so the cylinder keeps
  // 0.50 x n(goal) / (0.68 x n(initial)) of its gas (the oxygen stage's bound lies above it
  // for a goal richer than the cylinder), at the pressure that amount of EAN32 stands at.
  const gas::GasComposition ean32{0.32, 0.0, 0.68};
  const gas::GasComposition ean50{0.50, 0.0, 0.50};
  const double nInitial = gas::MixMolarDensity(20000, gas::FillTemperature, ean32, kRealGas);
  const double nGoal = gas::MixMolarDensity(20000, gas::FillTemperature, ean50, kRealGas);
  const double kept = 0.50 * nGoal / (0.68 * nInitial);
  const double keptKpa =
      gas::SolveMixPressure(kept * nInitial, ean32, gas::FillTemperature, kRealGas).PressureKpa;
  const NitroxFillResult fill = PlanNitroxFill(Fill(32, 200, 50, 200), 0, kRealGas, 100);
  ASSERT_EQ(fill.outcome, gas::FillOutcome::kDrainFirst);
  EXPECT_EQ(fill.startPressureKpa, std::floor(keptKpa / 100) * 100);
  EXPECT_NEAR(fill.mixed.fO2, 0.50, 1e-6);
  EXPECT_GE(fill.oxygenStagePressureKpa, fill.startPressureKpa);
  EXPECT_LE(fill.oxygenStagePressureKpa, fill.airStagePressureKpa);
}

TEST(NitroxDrainTest, AGoalThatNoStartReachesHasNoSteps) {
  // Oxygen and air give no nitrox leaner than air from an empty cylinder, and a cylinder of
  // air can only be drained, which keeps it air.
  const shell::Settings metric{};
  for (const NitroxFillInputs& in : {Fill(0, 0, 18, 200), Fill(20.9, 100, 18, 200)}) {
    const NitroxFillResult fill = PlanNitroxFill(in, 0, kRealGas, 100);
    EXPECT_EQ(fill.outcome, gas::FillOutcome::kCannotBeMade);
    EXPECT_EQ(NitroxFillLines(fill, metric, shell::FigureLayout::kScreen),
              (shell::Lines{" Cannot be made from these gases"}));
  }
}

TEST(NitroxDrainTest, FillsThatAddGasAreAsTheyWere) {
  // Leaner than air is still made from a cylinder whose own gas is leaner: 100 bar of 10 %
  // oxygen to 200 bar of 20 % adds 70 bar of nitrogen by air and 11.5 bar of oxygen.
  // And air's own oxygen from an empty cylinder is a plain fill of air alone.
  struct Case {
    const char* name;
    NitroxFillInputs inputs;
  } cases[] = {
      {"empty to 32 %", Fill(0, 0, 32, 200)},
      {"hypoxic start to 20 %", Fill(10, 100, 20, 200)},
      {"air's own oxygen from empty", Fill(0, 0, 20.9, 200)},
  };
  for (const Case& c : cases) {
    for (gas::GasModel model : {kIdealGas, kRealGas}) {
      const NitroxFillResult planned = PlanNitroxFill(c.inputs, 30, model, 100);
      EXPECT_EQ(planned.outcome, gas::FillOutcome::kPlainFill) << "case " << c.name;
      EXPECT_EQ(planned.startPressureKpa, c.inputs.initialPressureKpa) << "case " << c.name;
      EXPECT_NEAR(planned.airStagePressureKpa, c.inputs.goalPressureKpa, 1) << "case " << c.name;
      EXPECT_NEAR(planned.mixed.fO2, c.inputs.goalO2Fraction, 1e-6) << "case " << c.name;
    }
  }
  // Ideal gas by hand for the hypoxic start: oxygen to 100 + 11.5046 bar.
  const NitroxFillResult hypoxic = PlanNitroxFill(Fill(10, 100, 20, 200), 0, kIdealGas, 100);
  EXPECT_NEAR(hypoxic.oxygenStagePressureKpa, (100 + 40 - 10 - (0.209 / 0.791) * 70) * 100, 1e-6);
}

}  // namespace
}  // namespace korval::nitrox
