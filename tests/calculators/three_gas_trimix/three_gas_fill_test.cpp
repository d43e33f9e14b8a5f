/*
 * Checks three-step gas fills by comparing the pressure and contents after each step with amounts
 * worked out by hand. Small builders make the inputs, a planner function chooses the source gases,
 * and the fill comes back as three steps with the mix held after each. The ideal-gas cases pin
 * down exact figures, because pressure there is proportional to amount; the real-gas cases check
 * that the last step still lands on the goal pressure. CalculateThreeGasFill hands back negative
 * steps as they are, while PlanThreeGasFill also reports an outcome.
 */
#include "calculators/three_gas_trimix/three_gas_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"

namespace korval::three_gas {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr double r = 0.209 / 0.791;  // oxygen that air brings per mol of nitrogen

// An empty bottle to 21 % oxygen and 35 % helium at 200 bar: the goal of every case below.
ThreeGasFillInputs EmptyToTrimix2135() {
  // The starting side keeps its defaults, which stand for an empty cylinder. A case that starts
  // with gas must set bottle, initial and initialPressureKpa together.
  ThreeGasFillInputs in;
  // Nitrogen is taken as the remainder, so the three fractions add up to one.
  in.goal = {0.21, 0.35, (1 - 0.21) - 0.35};
  in.goalPressureKpa = 20000;
  return in;
}

// Only 2 selects oxygen first; any other sequence gives helium first. The source gases are
// fractions, not percentages: 32 % nitrox is 0.32.
ThreeGasFillInputs With(int sequence, double helioxO2, double nitroxO2) {
  ThreeGasFillInputs in = EmptyToTrimix2135();
  in.order = sequence == 2 ? FillOrder::kOxygenFirst : FillOrder::kHeliumFirst;
  in.helioxO2Fraction = helioxO2;
  in.nitroxO2Fraction = nitroxO2;
  return in;
}

// The last gas is sized by the missing nitrogen, and the oxygen step makes up what that gas does
// not bring. With air, 88 bar of nitrogen comes with 88 x r = 23.25 bar of oxygen, so oxygen adds
// 42 - 23.25 = 18.75 bar on top of 70 bar of helium. Air then starts at 88.75 bar, where the mix
// holds 18.75 / 88.75 = 21.1 % oxygen.
TEST(ThreeGasFillTest, IdealGasStepsToTheGoal) {
  // In the ideal model a step's pressure is its amount in bar-equivalents of the goal:
  // 200 bar x (helium + oxygen + nitrogen held after the step, as fractions of the goal).
  struct Case {
    const char* name;
    FillPlanner planner;
    ThreeGasFillInputs inputs;
    std::array<StepGas, 3> gases;
    // Running cylinder pressure after each step, not the amount added. For nitrox 32 the last step
    // is 88 / 0.68 = 129.41 bar, so it must start at 200 - 129.41 = 70.59 bar.
    std::array<double, 3> pressuresBar;
    // Oxygen fraction after the first and second steps; the third is compared with the goal
    // instead. Heliox does not change the second figure, because the nitrox amount depends on
    // nitrogen alone: with heliox 16 the first step reaches 83.33 bar and the oxygen step goes
    // back down to 70.59.
    std::array<double, 2> intermediateO2;
  } cases[] = {
      {"helium, oxygen, air",
       &HeliumOxygenAirPlan,
       With(1, 0, 0),
       {StepGas::kHelium, StepGas::kOxygen, StepGas::kAir},
       {70, 200 * (0.35 + 0.21 - 0.44 * r), 200},
       {0.0, (0.21 - 0.44 * r) / (0.35 + 0.21 - 0.44 * r)}},
      {"oxygen, helium, air",
       &HeliumOxygenAirPlan,
       With(2, 0, 0),
       {StepGas::kOxygen, StepGas::kHelium, StepGas::kAir},
       {200 * (0.21 - 0.44 * r), 200 * (0.35 + 0.21 - 0.44 * r), 200},
       {1.0, (0.21 - 0.44 * r) / (0.35 + 0.21 - 0.44 * r)}},
      {"nitrox 32",
       &HeliumOxygenNitroxPlan,
       With(1, 0, 0.32),
       {StepGas::kHelium, StepGas::kOxygen, StepGas::kNitrox},
       {70, 70.588235294, 200},
       {0.0, 0.0083333333}},
      // The nitrox brings more oxygen than the goal holds: a negative oxygen step.
      {"nitrox 40",
       &HeliumOxygenNitroxPlan,
       With(1, 0, 0.40),
       {StepGas::kHelium, StepGas::kOxygen, StepGas::kNitrox},
       {70, 53.333333333, 200},
       {0.0, -0.3125}},
      {"nitrox 20.9 is air",
       &HeliumOxygenNitroxPlan,
       With(1, 0, 0.209),
       {StepGas::kHelium, StepGas::kOxygen, StepGas::kNitrox},
       {70, 200 * (0.35 + 0.21 - 0.44 * r), 200},
       {0.0, (0.21 - 0.44 * r) / (0.35 + 0.21 - 0.44 * r)}},
      {"heliox 16, nitrox 32",
       &HelioxOxygenNitroxPlan,
       With(1, 0.16, 0.32),
       {StepGas::kHeliox, StepGas::kOxygen, StepGas::kNitrox},
       {200 * 0.35 / 0.84, 70.588235294, 200},
       {0.16, 0.0083333333}},
      {"heliox 10, nitrox 32",
       &HelioxOxygenNitroxPlan,
       With(1, 0.10, 0.32),
       {StepGas::kHeliox, StepGas::kOxygen, StepGas::kNitrox},
       {200 * 0.35 / 0.9, 70.588235294, 200},
       {0.10, 0.0083333333}},
      {"heliox 0 is helium",
       &HelioxOxygenNitroxPlan,
       With(1, 0.0, 0.32),
       {StepGas::kHeliox, StepGas::kOxygen, StepGas::kNitrox},
       {70, 70.588235294, 200},
       {0.0, 0.0083333333}},
  };
  for (const Case& c : cases) {
    // Calculated, not planned: the table includes negative oxygen steps, whose raw figures are
    // wanted here rather than a drain or a refusal.
    const ThreeGasFill fill =
        CalculateThreeGasFill(c.inputs, c.planner, 0.0, false, 0.0, kIdealGas);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(fill.steps[i].gas, c.gases[i]) << "case " << c.name << " step " << i;
      EXPECT_NEAR(fill.steps[i].pressureKpa / 100, c.pressuresBar[i], 1e-6)
          << "case " << c.name << " step " << i;
    }
    EXPECT_NEAR(fill.steps[0].contents.fO2, c.intermediateO2[0], 1e-9) << "case " << c.name;
    EXPECT_NEAR(fill.steps[1].contents.fO2, c.intermediateO2[1], 1e-9) << "case " << c.name;
    // After the last step the bottle holds the goal.
    EXPECT_NEAR(fill.Final().fO2, 0.21, 1e-12) << "case " << c.name;
    // Holds for the negative steps too, since the signed amounts still add up to the goal.
    EXPECT_NEAR(fill.Final().fHe, 0.35, 1e-12) << "case " << c.name;
    EXPECT_NEAR(fill.Final().fN2, 0.44, 1e-12) << "case " << c.name;
  }
}

