// The in-memory 80 x 25 text screen: cells of console bytes, an active text window
// that confines writing, clearing and scrolling, and a cursor inside that window.
// It knows nothing of terminals; a Terminal shows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korval::console {

// A rectangle of the screen, in screen coordinates (columns 1-80, rows 1-25), inclusive.
struct Rect {
  int left = 1;
  int top = 1;
  int right = 80;
  int bottom = 25;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr Rect kFullScreen{1, 1, kColumns, kRows};

  Screen();

  // Makes `window` the active text window and puts the cursor at its top left.
  // A rectangle that does not fit the screen is ignored.
  void SetWindow(Rect window);
  Rect Window() const { return window_; }

  // Blanks the active window and puts the cursor at its top left.
  void ClearWindow();
  // Blanks from the cursor to the right edge of the window; the cursor stays.
  void ClearToEndOfLine();
  // Moves the cursor to column x, row y of the window (counted from 1);
  // a position outside the window is ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return cursorX_; }
  int WhereY() const { return cursorY_; }

  // Writes console bytes at the cursor. Every byte is a glyph: control codes are not
  // interpreted. Reaching the right edge wraps to the next row; past the last row the
  // window scrolls up by one.
  void Write(std::string_view bytes);
  // Carriage return and line feed: column 1 of the next row, scrolling on the last row.
  void LineEnd();
  // Moves the cursor one cell back (to the end of the row above at column 1) and blanks
  // that cell: the echo of a Backspace.
  void EraseBack();

  // The cell at screen column `col`, row `row` (both from 1).
  char At(int col, int row) const { return cells_[Index(col, row)]; }
  // A whole screen row (1-25) as 80 console bytes.
  std::string Row(int row) const;
  // Screen position of the cursor.
  int CursorColumn() const { return window_.left + cursorX_ - 1; }
  int CursorRow() const { return window_.top + cursorY_ - 1; }

 private:
  static int Index(int col, int row) { return (row - 1) * kColumns + (col - 1); }
  void Put(char c);
  void NextRow();
  void ScrollUp();

  std::array<char, kColumns * kRows> cells_;
  Rect window_ = kFullScreen;
  int cursorX_ = 1;
  int cursorY_ = 1;
};

}  // namespace korval::console
