// The panes of a calculator's screen, by what each is for. The frame draws a calculator's
// layout and selects the pane of a role for each menu item; calculators never hold a pane's
// place on the screen themselves.
#pragma once

#include <array>

#include "console/console.h"
#include "shell/lines.h"

namespace korval::frame {

// What a pane is for.
enum class Pane {
  kInput,   // top left: what the diver defines (the dive, the cylinder, the keypoints)
  kMenu,    // top right: the calculator's menu
  kWork,    // below on the left (or the whole width): the fill, a table, a result list
  kResult,  // below on the right: what was mixed, the ideal blend
};

// The arrangements of the calculator screens.
enum class Layout {
  kFourPanes,    // rows 1-9 and 10-24, columns 1-40 and 41-80
  kTableBelow,   // two top panes (rows 1-10) over one full-width pane (rows 11-24)
  kConsumption,  // two top panes (rows 1-13, columns 1-45 and 47-80) over one (rows 14-24)
};

// A layout drawn on the screen. In a layout with one pane below, kResult is that pane too.
class Panes {
 public:
  // Clears the whole screen and draws the frames of `layout`.
  Panes(console::Console& con, Layout layout);

  // Makes the pane of `role` the active window, with the cursor on a fresh last row, and
  // returns the console to write in it.
  console::Console& Select(Pane role);

  // The inside of the pane of `role`, in screen co-ordinates.
  console::Rect Inside(Pane role) const { return inside_[static_cast<size_t>(role)]; }

  // The insides of a layout's panes by role, without drawing anything.
  static std::array<console::Rect, 4> InsidesOf(Layout layout);

 private:
  console::Console& con_;
  std::array<console::Rect, 4> inside_;
};

// Writes `lines` in the active window, each ended except the last when `endLast` is false.
void WriteLines(console::Console& con, const shell::Lines& lines, bool endLast = true);

}  // namespace korval::frame
