// The figures a diver reads, in the program's one number format: contents as percentages
// of their fractions, pressures and depths in the user's units.
#pragma once

#include <string>
#include <string_view>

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

// Where a line of figures is written: the screen puts the unit straight after a figure
// ("47[bar]"), the report a blank before it ("47 [bar]").
enum class FigureLayout { kScreen, kReport };

// One step of a fill: `head` (" HELIUM: Add "), the pressure to add and the pressure to
// fill to, both in whole units: " HELIUM: Add   47[bar] to :   47[bar]". A step that adds
// nothing reads 0, never "-0": the difference of two equal pressures can come out a hair
// below zero, and a blender reads a minus sign as gas to let out.
inline std::string AdditionLine(std::string_view head, double addedKpa, double toKpa,
                                const Settings& s, FigureLayout layout) {
  const std::string unit = (layout == FigureLayout::kReport ? " [" : "[") + s.PressureUnit() + "]";
  std::string added = PressureFigure(addedKpa, s, 4, 0);
  if (added == "  -0") added = "   0";
  return std::string(head) + added + unit + " to : " + PressureFigure(toKpa, s, 4, 0) + unit;
}

}  // namespace korval::shell
