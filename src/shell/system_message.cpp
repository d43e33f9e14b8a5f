#include "shell/system_message.h"

#include <optional>

#include "console/cp437.h"

namespace korval::shell {
namespace {

struct ErrorName {
  unsigned long code;  // as winerror.h numbers it
  std::string_view name;
};

// The errors that opening, reading, writing and renaming a file in a folder may meet, on a
// local disk, a USB stick or a network share.
constexpr ErrorName kErrorNames[] = {
    {2, "file not found"},
    {3, "path not found"},
    {4, "too many open files"},
    {5, "access denied"},
    {8, "not enough memory"},
    {15, "invalid drive"},
    {19, "write protected"},
    {21, "device not ready"},
    {23, "data error"},
    {29, "write fault"},
    {30, "read fault"},
    {31, "device failure"},
    {32, "sharing violation"},
    {33, "lock violation"},
    {39, "disk full"},
    {53, "network path not found"},
    {59, "network error"},
    {64, "network name no longer available"},
    {65, "network access denied"},
    {67, "network name not found"},
    {80, "file exists"},
    {112, "disk full"},
    {123, "invalid name"},
    {161, "bad path name"},
    {183, "file exists"},
    {206, "name too long"},
    {267, "not a folder"},
    {303, "delete pending"},
    {1117, "input/output error"},
    {1392, "file corrupt"},
};

// `text` on one line in code page 437: its line ends and tabs as single blanks, without the
// blanks and the full stop at its ends; nullopt when it is empty or has a character that
// code page 437 cannot show.
std::optional<std::string> ShownInCp437(std::u16string_view text) {
  std::string shown;
  bool blank = false;  // a blank is owed before the next character
  for (const char16_t c : text) {
    if (c == u' ' || c == u'\r' || c == u'\n' || c == u'\t') {
      blank = !shown.empty();
      continue;
    }
    // Half of a UTF-16 pair is no character of code page 437 either.
    const std::optional<unsigned char> code = console::UnicodeToCp437(c);
    if (!code) return std::nullopt;
    if (blank) shown += ' ';
    blank = false;
    shown += static_cast<char>(*code);
  }
  while (!shown.empty() && (shown.back() == '.' || shown.back() == ' ')) shown.pop_back();
  if (shown.empty()) return std::nullopt;
  return shown;
}

// The short English name of Windows error `code`; empty for a code not in the table.
std::string_view ShortErrorName(unsigned long code) {
  for (const ErrorName& error : kErrorNames) {
    if (error.code == code) return error.name;
  }
  return "";
}

}  // namespace

std::string ReadableSystemMessage(unsigned long code, std::u16string_view local,
                                  std::u16string_view english) {
  if (std::optional<std::string> shown = ShownInCp437(local)) return *shown;
  if (std::optional<std::string> shown = ShownInCp437(english)) return *shown;
  std::string reason = "system error " + std::to_string(code);
  if (const std::string_view name = ShortErrorName(code); !name.empty()) {
    reason += " (" + std::string(name) + ")";
  }
  return reason;
}

}  // namespace korval::shell
