// What a computation that cannot be done throws, for checking in one expression:
// EXPECT_EQ(FaultOf([&] { Compute(); }), gas::CalcFault::kDivisionByZero).
#pragma once

#include <optional>
#include <ostream>

#include "gas/calc_error.h"

namespace korval::gas {

// A fault in a failed check reads as its pane line.
inline void PrintTo(CalcFault fault, std::ostream* os) {
  *os << CalcError::Describe(fault);
}

}  // namespace korval::gas

namespace korval::testing {

// The fault of the CalcError that `compute` throws; none when it ends without one.
template <typename Compute>
std::optional<gas::CalcFault> FaultOf(Compute&& compute) {
  try {
    compute();
  } catch (const gas::CalcError& error) {
    return error.Fault();
  }
  return std::nullopt;
}

}  // namespace korval::testing
