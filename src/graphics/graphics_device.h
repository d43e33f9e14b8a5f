// A picture display that goes with a text terminal: the program asks it for graphics,
// draws a Canvas in the size it offers, shows it, and closes back to the text screen.
#pragma once

#include <string>

#include "graphics/canvas.h"

namespace korval::graphics {

// What asking for graphics gave: the picture size to draw in, or why there is none.
struct GraphicsStart {
  bool started = false;
  int widthPx = 0;
  int heightPx = 0;
  std::string error;  // in the user's words, when not started
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // Switches to graphics in the largest mode the display offers.
  virtual GraphicsStart Start() = 0;
  // Puts `canvas` on the display in place of the text screen.
  virtual void Show(const Canvas& canvas) = 0;
  // Takes the picture away; the text screen is drawn afresh at its next showing.
  virtual void Close() = 0;
};

}  // namespace korval::graphics
