// Trimix from heliox and nitrox: the available heliox (pure helium unless the diver sets
// one) is filled first, a nitrox tops up. The blends say which nitrox the dive needs.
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

// Helium fixes the heliox share, the reverse of starting from the nitrogen of air. With a heliox
// of 0.1 O2 and 0.9 He, an ideal mix of 0.45 He and 0.2 O2 takes a share of 0.5; the nitrox then
// needs (0.2 - 0.05) / 0.5 = 0.3 oxygen.
IdealShares IdealSharesFromHeliox(const GasComposition& ideal, const SourceGases& available) {
  const double h = available.helioxOxygen;
  IdealShares s;
  s.helioxShare = Divide(ideal.fHe, available.helioxHelium);
  s.nitroxShare = 1 - s.helioxShare;
  // The nitrox brings whatever oxygen the heliox does not.
  const double xi = Divide(ideal.fO2 - s.helioxShare * h, s.nitroxShare);
  s.gases = SourceGases{h, available.helioxHelium, xi, 1 - xi};
  return s;
}

// Solves (1 - f)(1 - x + kx) + fhk = Fn for the heliox share f. With k = 1 the nitrox content x
// drops out, because all of the nitrox is then narcotic: h = 0.1 and Fn = 0.55 give f = 0.5. With
// k = 0, x = 0.3 and Fn = 0.35, f = -0.35 / -0.7 = 0.5 as well.
AlternativeBlend AlternativeFromNitrox(const DiveParticulars& dive, double k,
                                       const IdealBlend& ideal, const SourceGases& gases) {
  const double h = gases.helioxOxygen;
  const double x = gases.nitroxOxygen;
  const double Fn = TargetNarcoticFraction(dive, k);
  AlternativeBlend a;
  a.gases = gases;
  GasComposition& mix = a.blend.mix;
  double f = Divide(Fn - (k - 1) * x - 1, h * k - (k - 1) * x - 1);
  mix.fHe = Finite((1 - h) * f);
  mix.fO2 = Finite((1 - f) * x + f * h);
  mix.fN2 = Finite((1 - f) * (1 - x));
  a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  // Holds only for the narcotic solution. When oxygen limits the blend, the later MixAtDepth
  // result replaces it.
  a.blend.atDepth.nadMetres = dive.narcoticDepthMetres;
  if (a.blend.atDepth.pO2Bar > ideal.blend.atDepth.pO2Bar) {
    a.oxygenLimited = true;
    mix.fO2 = ideal.blend.mix.fO2;
    // Heliox and nitrox must now average to the ideal oxygen: for 0.18 with x = 0.3 and h = 0.1, f
    // = -0.12 / -0.2 = 0.6, which leaves 0.54 He and 0.28 N2.
    f = Divide(mix.fO2 - x, h - x);
    mix.fHe = Finite((1 - h) * f);
    mix.fN2 = Finite((1 - x) * (1 - f));
    a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  }
  a.helioxShare = f;
  a.nitroxShare = 1 - f;
  return a;
}

// The target fraction is worked out in place, so a change to TargetNarcoticFraction does not reach
// this pass. For D = 50, N = 20 and k = 1 it is 30 / 60 = 0.5. With a goal amount of 1, 0.8 added,
// x = 0.3, h = 0.1, and 0.02 oxygen and 0.04 nitrogen at the start, f = -0.36 / -0.72 = 0.5.
Additions NarcoticPass(const PassInputs& p, const DiveParticulars& dive, double k) {
  const double h = p.gases.helioxOxygen;
  const double x = p.gases.nitroxOxygen;
  const double D = dive.depthMetres;
  const double N = dive.narcoticDepthMetres;
  const double A = p.addedAmount;
  const double ng = p.goalAmount;
  const InitialContents& i = p.initial;
  Additions add;
  // The heliox share of the added gas for which the final mix holds Fn x n_g of
  // narcotic gas (nitrogen, and oxygen when k = 1).
  const double f = Divide(
      Divide((N + 10) * ng, D + 10) * (gas::AirOxygenFraction * k + gas::AirNitrogenFraction) -
          (A * x + i.oxygen) * k - i.nitrogen - (1 - x) * A,
      (h * k - x * k - 1 + x) * A);
  add.helioxShareOfAdded = f;
  add.helium = Finite((1 - h) * f * A);
  add.oxygen = Finite(f * h * A + (1 - f) * x * A);
  add.nitrogen = Finite((1 - f) * (1 - x) * A);
  add.helioxAdded = Finite(f * A);
  return add;
}

