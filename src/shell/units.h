// Conversions between what the user types and sees (m or ft, bar or psi, C or F) and what the
// calculations hold (metres, kPa, K). The factors themselves live in Settings.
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

// A typed temperature in C or F, in kelvin as the gas model counts them: 273 above
// Celsius, so that 20 C is the model's own 293 K (gas::FillTemperature) and a fill corrected
// to 20 C shows what one without correction shows.
inline double TemperatureToKelvin(double typed, const Settings& s) {
  const double celsius = s.Imperial() ? (typed - 32) * 5 / 9 : typed;
  return celsius + 273;
}
// A temperature in kelvin, in C or F.
inline double KelvinToShown(double kelvin, const Settings& s) {
  const double celsius = kelvin - 273;
  return s.Imperial() ? celsius * 9 / 5 + 32 : celsius;
}

}  // namespace korval::shell
