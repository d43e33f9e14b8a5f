// The graphic welcome page shown once at start: a white panel, a blue frame and three
// lines of triplex text, drawn on the terminal's picture display when it has one.
#pragma once

#include <optional>

#include "console/console.h"
#include "graphics/canvas.h"
#include "graphics/graphics_device.h"

namespace korval::app {

// The picture display as start-up left it: in graphics when `canvas` is set.
struct WelcomeGraphics {
  graphics::GraphicsDevice* device = nullptr;
  std::optional<graphics::Canvas> canvas;
};

// Switches `device` (nullptr: a terminal that shows text only) to graphics with its own
// choice of mode and a solid white fill. Without graphics, writes "Graphics error : " and
// the reason on the text screen.
WelcomeGraphics StartGraphics(console::Console& con, graphics::GraphicsDevice* device);

// Draws the page and shows it, then waits for a key and a line; without graphics only
// the wait takes place.
void ShowGraphicWelcome(console::Console& con, WelcomeGraphics& display);

// Leaves graphics; the text screen comes back.
void LeaveGraphics(WelcomeGraphics& display);

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A rectangle by two opposite corners: (x1, y1) at the bottom left, (x2, y2) top right.
struct PixelRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool operator==(const PixelRect&) const = default;
};

// Where everything on the page stands for a screen whose largest coordinates are
// `maxX` and `maxY`.
struct WelcomeLayout {
  PixelRect panel;
  PixelRect frame;
  PixelPoint welcome;
  PixelPoint name;
  PixelPoint version;
};
WelcomeLayout LayoutWelcomePage(int maxX, int maxY);

// Draws the page on `canvas` with its fill style as it stands.
void DrawWelcomePage(graphics::Canvas& canvas);

}  // namespace korval::app