// Compares both gas models on the same inputs, because a real-gas pressure has no simple closed
// form to test against. The ideal result serves as a rough reference for the contents and as proof
// that the real model changes the pressures.
TEST(ThreeGasFillTest, RealGasLandsOnTheGoalPressure) {
  // One set of inputs serves all three planners below, so it carries both a heliox and a nitrox
  // fraction. The bottle already holds nitrogen and oxygen, which reduces what the steps have to
  // add.
  ThreeGasFillInputs fromAir = With(1, 0.16, 0.32);
  fromAir.bottle = gas::Bottle::kHoldsGas;
  fromAir.initial = {0.209, 0.0, 0.791};
  fromAir.initialPressureKpa = 5000;
  fromAir.goalPressureKpa = 23200;
  struct Case {
    const char* name;
    FillPlanner planner;
    ThreeGasFillInputs inputs;
  } cases[] = {
      {"empty, helium first", &HeliumOxygenAirPlan, With(1, 0, 0)},
      {"empty, oxygen first", &HeliumOxygenAirPlan, With(2, 0, 0)},
      {"50 bar of air, helium first", &HeliumOxygenAirPlan, fromAir},
      {"50 bar of air, nitrox", &HeliumOxygenNitroxPlan, fromAir},
      {"50 bar of air, heliox and nitrox", &HelioxOxygenNitroxPlan, fromAir},
  };
  for (const Case& c : cases) {
    const ThreeGasFill ideal = CalculateThreeGasFill(c.inputs, c.planner, 0, false, 0, kIdealGas);
    const ThreeGasFill real = CalculateThreeGasFill(c.inputs, c.planner, 0, false, 0, kRealGas);
    EXPECT_NEAR(real.steps[2].pressureKpa, c.inputs.goalPressureKpa, 0.001) << "case " << c.name;
    // The same amounts, so the same contents; the pressures on the way differ by the
    // compressibility of each step's mix.
    EXPECT_NEAR(real.steps[1].contents.fO2, ideal.steps[1].contents.fO2, 0.05) << "case " << c.name;
    // A gap of more than 10 kPa (0.1 bar) after the first step shows that the model argument
    // really reaches the calculation.
    EXPECT_GT(std::abs(real.steps[0].pressureKpa - ideal.steps[0].pressureKpa), 10)
        << "case " << c.name;
  }
}

