// The browser's terminal: xterm.js on the page, reached through the JavaScript functions of
// web_page.h. It shows the program's 80 x 25 screen as a VT terminal is sent it (the console
// character set as Unicode, only the cells that changed, one write per showing), reads the
// same keys as the ncurses terminal, and is its own picture display: the welcome picture is
// drawn on an HTML canvas laid over the text, at the size the page offers.
#pragma once

#include <deque>
#include <memory>

#include "console/screen.h"
#include "console/terminal.h"
#include "graphics/graphics_device.h"

namespace korval::terminals {

class WebTerminal : public console::Terminal, public graphics::GraphicsDevice {
 public:
  // The picture size the page shows: the graphics mode of a colour display adapter.
  static constexpr int kPictureWidthPx = 640;
  static constexpr int kPictureHeightPx = 480;
  // What the terminal shows once the program has ended.
  static constexpr const char* kEndedLine = "KORVAL has ended. Reload the page to start again.";

  WebTerminal() = default;
  WebTerminal(const WebTerminal&) = delete;
  WebTerminal& operator=(const WebTerminal&) = delete;

  // The text screen.
  void Show(const console::Screen& screen) override;
  std::optional<console::Key> NextKey(int timeoutMs) override;
  void Sleep(int ms) override;

  // The picture display.
  graphics::GraphicsStart Start() override;
  void Show(const graphics::Canvas& canvas) override;
  void Close() override;

  // Takes a picture away if one is still up; safe at any time, as the program's way out.
  static void Restore();
  // Clears the terminal, hides the cursor and leaves kEndedLine on it; no key is read after.
  static void ShowEnded();

 private:
  std::unique_ptr<console::Screen> shown_;  // what xterm.js shows; null: not known
  std::deque<console::Key> typedAhead_;     // keys of a piece of input not yet read
  bool picture_ = false;
};

}  // namespace korval::terminals
