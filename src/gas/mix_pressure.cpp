#include "gas/mix_pressure.h"

#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"

namespace korval::gas {
namespace {

// Pressure and n R T Z must agree to within this before a fill step's pressure is shown.
constexpr double kPressureToleranceKpa = 0.001;

}  // namespace

MixPressureSolution SolveMixPressure(double amount, const GasComposition& mix, double temperatureK,
                                     GasModel model) {
  if (!std::isfinite(amount) || !std::isfinite(temperatureK)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  // Start from n R T, the pressure the amount would have as an ideal gas.
  double pressure = Finite(amount * GasConstant * temperatureK);
  double pressureAtZ = pressure;
  for (int pass = 1; pass <= kMaxMixPressurePasses; ++pass) {
    // Halfway steps damp the swing between a pressure and the Z evaluated there.
    pressure = Finite((pressure + pressureAtZ) / 2);
    const double z = MixtureCompressibility(pressure, temperatureK, mix, model);
    pressureAtZ = amount * GasConstant * temperatureK * z;
    if (std::fabs(pressure - pressureAtZ) < kPressureToleranceKpa) return {pressure, pass};
  }
  throw CalcError(CalcFault::kDidNotSettle);
}

}  // namespace korval::gas
