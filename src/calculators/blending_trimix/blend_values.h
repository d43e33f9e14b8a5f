// What the blending calculators compute and keep: Trimix made from a helium-carrying gas
// (heliox, or pure helium) filled first and a nitrox (or air) filled after it.
//
// Units: depths in metres, dive partial pressures in bar, cylinder pressures in kPa (gauge
// figure, no atmosphere added), amounts of gas in kmol per m3 of cylinder, gas contents and
// shares as fractions 0..1. Nothing here reads or writes the screen.
#pragma once

#include "gas/dive_mix.h"
#include "gas/drain.h"
#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::blending {

using gas::DiveMix;
using gas::DiveParticulars;
using gas::GasComposition;
using gas::MixAtDepthValues;

// The two source gases of a blend. Heliox is helium with some oxygen (pure helium has
// oxygen 0, helium 1); the nitrox is oxygen and nitrogen (air is 0.209 and 0.791).
// Each pair is kept as it was typed or derived, so a helium fraction of (100 - typed) / 100
// stays that and is not recomputed as 1 - oxygen.
struct SourceGases {
  double helioxOxygen = 0.0;
  double helioxHelium = 1.0;
  double nitroxOxygen = 0.0;
  double nitroxNitrogen = 1.0;
};

// What the cylinder holds before filling: pressure, contents and amounts.
struct InitialContents {
  double pressureKpa = 0.0;
  GasComposition mix;
  double amount = 0.0;    // n_i
  double helium = 0.0;    // nHe_i
  double oxygen = 0.0;    // nO2_i
  double nitrogen = 0.0;  // nN2_i
};

// The ideal Trimix for the dive and the shares of the two source gases that make it.
struct IdealBlend {
  DiveMix blend;
  double helioxShare = 0.0;  // of the blend, a fraction
  double nitroxShare = 0.0;
  // The gases that make the blend: the available heliox and the nitrox this blend needs,
  // or (heliox and air) the heliox it needs and air.
  SourceGases gases;
};

// A blend made from a gas the diver has: the narcotic depth is met exactly unless that
// would give more oxygen than the ideal blend; then the ideal oxygen content is met.
struct AlternativeBlend {
  DiveMix blend;
  double helioxShare = 0.0;
  double nitroxShare = 0.0;
  SourceGases gases;
  bool oxygenLimited = false;
};

// The last complete fill: heliox first from the initial to an intermediate pressure, then
// the nitrox to the goal pressure.
struct BlendFillResult {
  gas::FillOutcome outcome = gas::FillOutcome::kPlainFill;
  double typedPressureKpa = 0.0;  // what the cylinder held before any drain
  InitialContents initial;        // what the fill starts from: all of it, or what is kept
  SourceGases gases;

  // After the heliox.
  double intermediatePressureKpa = 0.0;  // P1
  double intermediateAmount = 0.0;       // n_1
  double intermediateHelium = 0.0;
  double intermediateOxygen = 0.0;
  double intermediateNitrogen = 0.0;
  GasComposition intermediate;  // contents after the heliox

  // After the nitrox.
  double goalPressureKpa = 0.0;  // Pg
  double goalAmount = 0.0;       // n_g, the last one computed
  double finalHelium = 0.0;
  double finalOxygen = 0.0;
  double finalNitrogen = 0.0;
  GasComposition finalMix;

  // What the gauge shows each gas adds, kPa.
  double helioxAddedKpa = 0.0;  // P1 - Pi
  double nitroxAddedKpa = 0.0;  // Pg - P1

  // Parts of the final amount that come from the initial gas, the heliox and the nitrox.
  double initialShare = 0.0;
  double helioxShare = 0.0;
  double nitroxShare = 0.0;

  MixAtDepthValues atDepth;  // of the final mix, at the depth that held when it was filled
  int passes = 0;            // passes over the goal amount
};

// What a cylinder's present contents allow with the chosen gases and goal pressure: only
// shown, before the diver chooses the goal helium content.
struct PossibleBlend {
  double goalPressureKpa = 0.0;
  GasComposition finalMix;
  bool hasAtDepth = false;  // partial pressures and NAD belong to a dive-driven blend only
  MixAtDepthValues atDepth;
  InitialContents initial;
  SourceGases gases;
  double initialShare = 0.0;
  double helioxShare = 0.0;
  double nitroxShare = 0.0;
  bool oxygenLimited = false;
  int passes = 0;
};

}  // namespace korval::blending
