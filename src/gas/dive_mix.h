// The mixes of a dive: what a mix gives at the dive depth, and the ideal Trimix for a dive.
//
// Units: depths in metres, dive partial pressures in bar, gas contents as fractions 0..1.
#pragma once

#include "gas/gas_composition.h"

namespace korval::gas {

// The dive a gas is meant for, converted to metres; max pO2 is always in bar.
struct DiveParticulars {
  double depthMetres = 0.0;
  double narcoticDepthMetres = 0.0;
  double maxPO2Bar = 0.0;
};

// A mix at the dive depth: its partial pressures and the depth at which air would be as
// narcotic (NAD).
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
// Throws CalcError when a result overflows or is not a number.
MixAtDepthValues MixAtDepth(double depthMetres, double narcoticOxygenFactor,
                            const GasComposition& mix);

// The ideal Trimix for `dive`: the oxygen that gives max pO2 at depth, the nitrogen (and,
// with k = 1, oxygen) that gives the narcotic depth, and helium for the rest; with its
// values at depth. The fractions are not rounded and not limited: a shallow dive gives
// more than 100 % oxygen and negative helium.
// Throws CalcError kDivisionByZero for a depth of -10 m (no ambient pressure).
DiveMix IdealMix(const DiveParticulars& dive, double narcoticOxygenFactor);

}  // namespace korval::gas
