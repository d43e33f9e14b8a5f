// Small formatting helpers of the blending screens and report.
#pragma once

#include <string>

#include "console/number_format.h"

namespace korval::blending {

// A fraction shown as a percentage, fixed-point.
inline std::string Percent(double fraction, int width, int decimals) {
  return console::Fixed(fraction * 100, width, decimals);
}

}  // namespace korval::blending
