// The parts of the Windows console writer that need no console: the keys that a console key
// event types, and which cells of the 80 x 25 screen a refresh must write. Free of
// <windows.h>, so that the native build tests them too, under the sanitizers.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "terminals/terminal_texts.h"
#include "terminals/vt/vt_keys.h"

namespace korval::terminals {

namespace win32 {

// The fields of a console key event that decide what was typed.
struct KeyEvent {
  bool keyDown = true;
  unsigned repeatCount = 1;      // a held key: several presses in one event
  unsigned virtualKeyCode = 0;   // the key itself, whatever character it gives
  char16_t character = 0;        // the character typed, 0 for keys such as the arrows
  unsigned controlKeyState = 0;  // the modifier keys held (the console's dwControlKeyState)
};

// The virtual key code of the Alt key: a character typed as Alt and digits on the number
// pad arrives with its release.
inline constexpr unsigned kAltKeyCode = 0x12;

// The console's flags of the Alt and Ctrl keys held with a key (RIGHT_ALT_PRESSED,
// LEFT_ALT_PRESSED, RIGHT_CTRL_PRESSED, LEFT_CTRL_PRESSED).
inline constexpr unsigned kAltHeld = 0x0001 | 0x0002;
inline constexpr unsigned kCtrlHeld = 0x0004 | 0x0008;

// Appends the keys that `event` types to `keys`: one for each repeat of a pressed key, none
// for a released one except the Alt release that ends a number-pad character. The
// character decides, as in a terminal: Tab and Shift+Tab bring a tab and Ctrl and a letter
// its control code, which type nothing. Ctrl alone with a key that still brings a printable
// character (Ctrl+Space brings a blank) types nothing either, as a terminal sends a control
// code for it; Ctrl and Alt together are AltGr, whose characters type.
inline void AppendKeys(const KeyEvent& event, std::deque<console::Key>& keys) {
  const bool altComposed = !event.keyDown && event.virtualKeyCode == kAltKeyCode;
  if (!event.keyDown && !altComposed) return;
  const std::optional<console::Key> key = KeyOfCharacter(event.character);
  if (!key) return;
  const bool ctrlAlone =
      (event.controlKeyState & kCtrlHeld) != 0 && (event.controlKeyState & kAltHeld) == 0;
  if (ctrlAlone && *key != console::kEnter && *key != console::kBackspace) return;
  const unsigned presses = altComposed || event.repeatCount == 0 ? 1 : event.repeatCount;
  keys.insert(keys.end(), presses, *key);
}

// The console character that shows console code `cell`, the one the ncurses writer shows in
// a UTF-8 locale: every glyph of code page 437 lies in the 16-bit range of a console cell.
inline char16_t GlyphOf(char cell) {
  return static_cast<char16_t>(console::Cp437ToUnicode(static_cast<unsigned char>(cell)));
}

// Cells first to last (columns from 1, inclusive) of screen row `row` (from 1).
struct CellRun {
  int row = 1;
  int first = 1;
  int last = console::Screen::kColumns;
  bool operator==(const CellRun&) const = default;
};

// The cells that differ between `held` and `next`, one run per row from its first to its
// last changed cell; every row whole when what the console holds is unknown (null).
inline std::vector<CellRun> ChangedRuns(const console::Screen* held, const console::Screen& next) {
  using console::Screen;
  std::vector<CellRun> runs;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (held == nullptr) {
      runs.push_back({row, 1, Screen::kColumns});
      continue;
    }
    int first = 0;
    int last = 0;
    for (int col = 1; col <= Screen::kColumns; ++col) {
      if (held->At(col, row) == next.At(col, row)) continue;
      if (first == 0) first = col;
      last = col;
    }
    if (first != 0) runs.push_back({row, first, last});
  }
  return runs;
}

// What one refresh writes: the changed runs of the screen, or, in a window smaller than the
// screen, the notice alone on a blanked window.
struct Refresh {
  bool tooSmall = false;
  std::u16string notice;  // cut to the window's width, as the ncurses writer cuts it
  std::vector<CellRun> runs;
};

// What the console holds of the program's screen, so that a refresh sends only what changed
// since the last one.
class ConsoleImage {
 public:
  Refresh Bring(const console::Screen& next, int windowColumns, int windowRows) {
    Refresh refresh;
    if (windowColumns < console::Screen::kColumns || windowRows < console::Screen::kRows) {
      // The notice covers the screen: once the window is big enough again, all of it is
      // written afresh.
      held_.reset();
      refresh.tooSmall = true;
      const std::string_view shown =
          kTooSmallNotice.substr(0, static_cast<size_t>(windowColumns < 0 ? 0 : windowColumns));
      refresh.notice.assign(shown.begin(), shown.end());
      return refresh;
    }
    refresh.runs = ChangedRuns(held_ ? &*held_ : nullptr, next);
    held_ = next;
    return refresh;
  }
  // The console's cells are no longer known (its buffer was resized): the next refresh
  // writes every row.
  void Forget() { held_.reset(); }

 private:
  std::optional<console::Screen> held_;
};

}  // namespace win32
}  // namespace korval::terminals
