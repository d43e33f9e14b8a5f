#include "calculators/any_gas/any_gas_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/mix_pressure.h"
#include "support/calc_fault.h"

namespace korval::any_gas {
namespace {

using gas::GasComposition;
constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr double T = gas::FillTemperature;

GasComposition Mix(double fO2, double fHe) { return {fO2, fHe, (1 - fO2) - fHe}; }
const GasComposition kOxygen = Mix(1, 0);
const GasComposition kHelium = Mix(0, 1);
const GasComposition kAir = gas::kAir;
const GasComposition kNitrox32 = Mix(0.32, 0);
const GasComposition kNitrox50 = Mix(0.50, 0);
const GasComposition kTrimix2135 = Mix(0.21, 0.35);

AnyGasInputs Inputs(double initialBar, GasComposition initial, double goalBar, GasComposition goal,
                    const std::vector<GasComposition>& gases, gas::GasModel model = kIdealGas) {
  AnyGasInputs in;
  in.initialPressureKpa = initialBar * 100;
  in.initial = initial;
  in.goalPressureKpa = goalBar * 100;
  in.goal = goal;
  for (const GasComposition& mix : gases) in.sources.push_back({mix, std::nullopt});
  in.model = model;
  return in;
}

// The bank of a blender's day: 32 % nitrox, 21/35 trimix and helium, in that order.
AnyGasInputs FromTheBank(GasComposition goal) {
  return Inputs(0, {}, 200, goal, {kNitrox32, kTrimix2135, kHelium});
}

// 200 bar of EAN32 to 200 bar of EAN50, oxygen first, then air.
AnyGasInputs Nitrox32To50(gas::GasModel model = kIdealGas) {
  return Inputs(200, kNitrox32, 200, kNitrox50, {kOxygen, kAir}, model);
}

TEST(AnyGasFillTest, IdealGasStepsByHand) {
  // In Ideal Gas at one temperature an amount is its pressure: the working is in bar.
  struct Case {
    const char* name;
    AnyGasInputs inputs;
    FillOutcome outcome;
    double drainedBar;
    std::vector<double> pressuresBar, o2, he;
  } cases[] = {
      // O2 0.32 a + 0.21 b = 36, N2 0.68 a + 0.44 b = 76 (determinant -0.002): a = 60,
      // b = 80; helium c = 88 - 0.35 b = 60. After the trimix: O2 19.2 + 16.8 = 36 of 140 bar,
      // He 28 of 140.
      {"bank gases to 18/44",
       FromTheBank(Mix(0.18, 0.44)),
       FillOutcome::kPlainFill,
       0,
       {60, 140, 200},
       {0.32, 36.0 / 140, 0.18},
       {0, 28.0 / 140, 0.44}},
      // Oxygen and nitrogen come from the nitrox (0.32 : 0.68 = 0.471) and the trimix
      // (0.21 : 0.44 = 0.477) alone; 18/45 needs 0.18 : 0.37 = 0.486.
      {"bank gases cannot make 18/45",
       FromTheBank(Mix(0.18, 0.45)),
       FillOutcome::kCannotBeMade,
       0,
       {},
       {},
       {}},
      // Air brings the missing nitrogen, (100 - 136 k) / 0.791 >= 0 up to k 100 / 136:
      // 147.06 bar, drained to 147. From 147 bar (O2 47.04, N2 99.96): air 0.04 / 0.791 =
      // 0.0505689, oxygen 100 - 47.04 - 0.209 x 0.0505689 = 52.9494311 to 199.9494311 bar
      // holding 99.9894311 bar of oxygen.
      {"EAN32 to EAN50 drains first",
       Nitrox32To50(),
       FillOutcome::kDrainFirst,
       147,
       {199.9494311, 200},
       {99.9894311 / 199.9494311, 0.5},
       {0, 0}},
      // Air must keep k 200 <= 150; the oxygen step adds nothing at any k.
      {"a goal below the cylinder's pressure",
       Inputs(200, kAir, 150, kAir, {kOxygen, kAir}),
       FillOutcome::kDrainFirst,
       150,
       {150, 150},
       {0.209, 0.209},
       {0, 0}},
      // No nitrogen in the goal: air (0 - 0.2 x 50 k) / 0.791 >= 0 only at k = 0, so the
      // cylinder is emptied; helium 180, oxygen 20, air 0.
      {"too much nitrogen kept: emptied",
       Inputs(50, Mix(0.10, 0.70), 200, Mix(0.10, 0.90), {kHelium, kOxygen, kAir}),
       FillOutcome::kDrainFirst,
       0,
       {180, 200, 200},
       {0, 0.10, 0.10},
       {1, 0.90, 0.90}},
      // Oxygen 0.209 x 200 - 0.209 (200 - 100) - 0.209 x 100: nothing, a plain fill.
      {"a goal of air's own oxygen",
       Inputs(100, kAir, 200, kAir, {kOxygen, kAir}),
       FillOutcome::kPlainFill,
       100,
       {100, 200},
       {0.209, 0.209},
       {0, 0}},
      // Every gas given has at least 20.9 % oxygen.
      {"a nitrox leaner than air",
       Inputs(100, kNitrox32, 200, Mix(0.18, 0), {kOxygen, kAir}),
       FillOutcome::kCannotBeMade,
       0,
       {},
       {},
       {}},
      // Two gases: air 36 / 0.209 = 172.2488 brings the oxygen, helium the rest, 27.7512;
      // the 30 % helium asked for cannot be had: 27.7512 / 200 = 13.88 %.
      {"helium and air to 18 % oxygen",
       Inputs(0, {}, 200, Mix(0.18, 0.30), {kHelium, kAir}),
       FillOutcome::kPlainFill,
       0,
       {200 - 36 / 0.209, 200},
       {0, 0.18},
       {1, (200 - 36 / 0.209) / 200}},
      // Helium adds nothing to the empty cylinder (which then holds, as it were, helium);
      // nitrox 100 / 0.68 = 147.0588 brings the nitrogen, oxygen 100 - 0.32 x 147.0588 =
      // 52.9412.
      {"an empty start whose first step adds nothing",
       Inputs(0, {}, 200, kNitrox50, {kHelium, kOxygen, kNitrox32}),
       FillOutcome::kPlainFill,
       0,
       {0, 100 - 32 / 0.68, 200},
       {0, 1, 0.5},
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const AnyGasFill fill = CalculateAnyGasFill(c.inputs);
    ASSERT_EQ(fill.outcome, c.outcome) << "case " << c.name;
    if (c.outcome == FillOutcome::kCannotBeMade) {
      EXPECT_TRUE(fill.steps.empty()) << "case " << c.name;
      continue;
    }
    EXPECT_NEAR(fill.drainedPressureKpa, c.drainedBar * 100, 1e-9) << "case " << c.name;
    ASSERT_EQ(fill.steps.size(), c.pressuresBar.size()) << "case " << c.name;
    for (size_t i = 0; i < fill.steps.size(); ++i) {
      const FillStep& step = fill.steps[i];
      EXPECT_GE(step.addedAmount, 0) << "case " << c.name << " step " << i;
      EXPECT_NEAR(step.pressureKpa / 100, c.pressuresBar[i], 1e-6)
          << "case " << c.name << " step " << i;
      EXPECT_NEAR(step.contents.fO2, c.o2[i], 1e-9) << "case " << c.name << " step " << i;
      EXPECT_NEAR(step.contents.fHe, c.he[i], 1e-9) << "case " << c.name << " step " << i;
      EXPECT_FALSE(step.freeGasLitres) << "case " << c.name << " step " << i;
    }
    EXPECT_EQ(fill.finalContents.fO2, fill.steps.back().contents.fO2) << "case " << c.name;
    EXPECT_EQ(fill.heliumFromTwoGases.has_value(), c.inputs.sources.size() == 2)
        << "case " << c.name;
    if (fill.heliumFromTwoGases) {
      EXPECT_NEAR(*fill.heliumFromTwoGases, c.he.back(), 1e-9) << "case " << c.name;
    }
    EXPECT_FALSE(fill.freeGasLitres || fill.cost) << "case " << c.name;
  }
}

TEST(AnyGasFillTest, GasesThatDoNotSpanTheGoalCannotMakeIt) {
  struct Case {
    const char* name;
    std::vector<GasComposition> gases;
    GasComposition goal;
  } cases[] = {
      {"two of one mix", {kAir, kAir}, kNitrox32},
      {"oxygen, air and a nitrox have no helium", {kOxygen, kAir, kNitrox32}, kNitrox50},
      {"helium twice", {kHelium, kHelium, kAir}, kTrimix2135},
      {"nitrox twice", {kNitrox32, kHelium, kNitrox32}, kTrimix2135},
  };
  for (const Case& c : cases) {
    for (double initialBar : {0.0, 50.0}) {
      const AnyGasFill fill =
          CalculateAnyGasFill(Inputs(initialBar, kAir, 200, c.goal, c.gases, kRealGas));
      EXPECT_EQ(fill.outcome, FillOutcome::kCannotBeMade) << "case " << c.name << " " << initialBar;
      EXPECT_TRUE(fill.steps.empty()) << "case " << c.name << " " << initialBar;
    }
  }
}

TEST(AnyGasFillTest, StepsAreReadAtTheFillTemperature) {
  // In Ideal Gas the goal amount is P / (R T_use) and a step's gauge reading n R T_fill:
  // every step by T_fill / T_use, and equal temperatures change nothing.
  struct Case {
    const char* name;
    AnyGasInputs inputs;
  } cases[] = {{"bank gases to 18/44", FromTheBank(Mix(0.18, 0.44))},
               {"EAN32 to EAN50", Nitrox32To50()}};
  for (const Case& c : cases) {
    const AnyGasFill plain = CalculateAnyGasFill(c.inputs);
    AnyGasInputs warm = c.inputs;
    warm.useTemperatureK = 313.15;
    warm.fillTemperatureK = 313.15;
    AnyGasInputs corrected = c.inputs;
    corrected.useTemperatureK = 293.15;   // 20 C
    corrected.fillTemperatureK = 313.15;  // 40 C
    const AnyGasFill equal = CalculateAnyGasFill(warm);
    const AnyGasFill hot = CalculateAnyGasFill(corrected);
    ASSERT_EQ(equal.steps.size(), plain.steps.size()) << "case " << c.name;
    ASSERT_EQ(hot.steps.size(), plain.steps.size()) << "case " << c.name;
    // The cylinder is read at the temperature of use: the same 147 bar to drain to.
    EXPECT_EQ(hot.drainedPressureKpa, plain.drainedPressureKpa) << "case " << c.name;
    for (size_t i = 0; i < plain.steps.size(); ++i) {
      const double p = plain.steps[i].pressureKpa;
      EXPECT_NEAR(equal.steps[i].pressureKpa, p, 1e-9 * p) << "case " << c.name << " step " << i;
      EXPECT_NEAR(hot.steps[i].pressureKpa, p * 313.15 / 293.15, 1e-9 * p)
          << "case " << c.name << " step " << i;
      EXPECT_NEAR(hot.steps[i].contents.fO2, plain.steps[i].contents.fO2, 1e-12)
          << "case " << c.name << " step " << i;
    }
  }
}

TEST(AnyGasFillTest, TheFirstStepStartsFromTheGaugeAtTheFillTemperature) {
  // Ideal gas: 100 bar of air read at the temperature of use, to 200 bar of EAN32 from oxygen
  // and air. The air brings the 56.9 bar of nitrogen missing with 15.034 of oxygen, so oxygen
  // adds 64 - 20.9 - 15.034 = 28.066 bar-at-use, to 128.066. At the fill temperature each
  // reading is T_fill / T_use of that: the cylinder starts at 100 x T_fill / T_use. Filled
  // warmer (40 C for 20 C) or cooler (5 C for 40 C), every step adds a positive amount.
  struct Case {
    const char* name;
    double useK, fillK;
  } cases[] = {{"filled warm", 293.15, 313.15}, {"filled cool", 313.15, 278.15}};
  for (const Case& c : cases) {
    AnyGasInputs in = Inputs(100, gas::kAir, 200, kNitrox32, {kOxygen, gas::kAir});
    in.useTemperatureK = c.useK;
    in.fillTemperatureK = c.fillK;
    const AnyGasFill fill = CalculateAnyGasFill(in);
    const double ratio = c.fillK / c.useK;
    ASSERT_EQ(fill.outcome, FillOutcome::kPlainFill) << "case " << c.name;
    EXPECT_EQ(fill.drainedPressureKpa, 10000) << "case " << c.name;  // as read before the fill
    EXPECT_NEAR(fill.startGaugeKpa, 10000 * ratio, 1e-6) << "case " << c.name;
    const double oxygenToBar = 100 + (64 - 20.9 - 56.9 * 0.209 / 0.791);  // 128.0657
    EXPECT_NEAR(fill.steps[0].pressureKpa, oxygenToBar * 100 * ratio, 1e-6) << "case " << c.name;
    EXPECT_NEAR(fill.steps[1].pressureKpa, 20000 * ratio, 1e-6) << "case " << c.name;
    EXPECT_GT(fill.steps[0].pressureKpa, fill.startGaugeKpa) << "case " << c.name;
  }
}

TEST(AnyGasFillTest, FreeGasAndCostByHand) {
  // 12 l: a step of P bar holds P x 100 / (R 293) kmol/m3 x 0.012 m3, which at 1 atm and
  // 15 C takes R 288.15 / 101.325 m3 per kmol: P x 1200 x 288.15 / (293 x 101.325) litres
  // (R cancels); 60 bar 698.82 l, 80 bar 931.76 l.
  const auto litres = [](double bar) { return bar * 1200 * 288.15 / (293 * 101.325); };
  AnyGasInputs in = FromTheBank(Mix(0.18, 0.44));
  in.waterVolumeCubicMetres = 0.012;
  in.sources[0].pricePerCubicMetre = 0.5;
  in.sources[1].pricePerCubicMetre = 4.0;
  in.sources[2].pricePerCubicMetre = 10.0;
  const AnyGasFill fill = CalculateAnyGasFill(in);
  ASSERT_EQ(fill.steps.size(), 3u);
  const double bars[] = {60, 80, 60};
  const double prices[] = {0.5, 4.0, 10.0};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(fill.steps[i].freeGasLitres && fill.steps[i].cost) << "step " << i;
    EXPECT_NEAR(*fill.steps[i].freeGasLitres, litres(bars[i]), 1e-9) << "step " << i;
    EXPECT_NEAR(*fill.steps[i].cost, litres(bars[i]) / 1000 * prices[i], 1e-12) << "step " << i;
  }
  ASSERT_TRUE(fill.freeGasLitres && fill.cost);
  EXPECT_NEAR(*fill.freeGasLitres, litres(200), 1e-9);
  // 0.69882 x 0.5 + 0.93176 x 4 + 0.69882 x 10 = 11.06
  EXPECT_NEAR(*fill.cost, (litres(60) * 10.5 + litres(80) * 4) / 1000, 1e-12);

  // Without the helium's price its cost and the total are unknown; the litres are not.
  in.sources[2].pricePerCubicMetre.reset();
  const AnyGasFill unpriced = CalculateAnyGasFill(in);
  EXPECT_FALSE(unpriced.steps[2].cost);
  EXPECT_FALSE(unpriced.cost);
  ASSERT_TRUE(unpriced.freeGasLitres);
  EXPECT_NEAR(*unpriced.freeGasLitres, litres(200), 1e-9);

  // A gas that adds nothing costs nothing, priced or not.
  AnyGasInputs noHelium = Inputs(0, {}, 200, kNitrox50, {kHelium, kOxygen, kNitrox32});
  noHelium.waterVolumeCubicMetres = 0.012;
  noHelium.sources[1].pricePerCubicMetre = 2.0;
  noHelium.sources[2].pricePerCubicMetre = 1.0;
  const AnyGasFill nitrox = CalculateAnyGasFill(noHelium);
  ASSERT_TRUE(nitrox.cost);
  EXPECT_EQ(*nitrox.steps[0].freeGasLitres, 0);
  // Oxygen 52.9412 bar, nitrox 147.0588 bar.
  EXPECT_NEAR(*nitrox.cost, (litres(100 - 32 / 0.68) * 2 + litres(100 / 0.68)) / 1000, 1e-12);
}

TEST(AnyGasFillTest, WaterVolumeFromTheRating) {
  // 80 cu ft at 3000 psi (20700 kPa): free 80 x 0.028316846592 m3 at 101.325 kPa and
  // 288.15 K, held at 20700 kPa and 293 K: 80 x 0.028316846592 x 101.325 x 293 /
  // (288.15 x 20700) = 0.0112754 m3 in Ideal Gas.
  const double ideal = WaterVolumeFromRating(80, 20700, kIdealGas);
  EXPECT_NEAR(ideal, 80 * 0.028316846592 * 101.325 * 293 / (288.15 * 20700), 1e-15);
  // Air at that pressure holds Z times less than ideal, so the same rating needs Z times
  // the water.
  const double z = gas::MixtureCompressibility(20700, T, kAir, kRealGas);
  EXPECT_NEAR(WaterVolumeFromRating(80, 20700, kRealGas), ideal * z, 1e-12);
  EXPECT_GT(std::fabs(z - 1), 1e-3);
  EXPECT_EQ(testing::FaultOf([] { WaterVolumeFromRating(80, 0, kIdealGas); }),
            gas::CalcFault::kDivisionByZero);
}

// The cylinder after each step as the test works it out: amounts of oxygen, helium and
// nitrogen, and the gauge reading of their total.
struct Held {
  double o2 = 0.0, he = 0.0, n2 = 0.0;
  void Add(const GasComposition& mix, double amount) {
    o2 += mix.fO2 * amount;
    he += mix.fHe * amount;
    n2 += mix.fN2 * amount;
  }
  double Total() const { return o2 + he + n2; }
  GasComposition Contents() const { return {o2 / Total(), he / Total(), n2 / Total()}; }
  double PressureKpa() const {
    return gas::SolveMixPressure(Total(), Contents(), T, kRealGas).PressureKpa;
  }
};

TEST(AnyGasFillTest, RealGasFollowsTheAmounts) {
  {
    // 50 bar of air to 200 bar of 21/35 from helium, oxygen, air: helium 0.35 nG; air the
    // missing nitrogen, 0.44 nG / 0.791 - nI; oxygen 0.21 nG - 0.209 nI - 0.209 x air.
    const double nI = gas::MixMolarDensity(5000, T, kAir, kRealGas);
    const double nG = gas::MixMolarDensity(20000, T, kTrimix2135, kRealGas);
    const double air = 0.44 * nG / 0.791 - nI;
    const double added[] = {0.35 * nG, 0.21 * nG - 0.209 * nI - 0.209 * air, air};
    const GasComposition gases[] = {kHelium, kOxygen, kAir};
    const AnyGasFill fill =
        CalculateAnyGasFill(Inputs(50, kAir, 200, kTrimix2135, {kHelium, kOxygen, kAir}, kRealGas));
    ASSERT_EQ(fill.outcome, FillOutcome::kPlainFill);
    Held held;
    held.Add(kAir, nI);
    for (size_t i = 0; i < 3; ++i) {
      held.Add(gases[i], added[i]);
      EXPECT_NEAR(fill.steps[i].addedAmount, added[i], 1e-12) << "step " << i;
      EXPECT_NEAR(fill.steps[i].pressureKpa, held.PressureKpa(), 1e-6) << "step " << i;
      EXPECT_NEAR(fill.steps[i].contents.fO2, held.Contents().fO2, 1e-12) << "step " << i;
    }
    EXPECT_NEAR(fill.steps[2].pressureKpa, 20000, 0.01);
  }
  {
    // EAN32 to EAN50 from oxygen and air: air (0.5 nG - 0.68 k nI) / 0.791 >= 0 up to
    // k = 0.5 nG / (0.68 nI); drained to the whole bar below where k nI stands; then from
    // nD there: air (0.5 nG - 0.68 nD) / 0.791, oxygen 0.5 nG - 0.32 nD - 0.209 x air.
    const double nI = gas::MixMolarDensity(20000, T, kNitrox32, kRealGas);
    const double nG = gas::MixMolarDensity(20000, T, kNitrox50, kRealGas);
    const double k = 0.5 * nG / (0.68 * nI);
    const double drainedKpa =
        std::floor(gas::SolveMixPressure(k * nI, kNitrox32, T, kRealGas).PressureKpa / 100) * 100;
    const double nD = gas::MixMolarDensity(drainedKpa, T, kNitrox32, kRealGas);
    const double air = (0.5 * nG - 0.68 * nD) / 0.791;
    const double oxygen = 0.5 * nG - 0.32 * nD - 0.209 * air;
    const AnyGasFill fill = CalculateAnyGasFill(Nitrox32To50(kRealGas));
    ASSERT_EQ(fill.outcome, FillOutcome::kDrainFirst);
    EXPECT_EQ(fill.drainedPressureKpa, drainedKpa);
    Held held;
    held.Add(kNitrox32, nD);
    held.Add(kOxygen, oxygen);
    EXPECT_NEAR(fill.steps[0].pressureKpa, held.PressureKpa(), 1e-6);
    EXPECT_NEAR(fill.steps[0].contents.fO2, held.Contents().fO2, 1e-12);
    held.Add(kAir, air);
    EXPECT_NEAR(fill.steps[1].pressureKpa, held.PressureKpa(), 1e-6);
    EXPECT_NEAR(fill.steps[1].pressureKpa, 20000, 0.01);
    EXPECT_NEAR(fill.finalContents.fO2, 0.5, 1e-12);
  }
}

TEST(AnyGasFillTest, RealGasTwoGasesLandOnTheGoalPressure) {
  // Helium and air give 1 - 0.18 / 0.209 helium whatever was asked; the goal amount is that
  // of the mix they give, so the last step still reads the goal pressure.
  const AnyGasFill fill =
      CalculateAnyGasFill(Inputs(0, {}, 200, Mix(0.18, 0.30), {kHelium, kAir}, kRealGas));
  ASSERT_EQ(fill.outcome, FillOutcome::kPlainFill);
  ASSERT_TRUE(fill.heliumFromTwoGases);
  EXPECT_NEAR(*fill.heliumFromTwoGases, 1 - 0.18 / 0.209, 1e-12);
  EXPECT_NEAR(fill.finalContents.fO2, 0.18, 1e-12);
  EXPECT_NEAR(fill.steps[1].pressureKpa, 20000, 0.01);
  // Kept gas of another helium content changes the mix with the amount added.
  const AnyGasFill topUp =
      CalculateAnyGasFill(Inputs(60, kTrimix2135, 200, Mix(0.18, 0.30), {kHelium, kAir}, kRealGas));
  ASSERT_EQ(topUp.outcome, FillOutcome::kPlainFill);
  EXPECT_NEAR(topUp.finalContents.fO2, 0.18, 1e-12);
  EXPECT_NEAR(topUp.steps[1].pressureKpa, 20000, 0.01);
}

TEST(AnyGasFillTest, GoalsThatAGasMeetsExactlyArePlainFills) {
  // The balances leave residues of about 1e-17 for a step that adds nothing, either side of
  // 0: such a step adds exactly nothing, and nothing is drained for it.
  const GasComposition heliair{0.209 * 0.6, 0.4, 0.791 * 0.6};  // 40 % helium, 60 % air
  struct Case {
    const char* name;
    AnyGasInputs inputs;
    size_t nothingStep;  // the step that adds nothing
  } cases[] = {
      {"heliair from helium, oxygen, air",
       Inputs(0, {}, 200, heliair, {kHelium, kOxygen, kAir}, kRealGas), 1},
      {"heliair onto 50 bar of air",
       Inputs(50, kAir, 200, heliair, {kHelium, kOxygen, kAir}, kRealGas), 1},
      {"37 to 211 bar of air from oxygen and air",
       Inputs(37, kAir, 211, kAir, {kOxygen, kAir}, kRealGas), 0},
      // 50 bar of 17/15 holds the 7.5 bar of helium that 150 bar of 21/5 needs.
      {"the helium a cylinder holds already",
       Inputs(50, Mix(0.17, 0.15), 150, Mix(0.21, 0.05), {kHelium, kOxygen, kAir}, kIdealGas), 0},
  };
  for (const Case& c : cases) {
    const AnyGasFill fill = CalculateAnyGasFill(c.inputs);
    ASSERT_EQ(fill.outcome, FillOutcome::kPlainFill) << "case " << c.name;
    const size_t i = c.nothingStep;
    EXPECT_EQ(fill.steps[i].addedAmount, 0) << "case " << c.name;
    // The gauge stays where it stood, not a rounding below it ("Add -0").
    const double before = i == 0 ? c.inputs.initialPressureKpa : fill.steps[i - 1].pressureKpa;
    EXPECT_EQ(fill.steps[i].pressureKpa, before) << "case " << c.name;
    EXPECT_NEAR(fill.steps.back().pressureKpa, c.inputs.goalPressureKpa, 0.01) << "case " << c.name;
  }
}

TEST(AnyGasFillTest, RealGasStepThatAddsNothingToAnEmptyCylinder) {
  // The helium step holds no gas: no pressure to solve for, and no 0 / 0 contents.
  const AnyGasFill fill =
      CalculateAnyGasFill(Inputs(0, {}, 200, kNitrox50, {kHelium, kOxygen, kNitrox32}, kRealGas));
  ASSERT_EQ(fill.outcome, FillOutcome::kPlainFill);
  EXPECT_EQ(fill.steps[0].addedAmount, 0);
  EXPECT_EQ(fill.steps[0].pressureKpa, 0);
  EXPECT_EQ(fill.steps[1].contents.fO2, 1);
  EXPECT_NEAR(fill.steps[2].pressureKpa, 20000, 0.01);
}

TEST(AnyGasFillTest, ImperialDrainsToAWholePsi) {
  // 3000 psi (20700 kPa) of EAN32 to 3000 psi of EAN50: k 100 / 136 stands at 2205.88 psi,
  // drained to 2205. From there (O2 705.6, N2 1499.4 psi): air 0.6 / 0.791 = 0.7585335,
  // oxygen 1500 - 705.6 - 0.209 x 0.7585335 = 794.2414665 to 2999.2414665 psi.
  AnyGasInputs in = Inputs(0, kNitrox32, 0, kNitrox50, {kOxygen, kAir});
  in.initialPressureKpa = 3000 * 6.9;
  in.goalPressureKpa = 3000 * 6.9;
  in.kpaPerUnit = 6.9;
  const AnyGasFill fill = CalculateAnyGasFill(in);
  ASSERT_EQ(fill.outcome, FillOutcome::kDrainFirst);
  EXPECT_NEAR(fill.drainedPressureKpa / 6.9, 2205, 1e-9);
  EXPECT_NEAR(fill.steps[0].pressureKpa / 6.9, 2999.2414665, 1e-6);
  EXPECT_NEAR(fill.steps[0].contents.fO2, (705.6 + 794.2414665) / 2999.2414665, 1e-9);
  EXPECT_NEAR(fill.steps[1].pressureKpa / 6.9, 3000, 1e-6);
  // In bar the same cylinder drains to 152 bar (152.2), not 2205 psi (152.1 bar).
  in.kpaPerUnit = 100;
  EXPECT_EQ(CalculateAnyGasFill(in).drainedPressureKpa, 15200);
}

TEST(AnyGasFillTest, WhatCannotBeComputed) {
  // A goal of no pressure has no real-gas amount.
  EXPECT_EQ(testing::FaultOf([] {
              CalculateAnyGasFill(Inputs(0, {}, 0, kNitrox32, {kOxygen, kAir}, kRealGas));
            }),
            gas::CalcFault::kDivisionByZero);
  EXPECT_THROW(CalculateAnyGasFill(Inputs(0, {}, 200, kNitrox32, {kAir})), std::invalid_argument);
}

}  // namespace
}  // namespace korval::any_gas
