// The pressure at which a given amount of a mix stands in a cylinder: the way back from the
// amounts of the fill arithmetic to the pressures a blender reads on the gauge.
#pragma once

#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::gas {

// The most passes SolveMixPressure makes. Ordinary fills settle within a few tens; an amount
// that has not settled by this many (a negative one from unchecked input, for example)
// never will.
inline constexpr int kMaxMixPressurePasses = 10000;

// A cylinder pressure and the number of compressibility evaluations it took.
struct MixPressureSolution {
  double PressureKpa = 0.0;
  int Passes = 0;
};

// The pressure (kPa) at which `amount` kmol/m3 of `mix` stands at `temperatureK` in `model`. A
// damped iteration from the ideal-gas pressure: each pass moves halfway towards n R T Z, with Z
// taken at the current pressure, until the two agree to within 0.001 kPa. The result is the
// pressure at which Z was last evaluated. In the ideal-gas model the first pass ends it with n R T
// (times the sum of the fractions). Throws CalcError: kInvalidOperation for a non-finite amount or
// temperature, kOverflow when n R T is beyond a double, kDidNotSettle after kMaxMixPressurePasses,
// and whatever MixtureCompressibility throws (kDivisionByZero for an amount of 0 in the real-gas
// model).
MixPressureSolution SolveMixPressure(double amount, const GasComposition& mix, double temperatureK,
                                     GasModel model);

}  // namespace korval::gas
