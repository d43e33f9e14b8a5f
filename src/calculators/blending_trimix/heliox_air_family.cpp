// Trimix from heliox and air: a heliox is filled first and air tops up. Air fixes the
// nitrogen, so the blends say which heliox the dive needs.
#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_family.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "shell/figures.h"

namespace korval::blending {

using shell::Percent;
namespace {

using gas::Divide;
using gas::Finite;

// blend_values.h gives these as 0.209 and 0.791. They add up to 1, so air and heliox shares
// account for the whole mix.
constexpr double kAirO2 = gas::AirOxygenFraction;
constexpr double kAirN2 = gas::AirNitrogenFraction;

// Nitrogen fixes the air share, and the heliox must then bring all the helium. For an ideal mix of
// 0.3955 N2 and 0.45 He the air share is 0.3955 / 0.791 = 0.5, so the heliox needs 0.45 / 0.5 =
// 0.9 helium and 0.1 oxygen. The available gases play no part, since the heliox is the answer
// here.
IdealShares IdealSharesFromAir(const GasComposition& ideal, const SourceGases& /*available*/) {
  IdealShares s;
  // All the nitrogen comes from the air.
  s.nitroxShare = Divide(ideal.fN2, kAirN2);
  s.helioxShare = 1 - s.nitroxShare;
  const double helioxHelium = Divide(ideal.fHe, s.helioxShare);
  s.gases = SourceGases{1 - helioxHelium, helioxHelium, kAirO2, kAirN2};
  return s;
}

// Solves for the heliox share f at which nitrogen plus k times oxygen equals Fn. With k = 1, h =
// 0.1 and Fn = 0.55, f = (0.55 - 1) / (0.1 - 1) = 0.5, giving 0.45 He, 0.1545 O2 and 0.3955 N2.
AlternativeBlend AlternativeFromHeliox(const DiveParticulars& dive, double k,
                                       const IdealBlend& ideal, const SourceGases& gases) {
  const double h = gases.helioxOxygen;
  const double Fn = TargetNarcoticFraction(dive, k);
  AlternativeBlend a;
  a.gases = gases;
  GasComposition& mix = a.blend.mix;
  double f = Divide(Fn - kAirN2 - kAirO2 * k, h * k - kAirO2 * k - kAirN2);
  mix.fHe = Finite(f * gases.helioxHelium);
  mix.fO2 = Finite((1 - f) * kAirO2 + f * h);
  mix.fN2 = Finite((1 - f) * kAirN2);
  a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  // The mix was solved for this narcotic depth, so the dive's own figure is set. The
  // oxygen-limited branch below computes atDepth afresh and so shows the depth its mix really has.
  a.blend.atDepth.nadMetres = dive.narcoticDepthMetres;
  if (a.blend.atDepth.pO2Bar > ideal.blend.atDepth.pO2Bar) {
    a.oxygenLimited = true;
    mix.fO2 = ideal.blend.mix.fO2;
    // f now comes from the oxygen balance alone: with h = 0.1 and an ideal oxygen of 0.1436, f =
    // -0.0654 / -0.109 = 0.6. Nitrogen, helium and atDepth all depend on f and must be worked out
    // again after it.
    f = Divide(mix.fO2 - kAirO2, h - kAirO2);
    mix.fN2 = Finite((1 - f) * kAirN2);
    mix.fHe = Finite(f * gases.helioxHelium);
    a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  }
  a.helioxShare = f;
  a.nitroxShare = 1 - f;
  return a;
}

// Heliox f x A and air (1 - f) x A.
Additions AddedThroughShare(double f, double h, double A) {
  Additions add;
  // A fraction of the added gas, not of the final amount; PossibleShares does that conversion.
  add.helioxShareOfAdded = f;
  add.helium = Finite((1 - h) * f * A);
  add.oxygen = Finite(f * h * A + (1 - f) * kAirO2 * A);
  add.nitrogen = Finite((1 - f) * kAirN2 * A);
  add.helioxAdded = Finite(f * A);
  return add;
}

// The same narcotic balance in amounts, with the gas already in the cylinder counted. Take k = 1,
// h = 0.1, Fn = 0.59, a goal amount of 1, 0.8 of it added, and 0.1 nitrogen and 0.05 oxygen at the
// start: f = -0.36 / -0.72 = 0.5.
Additions NarcoticPass(const PassInputs& p, const DiveParticulars& dive, double k) {
  const double h = p.gases.helioxOxygen;
  const double A = p.addedAmount;
  const InitialContents& i = p.initial;
  const double Fn = TargetNarcoticFraction(dive, k);
  const double f =
      Divide(Fn * p.goalAmount - i.nitrogen - kAirN2 * A - i.oxygen * k - kAirO2 * A * k,
             A * h * k - kAirN2 * A - kAirO2 * A * k);
  return AddedThroughShare(f, h, A);
}

// The oxygen still missing, less what air alone would bring, decides f. A goal of 0.1736 with the
// amounts of the narcotic example gives (0.1236 - 0.1672) / (0.08 - 0.1672) = 0.5.
Additions OxygenPass(const PassInputs& p, double goalOxygen) {
  const double h = p.gases.helioxOxygen;
  const double A = p.addedAmount;
  const double f =
      Divide((goalOxygen * p.goalAmount - p.initial.oxygen) - kAirO2 * A, h * A - kAirO2 * A);
  return AddedThroughShare(f, h, A);
}

// With f = 0.5, 0.8 added and a goal amount of 1, both shares are 0.4; the remaining 0.2 is the
// initial gas.
AddedShares PossibleShares(const Additions& added, double addedAmount, double goalAmount) {
  const double f = added.helioxShareOfAdded;
  return {Divide(f * addedAmount, goalAmount), Divide((1 - f) * addedAmount, goalAmount)};
}

std::string HelioxLine(ShareLineUse use, double share, const SourceGases& gases) {
  const std::string oxygen = Percent(gases.helioxOxygen, 3, 1);
  const std::string helium = Percent(gases.helioxHelium, 3, 1);
  switch (use) {
    case ShareLineUse::kBlendDisplay:
    case ShareLineUse::kAlternativeReport:
      return " " + Percent(share, 4, 1) + " % HELIOX (" + oxygen + "% O2 / " + helium + "% He)";
    case ShareLineUse::kFillSummary:
      return " " + Percent(share, 4, 1) + " [%] HELIOX (" + oxygen + " / " + helium + ")";
    case ShareLineUse::kPossibleBlend:
      return " " + Percent(share, 4, 1) + " [%] HELIOX (" + oxygen + " / " + helium + " )";
  }
  // Reached only by a value outside the enumerators; without it the function could end with no
  // return value.
  return {};
}

std::string AirLine(ShareLineUse use, double share, const SourceGases& /*gases*/) {
  const bool blend = use == ShareLineUse::kBlendDisplay || use == ShareLineUse::kAlternativeReport;
  return " " + Percent(share, 4, 1) + (blend ? " % AIR" : " [%] AIR");
}

}  // namespace

// heliumPass may be null only while possibleBlendWithoutDive is false: the fill item then refuses
// before AskTarget can offer a helium goal. Change the two together.
const BlendFamily& HelioxAirFamily() {
  static const BlendFamily family{
      .introduction = BlendingIntroduction(
          " TRIMIX by blending HELIOX and AIR ", " ********************************* ",
          " given by the user. It calculates the Ideal HELIOX composition and fill  ",
          " pressures for HELIOX and AIR.                                           ",
          " other HELIOX compositions. The alternative blends will give NAD and ppO2"),
      .helioxMenuItem = false,
      .alternativeMenuText = "Trimix based on alt. Heliox ",
      .emptyLineBeforePrompt = true,
      .newDiveClearsResults = true,
      .startGases = SourceGases{0, 1, kAirO2, kAirN2},
      .heliox = HelioxReading::kHeliumFromPercent,
      .showsHelioxHelium = true,
      .alternativeTypesHeliox = true,
      .alternativeGasLine = " be made from available HELIOX ",
      .emptyHelioxPrompt = " Available HELIOX O2 [%] : ",
      .emptyNitroxPrompt = "",
      .possibleHelioxPrompt = " Available HELIOX O2 [%] : ",
      .possibleNitroxPrompt = "",
      .possibleGoalHeading = " Goal contents....",
      .possibleGoalPressureHead = " Pressure   [",
      // Its possible blend works from the dive alone: without one there is nothing to aim at.
      .possibleBlendWithoutDive = false,
      .fillHelioxAdd = " HELIOX: Add ",
      .fillNitroxAdd = " AIR   : Add ",
      .reportHelioxAdd = " HELIOX : Add ",
      .reportNitroxAdd = " AIR    : Add ",
      .summaryAlwaysAtDepth = true,
      .reportTitle = "              Trimix from Heliox + Air              ",
      .helioxShareLine = &HelioxLine,
      .nitroxShareLine = &AirLine,
      .formulas =
          {
              .idealShares = &IdealSharesFromAir,
              .alternativeBlend = &AlternativeFromHeliox,
              .narcoticPass = &NarcoticPass,
              .oxygenPass = &OxygenPass,
              .heliumPass = nullptr,
              .possibleShares = &PossibleShares,
          },
  };
  return family;
}

}  // namespace korval::blending
