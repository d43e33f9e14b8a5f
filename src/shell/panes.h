// Framed panes of the calculator screens. A pane is a small scrolling terminal inside a
// double-line frame; the frame is never written over.
#pragma once

#include "console/console.h"

namespace korval::shell {

// Draws a double-line frame with its corners at the given screen rows and columns.
void DrawFrame(console::Console& con, int top, int bottom, int left, int right);
// Makes the inside of `pane` the active window, with the cursor on a fresh last row.
void SelectPane(console::Console& con, console::Rect pane);

}  // namespace korval::shell
