// The picture display of a real terminal: sixel graphics or the kitty protocol, written
// straight to the terminal beside the text screen that curses keeps. The text screen
// is left blank under the picture and drawn afresh once the picture is gone.
#pragma once

#include <functional>
#include <string>

#include "graphics/graphics_device.h"
#include "terminals/pictures/graphics_probe.h"

namespace korval::terminals {

// How long the terminal has to answer; a local terminal answers within a few ms.
inline constexpr int kProbeTimeoutMs = 250;

// What the terminal said of its pictures when asked at the start, and what was typed
// meanwhile, as the keyboard sent it.
struct ProbedTerminal {
  GraphicsChoice graphics;
  std::string typedMeanwhile;
};

// Asks the terminal on `inFd` and `outFd` what pictures it shows and how large its window
// is. The terminal is put in raw mode for the exchange and given back as it was; it must
// not yet be in curses' hands. A window size the kernel knows comes before the answer.
// Keys typed before (held by the terminal since the program started) or during the
// exchange come back with the answer, for the program to read first.
ProbedTerminal ProbeTerminalGraphics(int inFd, int outFd, int timeoutMs = kProbeTimeoutMs);

class TerminalGraphics : public graphics::GraphicsDevice {
 public:
  // What the text screen must do around a picture: blank itself and hide the cursor
  // before it, and be redrawn whole after it.
  struct TextHooks {
    std::function<void()> blankForPicture;
    std::function<void()> redrawAfterPicture;
  };

  TerminalGraphics(GraphicsChoice choice, int outFd, TextHooks hooks);

  graphics::GraphicsStart Start() override;
  void Show(const graphics::Canvas& canvas) override;
  void Close() override;

  // Takes away a kitty picture still shown (the program ends while it is up); does
  // nothing when none is.
  void TakeDownPictures();

 private:
  GraphicsChoice choice_;
  int outFd_;
  TextHooks hooks_;
  bool showing_ = false;
  bool kittyPictureUp_ = false;  // a kitty picture stays until it is deleted
};

}  // namespace korval::terminals
