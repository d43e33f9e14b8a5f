// Conversions between what the user types and sees (m or ft, bar or psi) and what the
// calculations hold (metres, kPa). The factors themselves live in Settings.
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

}  // namespace korval::shell
