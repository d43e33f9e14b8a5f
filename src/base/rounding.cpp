#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korval::base {
namespace {

constexpr int kSignificantDigits = 12;

// A non-negative decimal number: digits with the decimal point after `intDigits` of them.
struct Decimal {
  std::string digits;  // most significant first, no sign
  int intDigits = 0;   // how many of `digits` stand before the decimal point (may be <= 0)
};

// The magnitude of `value` to 12 significant digits, as an exact decimal.
Decimal ToDecimal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
  // buffer holds d.ddddddddddde[+-]XX
  std::string text(buffer);
  const auto ePos = text.find('e');
  Decimal d;
  d.digits = text.substr(0, 1) + text.substr(2, ePos - 2);
  d.intDigits = std::atoi(text.c_str() + ePos + 1) + 1;
  return d;
}

// Digits of `d` rounded (or truncated) at `decimals` places, as a decimal with exactly
// `decimals` fraction digits and at least one integer digit.
Decimal Cut(Decimal d, int decimals, bool roundHalfAway) {
  // Pad so that every needed digit exists: leading zeros before, trailing zeros after.
  if (d.intDigits < 1) {
    d.digits.insert(0, static_cast<size_t>(1 - d.intDigits), '0');
    d.intDigits = 1;
  }
  const int keep = d.intDigits + decimals;  // digits kept
  if (keep < 0) return Decimal{std::string(1 + std::max(decimals, 0), '0'), 1};
  if (static_cast<int>(d.digits.size()) < keep + 1) {
    d.digits.append(static_cast<size_t>(keep + 1 - static_cast<int>(d.digits.size())), '0');
  }
  const bool roundUp = roundHalfAway && d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      if (d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
      } else {
        ++d.digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      d.digits.insert(0, 1, '1');
      ++d.intDigits;
    }
  }
  if (decimals < 0) {  // truncation to tens and beyond: refill the cut places with zeros
    d.digits.append(static_cast<size_t>(-decimals), '0');
  }
  if (d.intDigits <= 0 || d.digits.empty()) {
    d.digits = std::string(1, '0') + d.digits;
    d.intDigits = 1;
  }
  return d;
}

std::string Text(const Decimal& d, int decimals) {
  std::string text = d.digits.substr(0, static_cast<size_t>(d.intDigits));
  // Leading zeros of the integer part go, one digit stays.
  const auto first = text.find_first_not_of('0');
  text = first == std::string::npos ? "0" : text.substr(first);
  if (decimals > 0) text += "." + d.digits.substr(static_cast<size_t>(d.intDigits));
  return text;
}

double Parse(const std::string& text, bool negative) {
  const double magnitude = std::strtod(text.c_str(), nullptr);
  return negative ? -magnitude : magnitude;
}

}  // namespace

double RoundDecimal(double value, int decimals) {
  if (!std::isfinite(value) || value == 0) return value;
  return Parse(Text(Cut(ToDecimal(value), decimals, true), std::max(decimals, 0)), value < 0);
}

double TruncateDecimal(double value, int decimals) {
  if (!std::isfinite(value) || value == 0) return value;
  return Parse(Text(Cut(ToDecimal(value), decimals, false), std::max(decimals, 0)), value < 0);
}

std::string RoundedDecimalText(double value, int decimals) {
  decimals = std::max(decimals, 0);
  return Text(Cut(ToDecimal(value), decimals, true), decimals);
}

}  // namespace korval::base
