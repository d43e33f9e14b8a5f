/*
 * Checks the trimix blending calculations against figures for one 60 m dive and for fills to 200
 * bar. Small builders make the source gases, and table rows that carry a family hand its formulas
 * to the calculation, so the same checks run for heliox with nitrox, helium with nitrox and heliox
 * with air. The ideal blend is computed first wherever the alternative blend or the possible blend
 * for a dive is wanted, because both take it as input. Results are mostly compared as rounded
 * text, with exact or near comparisons where rounding could hide a difference. Later tests cover
 * inputs that must end in an error.
 */
#include "calculators/blending_trimix/blend_computations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculators/blending_trimix/blend_family.h"
#include "console/number_format.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"

namespace korval::blending {
namespace {

using console::Fixed;
using gas::CalcError;
using gas::CalcFault;

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
// A factor of 0 leaves oxygen out of the narcotic share, so nitrogen alone sets the narcotic
// depth. With a factor k the share is k times the oxygen plus the nitrogen.
constexpr double kNoNarcoticOxygen = 0.0;

// Takes a fraction and gives per cent, so 0.348 with one decimal becomes "34.8". Rounding to text
// lets a row state the figures as a blender reads them, and hides differences below the last
// decimal.
std::string Pct(double fraction, int decimals) { return Fixed(fraction * 100, 0, decimals); }
// Pressures are held in kPa while the expected figures are in bar, 100 kPa to the bar: 7000
// becomes "70.00".
std::string Bar(double kpa, int decimals) { return Fixed(kpa / 100, 0, decimals); }

// The dive most figures are given for: 60 m, narcotic depth 30 m, max ppO2 1.4 bar.
const DiveParticulars kDive60{60, 30, 1.4};

// Takes the oxygen as a fraction, so Heliox(0) is pure helium and Heliox(0.1) is 10/90. The second
// pair, 0 oxygen and 1 nitrogen, only fills the top-up gas until Nitrox() sets it.
SourceGases Heliox(double oxygen) { return SourceGases{oxygen, 1 - oxygen, 0, 1}; }
// Works on its own copy and replaces only the top-up pair, keeping the heliox of the gases passed
// in. Nitrogen is derived from the oxygen so that the two add up to 1.
SourceGases Nitrox(SourceGases gases, double oxygen) {
  gases.nitroxOxygen = oxygen;
  gases.nitroxNitrogen = 1 - oxygen;
  return gases;
}
// The heliox pair here is pure helium. Tests that need another heliox with air replace that pair
// through HelioxWithAir().
const SourceGases kAir{0, 1, gas::AirOxygenFraction, gas::AirNitrogenFraction};
// Takes per cent, unlike Heliox() and Nitrox(), which take fractions: HelioxWithAir(10) is a 10/90
// heliox.
SourceGases HelioxWithAir(double oxygenPercent) {
  return WithTypedHeliox(kAir, oxygenPercent, HelioxReading::kHeliumFromPercent);
}

// At 60 m the pressure is 7 bar and at 30 m it is 4 bar. Oxygen is 1.4 / 7 = 20 %, nitrogen 4 x
// 0.791 / 7 = 45.2 %, helium the remaining 34.8 %. The mix is the same in each row; only its
// sources differ. Heliox 10 % must be 34.8 / 0.9 = 38.7 % of the gas and brings 3.87 % oxygen, so
// the other 61.3 % needs 16.13 / 61.33 = 26.3 % oxygen. With air fixed, 45.2 / 0.791 = 57.1 % is
// air and the heliox oxygen becomes the unknown.
TEST(BlendComputationsTest, IdealBlendAndTheGasesThatMakeIt) {
  struct Case {
    const char* name;
    const BlendFamily& family;
    SourceGases available;
    const char* heliox;  // share, then the heliox oxygen and helium contents
    const char* topUp;   // share, then the top-up oxygen content
  } cases[] = {
      {"heliox+nitrox, pure helium", HelioxNitroxFamily(), Heliox(0), "34.8 0.0 100.0",
       "65.2 30.7"},
      {"heliox+nitrox, heliox 10 %", HelioxNitroxFamily(), Heliox(0.1), "38.7 10.0 90.0",
       "61.3 26.3"},
      {"helium+nitrox", HeliumNitroxFamily(), Heliox(0), "34.8 0.0 100.0", "65.2 30.7"},
      // The heliox is what the blend asks for: 18.8 % O2 with air.
      {"heliox+air", HelioxAirFamily(), kAir, "42.9 18.8 81.2", "57.1 20.9"},
  };
  for (const Case& c : cases) {
    const IdealBlend b =
        ComputeIdealBlend(kDive60, kNoNarcoticOxygen, c.available, c.family.formulas);
    const GasComposition& mix = b.blend.mix;
    EXPECT_EQ(Pct(mix.fO2, 2) + " " + Pct(mix.fHe, 2) + " " + Pct(mix.fN2, 2), "20.00 34.80 45.20")
        << "case " << c.name;
    // The partial pressures are the fractions times 7 bar. The narcotic depth follows from
    // nitrogen alone: 3.164 / 0.791 = 4 bar, which is 30 m.
    const MixAtDepthValues& v = b.blend.atDepth;
    EXPECT_EQ(Fixed(v.pO2Bar, 0, 2) + " " + Fixed(v.pHeBar, 0, 2) + " " + Fixed(v.pN2Bar, 0, 2) +
                  " " + Fixed(v.nadMetres, 0, 2),
              "1.40 2.44 3.16 30.00")
        << "case " << c.name;
    EXPECT_EQ(Pct(b.helioxShare, 1) + " " + Pct(b.gases.helioxOxygen, 1) + " " +
                  Pct(b.gases.helioxHelium, 1),
              c.heliox)
        << "case " << c.name;
    EXPECT_EQ(Pct(b.nitroxShare, 1) + " " + Pct(b.gases.nitroxOxygen, 1), c.topUp)
        << "case " << c.name;
  }
}

// The gases are now given, so the blend can no longer meet both the oxygen and the narcotic goal.
// Nitrogen is tried first: 45.2 / 0.72 = 62.8 % of nitrox 28 brings 17.58 % oxygen, below the
// ideal 20 %, and stands. With nitrox 32 it would be 66.5 % and 21.3 % oxygen, too much, so oxygen
// is held at 20 %: 20 / 0.32 = 62.5 % nitrox. Nitrogen drops to 42.5 % and the narcotic depth to
// 27.61 m.
TEST(BlendComputationsTest, AlternativeBlendMeetsTheNarcoticDepthOrTheIdealOxygen) {
  struct Case {
    const char* name;
    const BlendFamily& family;
    SourceGases gases;
    bool oxygenLimited;
    const char* mix;     // O2 / He / N2
    const char* values;  // ppO2 and NAD
    const char* shares;  // heliox and top-up
  } cases[] = {
      {"heliox+nitrox, nitrox 28", HelioxNitroxFamily(), Nitrox(Heliox(0), 0.28), false,
       "17.58 37.22 45.20", "1.23 30.00", "37.2 62.8"},
      {"heliox+nitrox, nitrox 32", HelioxNitroxFamily(), Nitrox(Heliox(0), 0.32), true,
       "20.00 37.50 42.50", "1.40 27.61", "37.5 62.5"},
      {"helium+nitrox, nitrox 32", HeliumNitroxFamily(), Nitrox(Heliox(0), 0.32), true,
       "20.00 37.50 42.50", "1.40 27.61", "37.5 62.5"},
      {"heliox+air, heliox 10", HelioxAirFamily(), HelioxWithAir(10), false, "16.23 38.57 45.20",
       "1.14 30.00", "42.9 57.1"},
  };
  for (const Case& c : cases) {
    // The ideal blend must be computed with the same dive and oxygen factor as the alternative,
    // since its oxygen content is the limit the alternative is held to.
    const IdealBlend ideal =
        ComputeIdealBlend(kDive60, kNoNarcoticOxygen, c.gases, c.family.formulas);
    const AlternativeBlend a =
        ComputeAlternativeBlend(kDive60, kNoNarcoticOxygen, ideal, c.gases, c.family.formulas);
    const GasComposition& mix = a.blend.mix;
    EXPECT_EQ(a.oxygenLimited, c.oxygenLimited) << "case " << c.name;
    EXPECT_EQ(Pct(mix.fO2, 2) + " " + Pct(mix.fHe, 2) + " " + Pct(mix.fN2, 2), c.mix)
        << "case " << c.name;
    EXPECT_EQ(Fixed(a.blend.atDepth.pO2Bar, 0, 2) + " " + Fixed(a.blend.atDepth.nadMetres, 0, 2),
              c.values)
        << "case " << c.name;
    EXPECT_EQ(Pct(a.helioxShare, 1) + " " + Pct(a.nitroxShare, 1), c.shares) << "case " << c.name;
    // Below the oxygen limit the narcotic depth is met by construction, not by rounding.
    if (!c.oxygenLimited) {
      EXPECT_EQ(a.blend.atDepth.nadMetres, 30.0) << "case " << c.name;
    }
  }
}

TEST(BlendComputationsTest, OxygenCountedAsNarcoticChangesTheAlternativeBlend) {
  // With k = 1 the ideal mix for 60/30/1.4 is 20 % O2, 31.6 % N2; a 28 % nitrox then
  // needs more helium to bring nitrogen and oxygen together down to the narcotic share.
  const double k = 1.0;
  const SourceGases gases = Nitrox(Heliox(0), 0.28);
  const IdealBlend ideal = ComputeIdealBlend(kDive60, k, gases, HelioxNitroxFamily().formulas);
  const AlternativeBlend a =
      ComputeAlternativeBlend(kDive60, k, ideal, gases, HelioxNitroxFamily().formulas);
  // Both calls use the same ideal blend and pure helium as the heliox, so any difference in helium
  // can come only from the formulas.
  const AlternativeBlend helium =
      ComputeAlternativeBlend(kDive60, k, ideal, gases, HeliumNitroxFamily().formulas);
  EXPECT_FALSE(a.oxygenLimited);
  EXPECT_NEAR(a.blend.mix.fO2 * k + a.blend.mix.fN2, TargetNarcoticFraction(kDive60, k), 1e-12);
  EXPECT_EQ(a.blend.atDepth.nadMetres, 30.0);
  // The helium family's own formula gives the same blend.
  EXPECT_NEAR(helium.blend.mix.fHe, a.blend.mix.fHe, 1e-12);
}

// One fill to 200 bar with 35 % helium, and the figures expected of it. The passes are part of the
// expectation: a change in how the real-gas calculation settles shows up there even when the
// rounded pressures stay the same.
struct FillCase {
  const char* name;
  gas::GasModel gasModel;
  SourceGases gases;
  GasComposition initialMix;
  double initialKpa;  // 0: empty cylinder
  int passes;
  const char* intermediateBar;  // P1, 2 decimals
  const char* finalMix;         // O2 / He / N2, 2 decimals
  const char* shares;           // initial gas, heliox, top-up, 1 decimal
};

// In ideal gas the amounts can be counted in bar. The goal holds 0.35 x 200 = 70 bar of helium, so
// pure helium takes an empty cylinder to 70 bar and heliox 10 takes it to 70 / 0.9 = 77.78. Onto
// 50 bar of air the helium goes to 120 bar, and the last 80 bar of nitrox 32 give (10.5 + 25.6) /
// 200 = 18.05 % oxygen. The real-gas rows reach the same mix and shares through a different
// intermediate pressure and need a second pass.
TEST(BlendComputationsTest, FillPassesOverTheGoalAmount) {
  const GasComposition air{0.21, 0.0, 0.79};
  const FillCase cases[] = {
      {"ideal gas, empty, helium + nitrox 32",
       kIdealGas,
       Nitrox(Heliox(0), 0.32),
       {},
       0,
       1,
       "70.00",
       "20.80 35.00 44.20",
       "0.0 35.0 65.0"},
      {"real gas, empty, helium + nitrox 32",
       kRealGas,
       Nitrox(Heliox(0), 0.32),
       {},
       0,
       2,
       "69.37",
       "20.80 35.00 44.20",
       "0.0 35.0 65.0"},
      {"ideal gas, 50 bar of air, helium + nitrox 32", kIdealGas, Nitrox(Heliox(0), 0.32), air,
       5000, 1, "120.00", "18.05 35.00 46.95", "25.0 35.0 40.0"},
      {"ideal gas, empty, heliox 10 + air",
       kIdealGas,
       HelioxWithAir(10),
       {},
       0,
       1,
       "77.78",
       "16.66 35.00 48.34",
       "0.0 38.9 61.1"},
      {"real gas, empty, heliox 10 + air",
       kRealGas,
       HelioxWithAir(10),
       {},
       0,
       2,
       "76.41",
       "16.66 35.00 48.34",
       "0.0 38.9 61.1"},
  };
  for (const FillCase& c : cases) {
    BlendFillInputs in;
    // An empty cylinder keeps the default contents. It must not go through InitialContentsAt,
    // which in the real-gas model fails with a division by zero at 0 bar.
    if (c.initialKpa > 0) in.initial = InitialContentsAt(c.initialKpa, c.initialMix, c.gasModel);
    in.gases = c.gases;
    in.goalPressureKpa = 20000;
    in.goalHelium = 0.35;
    in.gasModel = c.gasModel;
    const BlendFillResult r = CalculateBlendFill(in);
    EXPECT_EQ(r.passes, c.passes) << "case " << c.name;
    EXPECT_EQ(Bar(r.intermediatePressureKpa, 2), c.intermediateBar) << "case " << c.name;
    // Compared without a tolerance: the added pressures have to be the plain differences between
    // the pressures of the steps, so that they add up for the reader.
    EXPECT_EQ(r.helioxAddedKpa, r.intermediatePressureKpa - c.initialKpa) << "case " << c.name;
    EXPECT_EQ(r.nitroxAddedKpa, 20000 - r.intermediatePressureKpa) << "case " << c.name;
    EXPECT_EQ(Pct(r.finalMix.fO2, 2) + " " + Pct(r.finalMix.fHe, 2) + " " + Pct(r.finalMix.fN2, 2),
              c.finalMix)
        << "case " << c.name;
    EXPECT_EQ(Pct(r.initialShare, 1) + " " + Pct(r.helioxShare, 1) + " " + Pct(r.nitroxShare, 1),
              c.shares)
        << "case " << c.name;
  }
}

// The same fill as the first ideal-gas row above, now with a depth. At 7 bar its 20.8 % oxygen
// gives 1.456 bar, above the 1.4 bar used elsewhere: a fill reports what the mix does at depth and
// is not held to a limit. Its 44.2 % nitrogen gives 3.094 / 0.791 = 3.91 bar, or 29.12 m.
TEST(BlendComputationsTest, FillEvaluatesTheFinalMixAtTheDiveDepth) {
  BlendFillInputs in;
  in.gases = Nitrox(Heliox(0), 0.32);
  in.goalPressureKpa = 20000;
  in.goalHelium = 0.35;
  in.gasModel = kIdealGas;
  in.depthMetres = 60;
  const BlendFillResult r = CalculateBlendFill(in);
  EXPECT_EQ(Fixed(r.atDepth.pO2Bar, 0, 2) + " " + Fixed(r.atDepth.pHeBar, 0, 2) + " " +
                Fixed(r.atDepth.nadMetres, 0, 2),
            "1.46 2.45 29.12");
}

// For 20 % oxygen the final 200 bar must hold 40 bar of it. The air brings 10.5, so nitrox 32 adds
// 29.5 / 0.32 = 92.2 bar, 46.1 % of the total, and helium takes the remaining 57.8 bar, 28.9 %.
// Both families must agree, as their heliox is pure helium here.
TEST(BlendComputationsTest, PossibleBlendForATargetContent) {
  // 50 bar of air typed as 21 % oxygen, goal 200 bar, ideal gas: what pure helium and a
  // 32 % nitrox can make of it.
  struct Case {
    const char* name;
    const BlendFamily& family;
    PossibleGoal goal;
    double target;
    const char* mix;
    const char* shares;
  } cases[] = {
      {"heliox+nitrox, target helium 35", HelioxNitroxFamily(), PossibleGoal::kTargetHelium, 0.35,
       "18.05 35.00 46.95", "25.0 35.0 40.0"},
      {"heliox+nitrox, target oxygen 20", HelioxNitroxFamily(), PossibleGoal::kTargetOxygen, 0.20,
       "20.00 28.91 51.09", "25.0 28.9 46.1"},
      {"helium+nitrox, target helium 35", HeliumNitroxFamily(), PossibleGoal::kTargetHelium, 0.35,
       "18.05 35.00 46.95", "25.0 35.0 40.0"},
      {"helium+nitrox, target oxygen 20", HeliumNitroxFamily(), PossibleGoal::kTargetOxygen, 0.20,
       "20.00 28.91 51.09", "25.0 28.9 46.1"},
  };
  for (const Case& c : cases) {
    PossibleBlendInputs in;
    in.initial = InitialContentsAt(5000, GasComposition{0.21, 0, 0.79}, kIdealGas);
    in.gases = Nitrox(Heliox(0), 0.32);
    in.goalPressureKpa = 20000;
    in.gasModel = kIdealGas;
    in.goal = c.goal;
    in.target = c.target;
    const PossibleBlend p = FindPossibleBlend(in, c.family.formulas);
    // A target content involves no dive, so there is no depth at which to evaluate the mix.
    EXPECT_FALSE(p.hasAtDepth) << "case " << c.name;
    EXPECT_EQ(Pct(p.finalMix.fO2, 2) + " " + Pct(p.finalMix.fHe, 2) + " " + Pct(p.finalMix.fN2, 2),
              c.mix)
        << "case " << c.name;
    EXPECT_EQ(Pct(p.initialShare, 1) + " " + Pct(p.helioxShare, 1) + " " + Pct(p.nitroxShare, 1),
              c.shares)
        << "case " << c.name;
  }
}

// The gas already in the cylinder shifts the point where oxygen becomes the limit. The narcotic
// goal allows 90.4 bar of nitrogen in 200 bar, of which the air holds 39.5. Nitrox 32 then adds
// 50.9 / 0.68 = 74.9 bar, and the oxygen comes to 34.5 bar, 17.2 %, so it is not limited here
// although it is from an empty cylinder. Nitrox 40 would give 22.2 % and is limited.
TEST(BlendComputationsTest, PossibleBlendForTheDive) {
  // 50 bar of air in the cylinder, goal 200 bar, dive 60/30/1.4. A rich top-up gas gives
  // too much oxygen at the narcotic depth, so the ideal oxygen content is held instead.
  struct Case {
    const char* name;
    const BlendFamily& family;
    gas::GasModel gasModel;
    SourceGases gases;
    bool oxygenLimited;
  } cases[] = {
      {"heliox+nitrox, helium, nitrox 28", HelioxNitroxFamily(), kIdealGas, Nitrox(Heliox(0), 0.28),
       false},
      {"heliox+nitrox, heliox 10, nitrox 32", HelioxNitroxFamily(), kIdealGas,
       Nitrox(Heliox(0.1), 0.32), true},
      {"heliox+nitrox real gas, heliox 10, nitrox 28", HelioxNitroxFamily(), kRealGas,
       Nitrox(Heliox(0.1), 0.28), false},
      {"helium+nitrox, nitrox 28", HeliumNitroxFamily(), kIdealGas, Nitrox(Heliox(0), 0.28), false},
      {"helium+nitrox, nitrox 32", HeliumNitroxFamily(), kIdealGas, Nitrox(Heliox(0), 0.32), false},
      {"helium+nitrox, nitrox 40", HeliumNitroxFamily(), kIdealGas, Nitrox(Heliox(0), 0.40), true},
      {"heliox+air, heliox 10", HelioxAirFamily(), kIdealGas, HelioxWithAir(10), false},
      {"heliox+air, heliox 30", HelioxAirFamily(), kIdealGas, HelioxWithAir(30), true},
  };
  for (const Case& c : cases) {
    PossibleBlendInputs in;
    in.initial = InitialContentsAt(5000, GasComposition{0.21, 0, 0.79}, c.gasModel);
    in.gases = c.gases;
    in.goalPressureKpa = 20000;
    in.gasModel = c.gasModel;
    in.goal = PossibleGoal::kDive;
    in.dive = kDive60;
    // The ideal blend has to be supplied for a dive goal: its oxygen content is what an
    // oxygen-limited blend is held to.
    in.ideal = ComputeIdealBlend(kDive60, kNoNarcoticOxygen, c.gases, c.family.formulas);
    const PossibleBlend p = FindPossibleBlend(in, c.family.formulas);
    EXPECT_TRUE(p.hasAtDepth) << "case " << c.name;
    EXPECT_EQ(p.oxygenLimited, c.oxygenLimited) << "case " << c.name;
    // Exactly one of the two goals is met in each row. A limited blend sits at 20 % oxygen and 1.4
    // bar; the others sit at the narcotic depth and may only stay at or below 1.4 bar.
    if (c.oxygenLimited) {
      EXPECT_EQ(Pct(p.finalMix.fO2, 3), "20.000") << "case " << c.name;
      EXPECT_EQ(Fixed(p.atDepth.pO2Bar, 0, 3), "1.400") << "case " << c.name;
    } else {
      EXPECT_LE(p.atDepth.pO2Bar, 1.4) << "case " << c.name;
      EXPECT_EQ(Fixed(p.atDepth.nadMetres, 0, 3), "30.000") << "case " << c.name;
    }
    // The initial gas, the heliox and the top-up gas make up the whole final amount; in the
    // real-gas model only to within the last pass's change of the goal amount.
    EXPECT_NEAR(p.initialShare + p.helioxShare + p.nitroxShare, 1.0, 1e-4) << "case " << c.name;
    EXPECT_NEAR(p.finalMix.fO2 + p.finalMix.fHe + p.finalMix.fN2, 1.0, 1e-9) << "case " << c.name;
  }
}

// Each row leads to a divisor of zero. Some gases lack the component that is asked for, such as
// helium from a heliox of pure oxygen. Others are too alike: when nitrox and heliox hold the same
// oxygen, no proportion of the two changes the oxygen of the mix. The remaining rows have no gas
// to add, a share of zero or no pressure.
TEST(BlendComputationsTest, WhatCannotBeComputedThrowsDivisionByZero) {
  const BlendFormulas& heliox = HelioxNitroxFamily().formulas;
  const BlendFormulas& helium = HeliumNitroxFamily().formulas;
  const BlendFormulas& air = HelioxAirFamily().formulas;
  const IdealBlend ideal60 = ComputeIdealBlend(kDive60, 0, Heliox(0), heliox);
  // The ideal blend is taken from pure helium whatever the row's gases are, so it can be computed
  // and the fault must come from the alternative blend. The calculation runs only when the
  // returned closure is called.
  const auto alternative = [&](const BlendFormulas& f, SourceGases gases, double k) {
    return [=, &f] {
      const IdealBlend ideal = ComputeIdealBlend(kDive60, k, Heliox(0), helium);
      ComputeAlternativeBlend(kDive60, k, ideal, gases, f);
    };
  };
  const auto fill = [](SourceGases gases, double goalHelium, InitialContents initial = {}) {
    return [=] {
      BlendFillInputs in;
      in.initial = initial;
      in.gases = gases;
      in.goalPressureKpa = 20000;
      in.goalHelium = goalHelium;
      in.gasModel = kIdealGas;
      CalculateBlendFill(in);
    };
  };
  const auto possible = [&](const BlendFormulas& f, SourceGases gases, PossibleGoal goal,
                            double goalKpa) {
    return [=, &f] {
      PossibleBlendInputs in;
      // The cylinder starts with 200 bar. A goal of 200 bar leaves no room for any added gas,
      // which is what the narcotic rows divide by; a goal of 300 bar leaves room, so those rows
      // fail because of their gases.
      in.initial = InitialContentsAt(20000, GasComposition{0.5, 0, 0.5}, kIdealGas);
      in.gases = gases;
      in.goalPressureKpa = goalKpa;
      in.gasModel = kIdealGas;
      in.goal = goal;
      in.dive = kDive60;
      in.ideal = ideal60;
      // The dive, the ideal blend and the target are all filled in, so one helper can serve the
      // dive goal and both target goals.
      in.target = 0.2;
      FindPossibleBlend(in, f);
    };
  };
  struct Case {
    const char* name;
    std::function<void()> compute;
  } cases[] = {
      {"ideal blend from a heliox of 100 % oxygen",
       [&] { ComputeIdealBlend(kDive60, 0, Heliox(1), heliox); }},
      {"ideal blend of heliox alone",
       [&] {
         // A narcotic depth of -10 m is 0 bar absolute and a max ppO2 of 0 allows no oxygen, so
         // the mix is pure helium. The nitrox share is 0, and its oxygen content would be 0 / 0.
         ComputeIdealBlend(DiveParticulars{60, -10, 0}, 0, Heliox(0), heliox);
       }},
      {"ideal blend of helium alone",
       [&] {
         ComputeIdealBlend(DiveParticulars{60, -10, 0}, 0, Heliox(0), helium);
       }},
      {"ideal blend of air alone",
       [&] {
         // With the narcotic depth equal to the dive depth, the mix may hold as much nitrogen as
         // air does, so air makes up all of it. That leaves a heliox share of 0 to divide by.
         ComputeIdealBlend(DiveParticulars{60, 60, 0}, 0, kAir, air);
       }},
      {"depth -10 m",
       [&] {
         // Ten metres count as 1 bar, so -10 m is 0 bar absolute and 1.4 / 0 has no value.
         ComputeIdealBlend(DiveParticulars{-10, 30, 1.4}, 0, Heliox(0), heliox);
       }},
      {"alternative from a 100 % nitrox, k = 0", alternative(heliox, Nitrox(Heliox(0), 1), 0)},
      {"alternative from a 100 % heliox, k = 1", alternative(heliox, Nitrox(Heliox(1), 0.3), 1)},
      {"oxygen-limited alternative, nitrox = heliox",
       alternative(heliox, Nitrox(Heliox(0.32), 0.32), 0)},
      {"helium alternative from a 100 % nitrox, k = 0",
       alternative(helium, Nitrox(Heliox(0), 1), 0)},
      {"oxygen-limited air alternative, heliox 20.9 %", alternative(air, HelioxWithAir(20.9), 0)},
      {"fill with a heliox of 100 % oxygen", fill(Nitrox(Heliox(1), 0.32), 0.35)},
      {"narcotic blend, goal amount = initial amount",
       possible(heliox, Nitrox(Heliox(0), 0.32), PossibleGoal::kDive, 20000)},
      {"helium narcotic blend, goal amount = initial amount",
       possible(helium, Nitrox(Heliox(0), 0.32), PossibleGoal::kDive, 20000)},
      {"air narcotic blend, goal amount = initial amount",
       possible(air, HelioxWithAir(10), PossibleGoal::kDive, 20000)},
      {"target oxygen, nitrox = heliox",
       possible(heliox, Nitrox(Heliox(0.3), 0.3), PossibleGoal::kTargetOxygen, 30000)},
      {"helium target oxygen, nitrox 0 %",
       possible(helium, Nitrox(Heliox(0), 0), PossibleGoal::kTargetOxygen, 30000)},
      {"target helium, heliox of 100 % oxygen",
       possible(heliox, Nitrox(Heliox(1), 0.32), PossibleGoal::kTargetHelium, 30000)},
      {"real gas, cylinder holding gas at 0 bar",
       [] {
         InitialContentsAt(0, GasComposition{0.21, 0, 0.79}, kRealGas);
       }},
  };
  for (const Case& c : cases) {
    // The kind of fault is checked, not just that one occurs, so a row that fails for another
    // reason does not pass.
    EXPECT_EQ(testing::FaultOf(c.compute), CalcFault::kDivisionByZero) << "case " << c.name;
  }
}

TEST(BlendComputationsTest, AResultTooLargeToShowIsAnOverflow) {
  // A max ppO2 of 1e301 bar gives an oxygen content that no percentage field can hold.
  EXPECT_EQ(testing::FaultOf([] {
              // The oxygen fraction would be about 1e301 / 7 = 1.4e300, which is still a finite
              // double, so testing that value for infinity would not find it.
              ComputeIdealBlend(DiveParticulars{60, 30, 1e301}, 0, Heliox(0),
                                HelioxNitroxFamily().formulas);
            }),
            CalcFault::kOverflow);
}

TEST(BlendComputationsTest, FarOutsideBlendingPressuresTheFillStopsWithAnError) {
  // A goal of 30 000 bar is far beyond where the equation of state settles.
  BlendFillInputs in;
  in.gases = Nitrox(Heliox(0), 0.32);
  in.goalPressureKpa = 3e6;
  in.goalHelium = 0.35;
  in.gasModel = kRealGas;
  // Any CalcError will do here. The rule is that the fill ends with an error instead of returning
  // figures that have not settled.
  EXPECT_THROW(CalculateBlendFill(in), CalcError);
}

// The two readings give the same helium on paper but round differently in doubles: for 90 %
// oxygen, 1 - 0.9 gives 0.09999999999999998 and (100 - 90) / 100 gives 0.1. The comparisons are
// therefore exact, and write out the same arithmetic.
TEST(BlendComputationsTest, TypedHelioxKeepsItsHeliumAsTheFamilyTakesIt) {
  const SourceGases oneMinus = WithTypedHeliox(kAir, 10, HelioxReading::kHeliumOneMinusOxygen);
  const SourceGases fromPercent = WithTypedHeliox(kAir, 10, HelioxReading::kHeliumFromPercent);
  EXPECT_EQ(oneMinus.helioxHelium, 1 - 10.0 / 100);
  EXPECT_EQ(fromPercent.helioxHelium, (100 - 10.0) / 100);
  EXPECT_EQ(fromPercent.nitroxOxygen, gas::AirOxygenFraction);  // the top-up gas is untouched
  // With kNone the typed 30 % is ignored and the heliox stays pure helium.
  const SourceGases none = WithTypedHeliox(Heliox(0), 30, HelioxReading::kNone);
  EXPECT_EQ(none.helioxOxygen, 0.0);
  // The nitrox counterpart takes per cent too, derives the nitrogen as one minus the oxygen, and
  // must leave the heliox pair as it was.
  const SourceGases nitrox = WithTypedNitrox(Heliox(0.1), 32);
  EXPECT_EQ(nitrox.nitroxNitrogen, 1 - 0.32);
  EXPECT_EQ(nitrox.helioxOxygen, 0.1);
}

}  // namespace
}  // namespace korval::blending
