// The real terminal, through ncursesw: it keeps its own copy of what the terminal shows
// and sends only the cells that changed, draws the console character set as Unicode,
// and puts the terminal back in its normal mode on every way out.
#pragma once

#include <deque>
#include <memory>

#include "console/screen.h"
#include "console/terminal.h"
#include "graphics/graphics_device.h"

namespace korval::terminals {

class TerminalGraphics;

class CursesTerminal : public console::Terminal {
 public:
  // Takes over the terminal on standard input and output, after asking it what pictures
  // it shows. Throws std::runtime_error when there is none.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Show(const console::Screen& screen) override;
  std::optional<console::Key> NextKey(int timeoutMs) override;
  void Sleep(int ms) override;
  // The terminal's own picture display (sixel or kitty pictures), or one that says why
  // there is none.
  graphics::GraphicsDevice* Graphics();

  // Gives the terminal back in its normal mode; safe to call more than once.
  static void Restore();

 private:
  void Draw();
  void ThrowIfSignalled() const;
  std::optional<console::Key> Translate(int status, unsigned int code);

  std::unique_ptr<console::Screen> shown_;  // what the program last asked to show
  std::unique_ptr<TerminalGraphics> graphics_;
  // Keys typed before curses took the terminal, read with the terminal's answers about
  // pictures: they come before anything curses reads.
  std::deque<console::Key> typedAhead_;
};

}  // namespace korval::terminals
