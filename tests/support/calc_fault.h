// What a computation that cannot be done throws, for checking in one expression:
// EXPECT_EQ(FaultOf([&] { Compute(); }), gas::CalcFault::kDivisionByZero).
#pragma once

#include <optional>
#include <ostream>

#include "gas/calc_error.h"

namespace korval::gas {

// A fault in a failed check reads as its name.
inline void PrintTo(CalcFault fault, std::ostream* os) {
  switch (fault) {
    case CalcFault::kDivisionByZero:
      *os << "kDivisionByZero";
      return;
    case CalcFault::kOverflow:
      *os << "kOverflow";
      return;
    case CalcFault::kInvalidOperation:
      *os << "kInvalidOperation";
      return;
    case CalcFault::kDidNotSettle:
      *os << "kDidNotSettle";
      return;
  }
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
