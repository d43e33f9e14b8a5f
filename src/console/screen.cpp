/*
 * Keeps a grid of characters and a cursor that counts from 1 inside the active window. Put and
 * LineEnd move down through NextRow, which scrolls the window once the cursor is on its bottom
 * row. Writing, clearing and scrolling leave the cells outside the window as they are.
 */
#include "console/screen.h"

namespace korval::console {

Screen::Screen() { cells_.fill(' '); }

void Screen::SetWindow(Rect window) {
  // A window that is off the screen or inside out is ignored, and the cursor stays where it was.
  if (window.left < 1 || window.top < 1 || window.right > kColumns || window.bottom > kRows ||
      window.left > window.right || window.top > window.bottom) {
    return;
  }
  window_ = window;
  cursorX_ = 1;
  cursorY_ = 1;
}

void Screen::ClearWindow() {
  for (int row = window_.top; row <= window_.bottom; ++row) {
    for (int col = window_.left; col <= window_.right; ++col) cells_[Index(col, row)] = ' ';
  }
  cursorX_ = 1;
  cursorY_ = 1;
}

void Screen::ClearToEndOfLine() {
  const int row = CursorRow();
  for (int col = CursorColumn(); col <= window_.right; ++col) cells_[Index(col, row)] = ' ';
}

void Screen::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > window_.Width() || y > window_.Height()) return;
  cursorX_ = x;
  cursorY_ = y;
}

void Screen::Write(std::string_view bytes) {
  for (char c : bytes) Put(c);
}

void Screen::Put(char c) {
  cells_[Index(CursorColumn(), CursorRow())] = c;
  // The wrap comes with the character that fills the last column, so a LineEnd after a full-width
  // line leaves a blank row.
  if (++cursorX_ > window_.Width()) {
    cursorX_ = 1;
    NextRow();
  }
}

void Screen::LineEnd() {
  cursorX_ = 1;
  NextRow();
}

void Screen::EraseBack() {
  if (cursorX_ > 1) {
    --cursorX_;
  } else if (cursorY_ > 1) {
    // At column 1 the character to erase is the last one of the row above, where a wrapped entry
    // came from.
    --cursorY_;
    cursorX_ = window_.Width();
  } else {
    return;
  }
  cells_[Index(CursorColumn(), CursorRow())] = ' ';
}

void Screen::NextRow() {
  if (cursorY_ < window_.Height()) {
    ++cursorY_;
  } else {
    ScrollUp();
  }
}

void Screen::ScrollUp() {
  // Copied from the top down, so each row is read before it is overwritten.
  for (int row = window_.top; row < window_.bottom; ++row) {
    for (int col = window_.left; col <= window_.right; ++col) {
      cells_[Index(col, row)] = cells_[Index(col, row + 1)];
    }
  }
  for (int col = window_.left; col <= window_.right; ++col) {
    cells_[Index(col, window_.bottom)] = ' ';
  }
}

std::string Screen::Row(int row) const { return std::string(&cells_[Index(1, row)], kColumns); }

}  // namespace korval::console
