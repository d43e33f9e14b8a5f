/*
 * Turns figures into right-aligned text: the digits are rounded first, the sign is put on next and
 * the padding last.
 */
#include "console/number_format.h"

#include <cmath>
#include <string>

#include "base/rounding.h"

namespace korval::console {
namespace {

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string Fixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) throw UnshowableNumber();
  std::string text = base::RoundedDecimalText(value, decimals);
  // The sign comes from the value, not the rounded digits, so -0.04 to one decimal gives -0.0.
  if (value < 0) text.insert(0, 1, '-');
  return PadLeft(text, width);
}

std::string Integer(long long value, int width) { return PadLeft(std::to_string(value), width); }

}  // namespace korval::console
