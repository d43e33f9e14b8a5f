#include "gas/compressibility.h"

#include <cmath>

#include "gas/calc_error.h"

namespace korval::gas {
namespace {

// The equation of state is solved until it gives back the cylinder pressure to within this.
constexpr double kPressureToleranceKpa = 0.01;

using PureGasFactor = double (*)(double, double, GasModel);

// One gas's share of a mix's factor. A gas the mix does not hold adds nothing, so its factor
// is not evaluated: a helium fill far above blending pressures must not fail because the
// oxygen it does not contain would not settle there.
double Share(double fraction, PureGasFactor factor, double pressureKpa, double temperatureK,
             GasModel model) {
  if (fraction == 0) return 0.0;
  return fraction * factor(pressureKpa, temperatureK, model);
}

double RealOrIdeal(double pressureKpa, double temperatureK, GasModel model,
                   const BeattieBridgemanConstants& gas) {
  if (model == GasModel::kIdealGas) return 1.0;
  return BeattieBridgemanSolve(pressureKpa, temperatureK, gas).Z;
}

}  // namespace

CompressibilitySolution BeattieBridgemanSolve(double pressureKpa, double temperatureK,
                                              const BeattieBridgemanConstants& gas) {
  const double P = pressureKpa;
  const double T = temperatureK;
  const double R = GasConstant;
  if (!std::isfinite(P) || !std::isfinite(T)) throw CalcError(CalcFault::kInvalidOperation);

  // Start from the volume the gas would take if it were ideal.
  double V = Divide(R * T, P);
  // Far above blending pressures the volumes fall into a cycle of two, four or eight values
  // and the tolerance is never met. The passes are deterministic, so a volume that comes
  // back exactly to an earlier one proves such a cycle; comparing with a checkpoint that is
  // moved after 1, 2, 4, 8... passes catches a cycle of any length soon after it starts.
  double checkpoint = V;
  int sinceCheckpoint = 0;
  int checkpointSpan = 1;
  for (int pass = 1; pass <= kMaxVolumePasses; ++pass) {
    const double A = gas.A0 * (1 - Divide(gas.a, V));
    const double B = gas.B0 * (1 - Divide(gas.b, V));
    const double epsilon = Divide(gas.c, V * T * T * T);
    const double Pc = Finite(Divide(R * T * (1 - epsilon) * (V + B), V * V) - Divide(A, V * V));
    const double Z = Divide(Pc * V, R * T);
    if (std::fabs(P - Pc) < kPressureToleranceKpa) return {Z, pass};
    // The volume at which this Z would give the cylinder pressure: V * Pc / P.
    V = Divide(Z * R * T, P);
    if (V == checkpoint) break;
    if (++sinceCheckpoint == checkpointSpan) {
      checkpoint = V;
      sinceCheckpoint = 0;
      checkpointSpan *= 2;
    }
  }
  throw CalcError(CalcFault::kDidNotSettle);
}

double CompressibilityHelium(double pressureKpa, double temperatureK, GasModel model) {
  return RealOrIdeal(pressureKpa, temperatureK, model, kHeliumConstants);
}

double CompressibilityOxygen(double pressureKpa, double temperatureK, GasModel model) {
  return RealOrIdeal(pressureKpa, temperatureK, model, kOxygenConstants);
}

double CompressibilityNitrogen(double pressureKpa, double temperatureK, GasModel model) {
  return RealOrIdeal(pressureKpa, temperatureK, model, kNitrogenConstants);
}

double MixtureCompressibility(double pressureKpa, double temperatureK, const GasComposition& mix,
                              GasModel model) {
  if (!std::isfinite(mix.fHe) || !std::isfinite(mix.fO2) || !std::isfinite(mix.fN2)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  const double he = Share(mix.fHe, CompressibilityHelium, pressureKpa, temperatureK, model);
  const double o2 = Share(mix.fO2, CompressibilityOxygen, pressureKpa, temperatureK, model);
  const double n2 = Share(mix.fN2, CompressibilityNitrogen, pressureKpa, temperatureK, model);
  return Finite(he + o2 + n2);
}

double MolarDensity(double pressureKpa, double temperatureK, double z) {
  if (!std::isfinite(pressureKpa) || !std::isfinite(temperatureK) || !std::isfinite(z)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  return Divide(Divide(pressureKpa, GasConstant * temperatureK), z);
}

double MixMolarDensity(double pressureKpa, double temperatureK, const GasComposition& mix,
                       GasModel model) {
  return MolarDensity(pressureKpa, temperatureK,
                      MixtureCompressibility(pressureKpa, temperatureK, mix, model));
}

}  // namespace korval::gas
