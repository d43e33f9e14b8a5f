// The program's number formats. Every figure a diver reads goes through these, rounded by
// the decimal rule of base/rounding.h: 50 x 0.209, held in binary as 10.4499..., shows as
// 10.5, as a hand calculation gives.
#pragma once

#include <stdexcept>
#include <string>

namespace korval::console {

// A figure that is not a finite number: the calculation behind it failed, and no diver
// must ever read it. Fixed refuses to write one; the calculator's menu says so in its
// pane instead.
class UnshowableNumber : public std::runtime_error {
 public:
  UnshowableNumber() : std::runtime_error("a figure that is not a finite number") {}
};

// Fixed-point, width `width`, `decimals` decimals: right-aligned in `width` characters (a
// value that needs more room takes it), no decimal point when `decimals` is 0. A value
// below zero keeps its minus sign even when it rounds to zero; zero itself has none.
// Throws UnshowableNumber for an infinite or undefined value.
std::string Fixed(double value, int width, int decimals);

// Integer right-aligned in `width` characters; width 0 means no padding.
std::string Integer(long long value, int width = 0);

}  // namespace korval::console
