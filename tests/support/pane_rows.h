// The inside of one pane as the user sees it, row by row, for comparing pane contents
// without the frames and the neighbouring pane.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace korval::testing {

// Row `row` (from 1) of the inside of `pane`, trailing blanks removed.
inline std::string PaneRow(const console::Screen& screen, console::Rect pane, int row) {
  std::string text =
      screen.Row(pane.top + row - 1).substr(static_cast<size_t>(pane.left - 1), pane.Width());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// All rows of the inside of `pane`.
inline std::vector<std::string> PaneRows(const console::Screen& screen, console::Rect pane) {
  std::vector<std::string> rows;
  for (int row = 1; row <= pane.Height(); ++row) rows.push_back(PaneRow(screen, pane, row));
  return rows;
}

}  // namespace korval::testing
