// Rounding of figures by their decimal meaning, the ground every layer stands on: the
// console's number formats, the canvas's pixels and the fill arithmetic round alike.
//
// Halves are judged on the value's decimal meaning, not on its binary digits: the value
// is first rounded to 12 significant digits (the figures carry at least 11), and only
// that decimal is rounded half away from zero. So 50 x 0.209, held in binary as
// 10.4499..., rounds to 10.5, as a hand calculation gives.
#pragma once

#include <string>

namespace korval::base {

// `value` rounded half away from zero to `decimals` decimals.
double RoundDecimal(double value, int decimals);

// `value` truncated towards zero to `decimals` decimals (negative: to tens, hundreds...),
// judged on the 12-significant-digit decimal, so a typed 1230 psi x 0.069 stays 84.87.
double TruncateDecimal(double value, int decimals);

// The magnitude of a finite `value` rounded half away from zero to `decimals` decimals
// (below 0 counts as 0), as text: the integer digits without leading zeros, and a decimal point
// with `decimals` digits after it when `decimals` is above 0. No sign.
std::string RoundedDecimalText(double value, int decimals);

}  // namespace korval::base
