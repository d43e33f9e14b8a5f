#include "shell/panes.h"

#include "console/cp437.h"

namespace korval::shell {
namespace {

void PutAt(console::Console& con, int col, int row, char glyph) {
  con.GotoXY(col, row);
  con.Write(std::string_view(&glyph, 1));
}

}  // namespace

void DrawFrame(console::Console& con, int top, int bottom, int left, int right) {
  using namespace console;
  // Corners first, then the edges, each cell at its own position. No layout reaches
  // row 25, so a write in column 80 never scrolls the screen.
  PutAt(con, left, top, kFrameTopLeft);
  PutAt(con, right, top, kFrameTopRight);
  PutAt(con, left, bottom, kFrameBottomLeft);
  PutAt(con, right, bottom, kFrameBottomRight);
  for (int col = left + 1; col <= right - 1; ++col) {
    PutAt(con, col, top, kFrameHorizontal);
    PutAt(con, col, bottom, kFrameHorizontal);
  }
  for (int row = top + 1; row <= bottom - 1; ++row) {
    PutAt(con, left, row, kFrameVertical);
    PutAt(con, right, row, kFrameVertical);
  }
}

void SelectPane(console::Console& con, console::Rect pane) {
  con.SetWindow(pane);
  con.GotoXY(1, pane.Height());
  con.LineEnd();
}

}  // namespace korval::shell
