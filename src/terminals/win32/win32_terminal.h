// The Windows console, through the console API and no curses: the screen goes to a screen
// buffer of the program's own, only the cells that changed since the last refresh, the
// console character set as Unicode; keys come from the console's key events. While it runs
// the window's title is "KORVAL" and QuickEdit is off; the user's screen buffer, cursor,
// modes, code pages and title come back on every way out.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "console/screen.h"
#include "console/terminal.h"
#include "terminals/win32/console_cells.h"

namespace korval::terminals {

class Win32Terminal : public console::Terminal {
 public:
  // Takes over the console of standard input and output. Throws std::runtime_error when
  // either is not a console (redirected to a file or a pipe).
  Win32Terminal();
  ~Win32Terminal() override;
  Win32Terminal(const Win32Terminal&) = delete;
  Win32Terminal& operator=(const Win32Terminal&) = delete;

  void Show(const console::Screen& screen) override;
  std::optional<console::Key> NextKey(int timeoutMs) override;
  void Sleep(int ms) override;

  // Gives the console back as it was; safe to call more than once, and from any way out.
  static void Restore();

  // At the very end, once the console is given back: in a console window made for this
  // program alone, with `messageLeft` (a last message on it), says kPressAnyKey and waits
  // for a key, so that the message does not vanish with the window
  // (win32::WaitsForAKeyBeforeClosing).
  static void KeepOwnWindowForAKey(bool messageLeft);

 private:
  void Draw();
  void ReadEvents();

  std::unique_ptr<console::Screen> shown_;  // what the program last asked to show
  win32::ConsoleImage image_;
  std::deque<console::Key> typeAhead_;  // keys read from the console but not yet asked for
};

}  // namespace korval::terminals