// Fixes the oxygen to add first, then splits the added gas. For a goal of 0.18 and the amounts of
// the narcotic example, 0.16 oxygen is to be added.
Additions OxygenPass(const PassInputs& p, double goalOxygen) {
  const double h = p.gases.helioxOxygen;
  const double x = p.gases.nitroxOxygen;
  const double A = p.addedAmount;
  Additions add;
  add.oxygen = Finite(p.goalAmount * goalOxygen - p.initial.oxygen);
  // e is an amount of heliox, not a fraction: (0.24 - 0.16) / 0.2 = 0.4. The nitrox is the rest, A
  // - e.
  const double e = Divide(A * x - add.oxygen, x - h);
  add.nitrogen = Finite((1 - x) * (A - e));
  add.helium = Finite((1 - h) * e);
  add.helioxAdded = e;
  return add;
}

// Only the heliox brings helium, so the missing helium alone sets its amount. A goal of 0.5 with
// 0.14 helium at the start leaves 0.36 to add, and 0.36 / 0.9 = 0.4 of heliox.
Additions HeliumPass(const PassInputs& p, double goalHelium) {
  const double h = p.gases.helioxOxygen;
  const double x = p.gases.nitroxOxygen;
  const double A = p.addedAmount;
  Additions add;
  add.helium = Finite(goalHelium * p.goalAmount - p.initial.helium);
  const double e = Divide(add.helium, 1 - h);
  add.oxygen = Finite((A - e) * x + e * h);
  add.nitrogen = Finite((1 - x) * (A - e));
  add.helioxAdded = e;
  return add;
}

// Works from helioxAdded because all three passes above set it, while only NarcoticPass sets
// helioxShareOfAdded. With 0.4 heliox in 0.8 added and a goal amount of 1, the shares are 0.4 and
// 0.4.
AddedShares PossibleShares(const Additions& added, double addedAmount, double goalAmount) {
  return {Divide(added.helioxAdded, goalAmount),
          Divide(addedAmount - added.helioxAdded, goalAmount)};
}

std::string HelioxLine(ShareLineUse use, double share, const SourceGases& gases) {
  const bool blend = use == ShareLineUse::kBlendDisplay || use == ShareLineUse::kAlternativeReport;
  return " " + Percent(share, 4, 1) + (blend ? " % HELIOX (" : " [%] HELIOX (") +
         Percent(gases.helioxOxygen, 3, 1) + " % O2)";
}

}  // namespace

// Here the possible blend is open without a dive, so AskTarget can choose a helium goal and
// heliumPass has to be set. The balances above take the heliox helium as 1 - h, which fits the
// kHeliumOneMinusOxygen reading.
const BlendFamily& HelioxNitroxFamily() {
  static const BlendFamily family{
      .introduction = BlendingIntroduction(
          " TRIMIX by blending HELIOX and NITROX ", " ************************************ ",
          " given by the user. It calculates the Ideal NITROX composition which     ",
          " suit available HELIOX.                                                  ",
          " other NITROX compositions. The alternative blends will give NAD and ppO2"),
      .helioxMenuItem = true,
      .alternativeMenuText = "Trimix based on alt. Nitrox",
      .emptyLineBeforePrompt = false,
      .newDiveClearsResults = false,
      .startGases = SourceGases{0, 1, 0, 1},
      .heliox = HelioxReading::kHeliumOneMinusOxygen,
      .showsHelioxHelium = false,
      .alternativeTypesHeliox = false,
      .alternativeGasLine = " be made from available NITROX ",
      .emptyHelioxPrompt = " Available HELIOX O2 [%] : ",
      .emptyNitroxPrompt = " Available NITROX O2 [%] : ",
      .possibleHelioxPrompt = " Available HELIOX O2    [%] : ",
      .possibleNitroxPrompt = " Available NITROX O2    [%] : ",
      .possibleGoalHeading = "",
      .possibleGoalPressureHead = " Goal TRIMIX pressure [",
      .possibleBlendWithoutDive = true,
      .fillHelioxAdd = " HELIOX: Add ",
      .fillNitroxAdd = " NITROX: Add ",
      .reportHelioxAdd = " HELIOX : Add ",
      .reportNitroxAdd = " NITROX : Add ",
      .summaryAlwaysAtDepth = false,
      .reportTitle = "            Trimix from Heliox + Nitrox             ",
      .helioxShareLine = &HelioxLine,
      .nitroxShareLine = &NitroxShareLine,
      .formulas =
          {
              .idealShares = &IdealSharesFromHeliox,
              .alternativeBlend = &AlternativeFromNitrox,
              .narcoticPass = &NarcoticPass,
              .oxygenPass = &OxygenPass,
              .heliumPass = &HeliumPass,
              .possibleShares = &PossibleShares,
          },
  };
  return family;
}

}  // namespace korval::blending
