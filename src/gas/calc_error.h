// A calculation that cannot be done: the one error type that computations throw; the
// calculator frame turns it into a short line in the pane the user is working in.
#pragma once

#include <cmath>
#include <exception>

namespace korval::gas {

// Why a calculation could not be done. The words a blender reads for each belong to the
// screens that show them.
enum class CalcFault { kDivisionByZero, kOverflow, kInvalidOperation, kDidNotSettle };

class CalcError : public std::exception {
 public:
  explicit CalcError(CalcFault fault) : fault_(fault) {}
  CalcFault Fault() const { return fault_; }
  const char* what() const noexcept override { return "gas calculation cannot be done"; }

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
