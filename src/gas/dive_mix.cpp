#include "gas/dive_mix.h"

#include "gas/calc_error.h"

namespace korval::gas {

MixAtDepthValues MixAtDepth(double depthMetres, double narcoticOxygenFactor,
                            const GasComposition& mix) {
  const double D = depthMetres;
  const double k = narcoticOxygenFactor;
  MixAtDepthValues v;
  // 10 metres of sea water per bar, one bar of atmosphere at the surface.
  v.pO2Bar = Showable((D / 10 + 1) * mix.fO2);
  v.pHeBar = Showable((D / 10 + 1) * mix.fHe);
  v.pN2Bar = Showable((D / 10 + 1) * mix.fN2);
  // Air's narcotic share is its nitrogen, plus its oxygen when oxygen counts as narcotic.
  v.nadMetres = Showable(
      ((D + 10) * (mix.fO2 * k + mix.fN2)) / (AirOxygenFraction * k + AirNitrogenFraction) - 10);
  return v;
}

DiveMix IdealMix(const DiveParticulars& dive, double narcoticOxygenFactor) {
  const double D = dive.depthMetres;
  const double N = dive.narcoticDepthMetres;
  const double k = narcoticOxygenFactor;
  const double ambientBar = D / 10 + 1;
  DiveMix ideal;
  GasComposition& mix = ideal.mix;
  mix.fO2 = Showable(Divide(dive.maxPO2Bar, ambientBar));
  // The narcotic gas air would carry at the narcotic depth, scaled to the dive depth; with
  // k = 1 the mix's own oxygen already counts towards it.
  mix.fN2 = Showable(Divide(N + 10, D + 10) * (AirOxygenFraction * k + AirNitrogenFraction) -
                     mix.fO2 * k);
  mix.fHe = Showable((1 - mix.fN2) - mix.fO2);
  ideal.atDepth = MixAtDepth(D, k, mix);
  return ideal;
}

}  // namespace korval::gas
