/*
 * Takes a typed line apart into tokens and turns a token into a number or refuses it whole.
 * TokenCursor moves past what it hands out, so repeated calls of Next walk the line. The parsers
 * expect a token without blanks; a stray character anywhere makes them return nullopt.
 */
#include "console/number_input.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace korval::console {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsTokenSeparator(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 32 || u == 127;
}

std::optional<std::string> TokenCursor::Next() {
  while (pos_ < text_.size() && IsTokenSeparator(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return std::nullopt;
  const size_t start = pos_;
  while (pos_ < text_.size() && !IsTokenSeparator(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

// Looks ahead without moving the cursor, so a following Next still finds the same token.
bool TokenCursor::AtEnd() const {
  for (size_t i = pos_; i < text_.size(); ++i) {
    if (!IsTokenSeparator(text_[i])) return false;
  }
  return true;
}

std::optional<int16_t> ParseInteger(std::string_view token) {
  size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  if (i >= token.size()) return std::nullopt;
  long long value = 0;
  if (token[i] == '$') {
    if (++i >= token.size()) return std::nullopt;
    for (; i < token.size(); ++i) {
      if (!std::isxdigit(static_cast<unsigned char>(token[i]))) return std::nullopt;
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(token[i])));
      value = value * 16 + (IsDigit(c) ? c - '0' : c - 'a' + 10);
      // Checked at every digit, so a long token is refused before the sum can overflow.
      if (value > 0xFFFF) return std::nullopt;
    }
    // $FFFF is 65535 and becomes -1.
    if (value > 0x7FFF) value -= 0x10000;
  } else {
    for (; i < token.size(); ++i) {
      if (!IsDigit(token[i])) return std::nullopt;
      value = value * 10 + (token[i] - '0');
      // 32768 passes here because -32768 is valid; the test after the loop refuses it without the
      // minus.
      if (value > 32768) return std::nullopt;
    }
    if (!negative && value > 32767) return std::nullopt;
  }
  return static_cast<int16_t>(negative ? -value : value);
}

std::optional<double> ParseReal(std::string_view token) {
  size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  while (i < token.size() && IsDigit(token[i])) ++i, ++digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && IsDigit(token[i])) ++i, ++digits;
  }
  // Digits on either side of the point count together: 5. and .5 pass, a lone point does not.
  if (digits == 0) return std::nullopt;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < token.size() && IsDigit(token[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // strtod alone would read 12 from 12m, so leftover characters are refused first.
  if (i != token.size()) return std::nullopt;
  const std::string text(token);
  const double value = std::strtod(text.c_str(), nullptr);
  // 1e999 overflows to infinity and is refused.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace korval::console
