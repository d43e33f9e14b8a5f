// Reading numbers from typed text, as every prompt of the program does: blanks, tabs and
// line ends before the number are skipped, and the number is the run of characters up to
// the next blank or control character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korval::console {

// The characters that end a number token: blanks and every control character.
bool IsTokenSeparator(char c);

// A typed line being taken apart token by token.
class TokenCursor {
 public:
  TokenCursor() = default;
  explicit TokenCursor(std::string text) : text_(std::move(text)) {}

  // The next token, or nullopt when only separators are left.
  std::optional<std::string> Next();
  bool AtEnd() const;

 private:
  std::string text_;
  size_t pos_ = 0;
};

// An integer token: optional sign, then decimal digits or `$` and hexadecimal digits,
// within the 16-bit range of the program's menu numbers and settings ($8000-$FFFF are the
// negative values, as a 16-bit machine word reads them).
std::optional<int16_t> ParseInteger(std::string_view token);

// A real token: optional sign, digits with an optional decimal point and more digits (or
// a decimal point and digits), and an optional exponent. Values beyond the range of a
// double are not numbers.
std::optional<double> ParseReal(std::string_view token);

}  // namespace korval::console
