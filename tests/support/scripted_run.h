// A run on the scripted console with its files in a fresh temporary directory, and the ways a
// test reads what it showed: the screens the user saw each time the program waited, found by
// what they hold. The whole-program harness and the calculator harness both stand on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "shell/file_store.h"
#include "support/pane_rows.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"
#include "support/temp_directory.h"

namespace korval::testing {

struct ScriptedRun {
  TempDirectory dir;
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  shell::DiskFileStore files{dir.path()};
  // Where the files go instead of `files`, when a test puts a fake in between.
  shell::FileStore* store = nullptr;
  bool inputEnded = false;

  shell::FileStore& Files() { return store != nullptr ? *store : files; }
  const console::Screen& screen() const { return con.screen(); }

  // The rows of the screen as the program showed it the `n`-th time (negative: from the end).
  std::vector<std::string> ShownRows(int n) const {
    const auto& shown = terminal.Shown();
    return RowsOf(shown.at(n >= 0 ? static_cast<size_t>(n) : shown.size() + n));
  }

  // The last shown screen that has `text` somewhere, as trimmed rows; empty if none.
  std::vector<std::string> LastShownWith(const std::string& text) const {
    const console::Screen* found = FindLast(text);
    return found ? RowsOf(*found) : std::vector<std::string>{};
  }

  // The last shown screen that has `text` somewhere; if none, a test failure and the last screen.
  const console::Screen& LastScreenWith(const std::string& text) const {
    if (const console::Screen* found = FindLast(text)) return *found;
    ADD_FAILURE() << "no screen showed " << text;
    return terminal.Shown().back();
  }

  // The first shown screen that has `text` somewhere; if none, a test failure and the last screen.
  const console::Screen& FirstScreenWith(const std::string& text) const {
    for (const console::Screen& screen : terminal.Shown()) {
      if (Has(screen, text)) return screen;
    }
    ADD_FAILURE() << "no screen showed " << text;
    return terminal.Shown().back();
  }

  // The first shown screen whose row `row` of `pane` is exactly `text`; if none, a test failure
  // and the last screen.
  const console::Screen& FirstScreenWithPaneRow(console::Rect pane, int row,
                                                const std::string& text) const {
    for (const console::Screen& screen : terminal.Shown()) {
      if (PaneRow(screen, pane, row) == text) return screen;
    }
    ADD_FAILURE() << "no pane row " << row << " showed " << text;
    return terminal.Shown().back();
  }

 private:
  static std::vector<std::string> RowsOf(const console::Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= console::Screen::kRows; ++row) rows.push_back(RowTrimmed(screen, row));
    return rows;
  }
  static bool Has(const console::Screen& screen, const std::string& text) {
    for (int row = 1; row <= console::Screen::kRows; ++row) {
      if (RowTrimmed(screen, row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  const console::Screen* FindLast(const std::string& text) const {
    const auto& shown = terminal.Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (Has(*it, text)) return &*it;
    }
    return nullptr;
  }
};

}  // namespace korval::testing
