// Framed panes of the calculator screens. A pane is a small scrolling terminal inside a
// double-line frame; the frame is never written over.
#pragma once

#include "console/console.h"

namespace korval::shell {

using PaneRect = console::Rect;

// The four pane slots that the layouts set and the calculators select.
struct Panes {
  PaneRect PaneTopLeft;
  PaneRect PaneTopRight;
  PaneRect PaneBottomLeft;
  PaneRect PaneBottomRight;
};

// Draws a double-line frame with its corners at the given screen rows and columns.
void DrawFrame(console::Console& con, int top, int bottom, int left, int right);
// Draws the frame and sets `slot` to its inside.
void MakePane(console::Console& con, PaneRect& slot, int top, int bottom, int left, int right);
// Makes the inside of `pane` the active window, with the cursor on a fresh last row.
void SelectPane(console::Console& con, PaneRect pane);

// Four panes of the blend calculators: rows 1-9 and 10-24, columns 1-40 and 41-80.
void LayoutFourPanes(console::Console& con, Panes& panes);
// Two top panes (rows 1-10) over one full-width pane (rows 11-24): the air top-up table.
void LayoutTopUp(console::Console& con, Panes& panes);
// Two top panes (rows 1-13, columns 1-45 and 47-80) over one full-width pane (rows 14-24).
void LayoutConsumption(console::Console& con, Panes& panes);

}  // namespace korval::shell
