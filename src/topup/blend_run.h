// What one run of a Trimix or Heliair calculator holds, and the two computations every one
// of them shares: the ideal mix for a dive, and what any mix gives at the dive depth.
//
// Units: depths in metres, dive partial pressures in bar, gas contents as fractions 0..1
// (typed and shown as percentages). Nothing here reads or writes the screen.
#pragma once

#include "shell/settings.h"

namespace korval::topup {

// The oxygen, helium and nitrogen contents of one gas, as fractions. Nothing forces them
// to lie in 0..1 or to add up to 1: a typed mix is taken as typed.
struct GasComposition {
  double fO2 = 0.0;
  double fHe = 0.0;
  double fN2 = 0.0;
};

// The dive a gas is meant for, as typed and converted to metres; max pO2 is always in bar.
struct DiveParticulars {
  double depthMetres = 0.0;
  double narcoticDepthMetres = 0.0;
  double maxPO2Bar = 0.0;
};

// A mix at the dive depth: its partial pressures and the depth at which air would be as
// narcotic (NAD). Every NAD shown is nadMetres divided by the DepthFactor.
struct MixAtDepthValues {
  double pO2Bar = 0.0;
  double pHeBar = 0.0;
  double pN2Bar = 0.0;
  double nadMetres = 0.0;
};

// A mix together with its values at the dive depth: the ideal and the alternative mix.
struct DiveMix {
  GasComposition mix;
  MixAtDepthValues atDepth;
};

// The partial pressures of `mix` at `depthMetres` (ambient D / 10 + 1 bar) and its NAD:
// the depth at which air has the same narcotic partial pressure, nitrogen alone when
// `narcoticOxygenFactor` (k) is 0, nitrogen and oxygen when it is 1.
// Throws gas::CalcError when a result overflows or is not a number.
MixAtDepthValues MixAtDepth(double depthMetres, double narcoticOxygenFactor,
                            const GasComposition& mix);

// The ideal Trimix for `dive`: the oxygen that gives max pO2 at depth, the nitrogen (and,
// with k = 1, oxygen) that gives the narcotic depth, and helium for the rest; with its
// values at depth. The fractions are not rounded and not limited: a shallow dive gives
// more than 100 % oxygen and negative helium.
// Throws gas::CalcError kDivisionByZero for a depth of -10 m (no ambient pressure).
DiveMix IdealMix(const DiveParticulars& dive, double narcoticOxygenFactor);

// The fields that every calculator built on the shared skeleton holds for the length of
// one call from the main menu. A calculator embeds it (a struct holding a BlendRun, or one
// deriving from it) and adds its own fill inputs and results beside it.
struct BlendRun {
  explicit BlendRun(const shell::Settings& calculatorSettings) : settings(calculatorSettings) {}

  // The settings as they were when the calculator started; later changes are not seen.
  shell::Settings settings;

  // Set together, and only when the ideal mix of the dive could be computed.
  DiveParticulars dive;
  DiveMix ideal;
  int DiveDefined = 0;  // 1 once a dive has been defined

  // Set together, and only when the alternative mix could be evaluated.
  DiveMix alternative;
  int AlternativeDefined = 0;

  int FillDone = 0;     // 1 while the run holds a complete fill result
  int BottleState = 0;  // of that fill: 1 empty, 2 contained some gas; 0 when there is none
};

// The depth at which a fill's mixed result is evaluated: the dive's, or the surface (0 m)
// when no dive has been defined.
double FillDepthMetres(const BlendRun& run);

}  // namespace korval::topup
