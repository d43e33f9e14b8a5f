// A calculation that cannot be done: the one error type that computations throw and the
// dialogues turn into a short line in their pane.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace korval::gas {

enum class CalcFault { kDivisionByZero, kOverflow, kInvalidOperation, kDidNotSettle };

class CalcError : public std::runtime_error {
 public:
  explicit CalcError(CalcFault fault) : std::runtime_error(Describe(fault)), fault_(fault) {}
  CalcFault Fault() const { return fault_; }

  // The pane line for `fault`; short enough for the narrowest pane (38 columns).
  static std::string Describe(CalcFault fault) {
    switch (fault) {
      case CalcFault::kDivisionByZero:
        return " Cannot compute: division by zero";
      case CalcFault::kOverflow:
        return " Cannot compute: number too large";
      case CalcFault::kInvalidOperation:
        return " Cannot compute: invalid operation";
      case CalcFault::kDidNotSettle:
        return " Cannot compute: no steady value";
    }
    return " Cannot compute";
  }

 private:
  CalcFault fault_;
};

// a / b, refusing a zero divisor.
inline double Divide(double a, double b) {
  if (b == 0.0) throw CalcError(CalcFault::kDivisionByZero);
  const double q = a / b;
  if (std::isinf(q)) throw CalcError(CalcFault::kOverflow);
  if (std::isnan(q)) throw CalcError(CalcFault::kInvalidOperation);
  return q;
}

// `value` itself, refusing an overflowed or invalid result.
inline double Finite(double value) {
  if (std::isinf(value)) throw CalcError(CalcFault::kOverflow);
  if (std::isnan(value)) throw CalcError(CalcFault::kInvalidOperation);
  return value;
}

// The largest magnitude a result may have. Every figure is shown after being multiplied by
// at most 100 (a percentage) or divided by a unit factor (0.3048 m per ft), and that must
// not overflow; no cylinder, depth or mix comes anywhere near it.
inline constexpr double kLargestShowable = 1e300;

// `value` itself, refusing a result that is not a finite number or is too large to show.
inline double Showable(double value) {
  if (std::isnan(value)) throw CalcError(CalcFault::kInvalidOperation);
  if (!(std::fabs(value) <= kLargestShowable)) throw CalcError(CalcFault::kOverflow);
  return value;
}

}  // namespace korval::gas
