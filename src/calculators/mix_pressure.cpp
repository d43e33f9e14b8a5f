#include "calculators/mix_pressure.h"

#include <cmath>

#include "gas/calc_error.h"

namespace korval::calculators {
namespace {

// Pressure and n R T Z must agree to within this before a fill step's pressure is shown.
constexpr double kPressureToleranceKpa = 0.001;

}  // namespace

MixPressureSolution SolveMixPressure(double amount, double fHe, double fO2, double fN2,
                                     double temperatureK, int gasModel) {
  using gas::CalcError;
  using gas::CalcFault;
  if (!std::isfinite(amount) || !std::isfinite(temperatureK)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  // Start from n R T, the pressure the amount would have as an ideal gas.
  double pressure = gas::Finite(amount * gas::GasConstant * temperatureK);
  double pressureAtZ = pressure;
  for (int pass = 1; pass <= kMaxMixPressurePasses; ++pass) {
    // Halfway steps damp the swing between a pressure and the Z evaluated there.
    pressure = gas::Finite((pressure + pressureAtZ) / 2);
    const double z = gas::MixtureCompressibility(pressure, temperatureK, fHe, fO2, fN2, gasModel);
    pressureAtZ = amount * gas::GasConstant * temperatureK * z;
    if (std::fabs(pressure - pressureAtZ) < kPressureToleranceKpa) return {pressure, pass};
  }
  throw CalcError(CalcFault::kDidNotSettle);
}

}  // namespace korval::calculators
