// Trimix from helium and nitrox: pure helium is filled first, a nitrox tops up. Its
// formulas are those of a heliox without oxygen, written out for helium: evaluated in this
// order they give its figures to the last digit.
#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_family.h"
#include "gas/calc_error.h"
#include "shell/figures.h"

namespace korval::blending {

using shell::Percent;
namespace {

using gas::Divide;
using gas::Finite;

// The ideal mix's helium fraction is directly the share of pure helium, and the nitrox found here
// carries all the rest. A mix of 0.18 O2 and 0.45 He needs a 0.55 share of nitrox holding 0.18 /
// 0.55 = 0.327 oxygen.
IdealShares IdealSharesFromHelium(const GasComposition& ideal, const SourceGases& available) {
  IdealShares s;
  s.helioxShare = ideal.fHe;
  s.nitroxShare = 1 - ideal.fHe;
  // All the oxygen comes from the nitrox.
  const double xi = Divide(ideal.fO2, s.nitroxShare);
  s.gases = SourceGases{available.helioxOxygen, available.helioxHelium, xi, 1 - xi};
  return s;
}

// Here the nitrox is given, so only the helium share f is free. It is solved first for the
// narcotic target and, if that leaves too much oxygen, again for the oxygen. With k = 1 the
// narcotic share of any nitrox is 1, so Fn = 0.55 gives f = 0.45.
AlternativeBlend AlternativeFromNitrox(const DiveParticulars& dive, double k,
                                       const IdealBlend& ideal, const SourceGases& gases) {
  const double x = gases.nitroxOxygen;
  const double Fn = TargetNarcoticFraction(dive, k);
  AlternativeBlend a;
  a.gases = gases;
  GasComposition& mix = a.blend.mix;
  // Helium dilutes the nitrox's narcotic share (x k + 1 - x) down to Fn.
  double f = Finite(1 - Divide(Fn, x * k + (1 - x)));
  mix.fHe = f;
  mix.fO2 = Finite((1 - f) * x);
  mix.fN2 = Finite((1 - f) * (1 - x));
  a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  // f was solved for exactly this narcotic depth, so the dive's own figure replaces the computed
  // one.
  a.blend.atDepth.nadMetres = dive.narcoticDepthMetres;
  // When ppO2 at depth exceeds the ideal blend's, the narcotic target gives way and the oxygen
  // fraction is held at the ideal one. An ideal 0.18 from a nitrox with x = 0.36 gives a nitrox
  // share of 0.5, hence 0.32 nitrogen and 0.5 helium.
  if (a.blend.atDepth.pO2Bar > ideal.blend.atDepth.pO2Bar) {
    a.oxygenLimited = true;
    mix.fO2 = ideal.blend.mix.fO2;
    const double nitroxShare = Divide(mix.fO2, x);
    mix.fN2 = Finite(nitroxShare * (1 - x));
    f = 1 - nitroxShare;
    mix.fHe = f;
    // This replaces the narcotic depth set above as well, since the limited mix no longer aims at
    // the dive's value.
    a.blend.atDepth = gas::MixAtDepth(dive.depthMetres, k, mix);
  }
  a.helioxShare = f;
  a.nitroxShare = 1 - f;
  return a;
}

// Solves for the added helium share by balancing narcotic gas: what is in the cylinder plus what
// the nitrox brings must equal Fn times the goal amount. With k = 1, 20 of oxygen and nitrogen
// present, 80 added, a goal of 100 and Fn = 0.55, f is (20 + 80 - 55) / 80 = 0.5625, so 45 of
// helium and 35 of nitrox. f is not clamped to 0..1 here.
Additions NarcoticPass(const PassInputs& p, const DiveParticulars& dive, double k) {
  const double x = p.gases.nitroxOxygen;
  const double A = p.addedAmount;
  const InitialContents& i = p.initial;
  const double Fn = TargetNarcoticFraction(dive, k);
  Additions add;
  // The helium share of the added gas that leaves Fn x n_g of narcotic gas in the mix.
  const double f = Divide((i.oxygen * k + i.nitrogen) + (x * k + (1 - x)) * A - Fn * p.goalAmount,
                          A * (1 - x) + A * x * k);
  add.helioxShareOfAdded = f;
  add.helium = Finite(f * A);
  add.oxygen = Finite((1 - f) * x * A);
  add.nitrogen = Finite((1 - f) * (1 - x) * A);
  add.helioxAdded = add.helium;
  return add;
}

// The missing oxygen sizes the nitrox, and helium takes what is left of the added amount. A goal
// of 100 at 0.18 with 2 of oxygen present lacks 16; nitrox with x = 0.32 supplies it in 50, so 80
// added leaves 30 for helium. Contents already richer in oxygen than the goal give negative
// figures.
Additions OxygenPass(const PassInputs& p, double goalOxygen) {
  const double x = p.gases.nitroxOxygen;
  Additions add;
  add.oxygen = Finite(p.goalAmount * goalOxygen - p.initial.oxygen);
  const double nitroxAdded = Divide(add.oxygen, x);
  add.nitrogen = Finite((1 - x) * nitroxAdded);
  add.helium = Finite(p.addedAmount - nitroxAdded);
  add.helioxAdded = add.helium;
  return add;
}

// The reverse of OxygenPass: helium is fixed first and the oxygen is whatever the remaining nitrox
// brings.
Additions HeliumPass(const PassInputs& p, double goalHelium) {
  const double x = p.gases.nitroxOxygen;
  Additions add;
  add.helium = Finite(goalHelium * p.goalAmount - p.initial.helium);
  const double nitroxAdded = Finite(p.addedAmount - add.helium);
  add.oxygen = Finite(nitroxAdded * x);
  add.nitrogen = Finite((1 - x) * nitroxAdded);
  add.helioxAdded = add.helium;
  return add;
}

// Shares are taken of the goal amount, not of the added amount, so they sum to less than 1 when
// the cylinder already held gas: 30 helium and 50 nitrox towards 100 give 0.30 and 0.50.
AddedShares PossibleShares(const Additions& added, double /*addedAmount*/, double goalAmount) {
  return {Divide(added.helium, goalAmount), Divide(added.oxygen + added.nitrogen, goalAmount)};
}

std::string HeliumLine(ShareLineUse use, double share, const SourceGases& /*gases*/) {
  const bool blend = use == ShareLineUse::kBlendDisplay || use == ShareLineUse::kAlternativeReport;
  return " " + Percent(share, 4, 1) + (blend ? " % HELIUM " : " [%] HELIUM ");
}

}  // namespace

// The table is built on the first call and the same object is returned by reference afterwards.
// Pure helium occupies the heliox fields throughout: startGases sets a heliox of 0 oxygen and 1
// helium, beside a nitrox that is all nitrogen.
const BlendFamily& HeliumNitroxFamily() {
  static const BlendFamily family{
      .introduction = BlendingIntroduction(
          " TRIMIX by blending HELIUM and NITROX ", " ************************************ ",
          " given by the user. It calculates the Ideal NITROX composition and fill  ",
          " pressures for HELIUM and NITROX.                                        ",
          " other NITROX compositions. The alternative blends will give NAD and ppO2"),
      .helioxMenuItem = false,
      .alternativeMenuText = "Trimix based on alt. Nitrox",
      .emptyLineBeforePrompt = true,
      .newDiveClearsResults = true,
      .startGases = SourceGases{0, 1, 0, 1},
      .heliox = HelioxReading::kNone,
      .showsHelioxHelium = false,
      .alternativeTypesHeliox = false,
      .alternativeGasLine = " be made from available NITROX ",
      .emptyHelioxPrompt = "",
      .emptyNitroxPrompt = " Available NITROX O2 [%] : ",
      .possibleHelioxPrompt = "",
      .possibleNitroxPrompt = " Available NITROX O2    [%] : ",
      .possibleGoalHeading = "",
      .possibleGoalPressureHead = " Goal TRIMIX pressure [",
      .possibleBlendWithoutDive = true,
      .fillHelioxAdd = " HELIUM: Add ",
      .fillNitroxAdd = " NITROX: Add ",
      .reportHelioxAdd = " HELIUM : Add ",
      .reportNitroxAdd = " NITROX : Add ",
      .summaryAlwaysAtDepth = false,
      .reportTitle = "            Trimix from Helium + Nitrox             ",
      .helioxShareLine = &HeliumLine,
      .nitroxShareLine = &NitroxShareLine,
      .formulas =
          {
              .idealShares = &IdealSharesFromHelium,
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
