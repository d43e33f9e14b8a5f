// The graphic welcome page shown once at start: a white panel, a blue frame and three
// lines of triplex text, drawn on the terminal's picture display when it has one.
#pragma once

#include <optional>

#include "console/canvas.h"
#include "console/console.h"
#include "console/graphics_device.h"

namespace korval::shell {

// The picture display as start-up left it: in graphics when `canvas` is set.
struct Graphics {
  console::GraphicsDevice* device = nullptr;
  std::optional<console::Canvas> canvas;
};

// Switches to graphics with the display's own choice of mode and a solid white fill.
// Without graphics, writes "Graphics error : " and the reason on the text screen.
Graphics StartGraphics(console::Console& con);

// Draws the page and shows it, then waits for a key and a line; without graphics only
// the wait takes place.
void ShowGraphicWelcome(console::Console& con, Graphics& graphics);

// Leaves graphics; the text screen comes back.
void LeaveGraphics(Graphics& graphics);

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
void DrawWelcomePage(console::Canvas& canvas);

}  // namespace korval::shell