// At 50 m the expected ambient pressure is 6 bar, so oxygen is at 6 x 0.21 = 1.26 bar. The
// narcotic depth counts oxygen along with nitrogen: 60 x 0.65 - 10 = 29 m.
TEST(ThreeGasFillTest, ResultAtDepthIsTheFinalMixAtTheFillDepth) {
  const ThreeGasFill fill =
      CalculateThreeGasFill(With(1, 0, 0), &HeliumOxygenAirPlan, 50, true, 1.0, kIdealGas);
  EXPECT_NEAR(fill.atDepth.pO2Bar, 6 * 0.21, 1e-9);
  EXPECT_NEAR(fill.atDepth.nadMetres, 60 * (0.21 + 0.44) - 10, 1e-9);
  EXPECT_TRUE(fill.atDive);
  EXPECT_EQ(fill.depthMetres, 50);
}

TEST(ThreeGasFillTest, AStepThatAddsNothingToAnEmptyCylinderIsAPlainFill) {
  // EAN50 at 200 bar from helium, oxygen and 32 % nitrox: no helium, then oxygen to
  // 200 x (0.50 - 0.32 x 0.50 / 0.68) = 52.94 bar, then 147.06 bar of nitrox.
  // 32 % nitrox the same way with helium, oxygen and air: oxygen to 27.3 bar.
  struct Case {
    const char* name;
    FillPlanner planner;
    ThreeGasFillInputs inputs;
    // Pressure after the second step. It equals the oxygen added, because the helium step before
    // it leaves the cylinder at 0.
    double oxygenToBar;
  } cases[] = {
      {"EAN50 from helium, oxygen and nitrox", &HeliumOxygenNitroxPlan,
       [] {
         ThreeGasFillInputs in = With(1, 0, 0.32);
         in.goal = {0.50, 0.0, 0.50};
         return in;
       }(),
       200 * (0.50 - 0.32 * 0.50 / 0.68)},
      {"EAN32 from helium, oxygen and air", &HeliumOxygenAirPlan,
       [] {
         ThreeGasFillInputs in = With(1, 0, 0);
         in.goal = {0.32, 0.0, 0.68};
         return in;
       }(),
       200 * (0.32 - 0.209 * 0.68 / 0.791)},
  };
  for (const Case& c : cases) {
    for (gas::GasModel model : {kIdealGas, kRealGas}) {
      const ThreeGasFill fill = PlanThreeGasFill(c.inputs, c.planner, 0, false, 0, model, 100);
      EXPECT_EQ(fill.outcome, gas::FillOutcome::kPlainFill) << "case " << c.name;
      EXPECT_EQ(fill.steps[0].pressureKpa, 0) << "case " << c.name;
      // An empty cylinder has no total to divide by, so its oxygen fraction must come out as 0; a
      // NaN would fail this comparison.
      EXPECT_EQ(fill.steps[0].contents.fO2, 0) << "case " << c.name;
      EXPECT_NEAR(fill.steps[2].pressureKpa, 20000, 1) << "case " << c.name;
      // The formula in the table takes pressure as proportional to amount, so it holds for the
      // ideal model only.
      if (model == kIdealGas) {
        EXPECT_NEAR(fill.steps[1].pressureKpa, c.oxygenToBar * 100, 1e-6) << "case " << c.name;
      }
    }
  }
}

// Pure oxygen as nitrox has no nitrogen, and as heliox no helium, so sizing that step would divide
// by 1 - 1.0 = 0. The fault must be raised instead of an infinite or NaN pressure reaching the
// steps.
TEST(ThreeGasFillTest, WhatCannotBeComputedIsACalcError) {
  struct Case {
    const char* name;
    FillPlanner planner;
    ThreeGasFillInputs inputs;
    gas::GasModel gasModel;
  } cases[] = {
      {"nitrox of 100 % oxygen", &HeliumOxygenNitroxPlan, With(1, 0, 1.0), kIdealGas},
      {"heliox of 100 % oxygen", &HelioxOxygenNitroxPlan, With(1, 1.0, 0.32), kIdealGas},
      {"goal pressure 0 in the real-gas model", &HeliumOxygenAirPlan,
       [] {
         ThreeGasFillInputs in = With(1, 0, 0);
         in.goalPressureKpa = 0;
         return in;
       }(),
       kRealGas},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::FaultOf(
                  [&] { CalculateThreeGasFill(c.inputs, c.planner, 0, false, 0, c.gasModel); }),
              gas::CalcFault::kDivisionByZero)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::three_gas
