// A screen row as a test compares it: the characters a user reads, without the blanks
// that trail them.
#pragma once

#include <string>

#include "console/cp437.h"
#include "console/screen.h"

namespace korval::testing {

// Screen row `row` (1-25) as UTF-8 with trailing blanks removed.
inline std::string RowTrimmed(const console::Screen& screen, int row) {
  std::string bytes = screen.Row(row);
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return console::Cp437ToUtf8(bytes);
}

}  // namespace korval::testing
