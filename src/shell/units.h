// Conversions between what the user types and sees (m or ft, bar or psi, degrees C or F)
// and what the calculations hold (metres, kPa, K). The factors themselves live in Settings.
#pragma once

#include "shell/settings.h"

namespace korval::shell {

// A typed pressure in the user's unit, in kPa: no atmospheric pressure is added.
inline double PressureToKpa(double typed, const Settings& s) {
  return typed * s.BarPerPressureUnit() * 100;
}
// A pressure in kPa, in the user's unit.
inline double KpaToShown(double kpa, const Settings& s) {
  return kpa / 100 / s.BarPerPressureUnit();
}
// A typed depth in the user's unit, in metres.
inline double DepthToMetres(double typed, const Settings& s) {
  return typed * s.MetresPerDepthUnit();
}
// A depth in metres, in the user's unit.
inline double MetresToShown(double metres, const Settings& s) {
  return metres / s.MetresPerDepthUnit();
}

// 0 degrees C in kelvin. A temperature the user types is a measured one, to a tenth, so the
// exact offset is used (the compressibility look-up keeps its whole 273 of its own).
inline constexpr double kCelsiusZeroK = 273.15;

// A typed temperature in the user's unit (degrees F in Imperial, C in Metric), in K.
inline double TemperatureToKelvin(double typed, const Settings& s) {
  const double celsius = s.Imperial() ? (typed - 32) * 5 / 9 : typed;
  return celsius + kCelsiusZeroK;
}
// A temperature in K, in the user's unit.
inline double KelvinToShown(double kelvin, const Settings& s) {
  const double celsius = kelvin - kCelsiusZeroK;
  return s.Imperial() ? celsius * 9 / 5 + 32 : celsius;
}

}  // namespace korval::shell
