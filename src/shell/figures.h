// The figures a diver reads, in the program's one number format: contents as percentages
// of their fractions, pressures and depths in the user's units.
#pragma once

#include <string>

#include "console/number_format.h"
#include "shell/settings.h"
#include "shell/units.h"

namespace korval::shell {

// A fraction (0 to 1) shown as a percentage.
inline std::string Percent(double fraction, int width, int decimals) {
  return console::Fixed(fraction * 100, width, decimals);
}

// A cylinder pressure held in kPa, shown in bar or psi.
inline std::string PressureFigure(double kpa, const Settings& s, int width, int decimals) {
  return console::Fixed(KpaToShown(kpa, s), width, decimals);
}

// A depth held in metres, shown in m or ft.
inline std::string DepthFigure(double metres, const Settings& s, int width, int decimals) {
  return console::Fixed(MetresToShown(metres, s), width, decimals);
}

}  // namespace korval::shell
