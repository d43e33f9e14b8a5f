#include "terminals/vt/vt_screen_update.h"

#include "console/cp437.h"

namespace korval::terminals {
namespace {

using console::Screen;

void AppendCursorPosition(int column, int row, std::string& out) {
  out += "\x1b[";
  out += std::to_string(row);
  out += ';';
  out += std::to_string(column);
  out += 'H';
}

size_t CursorPositionLength(int column, int row) {
  return 4 + std::to_string(row).size() + std::to_string(column).size();
}

size_t Utf8Length(char cell) {
  const char32_t c = console::Cp437ToUnicode(static_cast<unsigned char>(cell));
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

}  // namespace

std::string VtScreenUpdate(const Screen* shown, const Screen& next) {
  static const Screen kBlank;
  std::string out;
  if (shown == nullptr) out = "\x1b[2J";
  const Screen& before = shown != nullptr ? *shown : kBlank;

  // Where the terminal's cursor stands: where the last update left it, then after the last
  // text sent. Column 0: not known (nothing drawn yet, or past the last column, where a VT
  // terminal waits to wrap and the position is no cell).
  int cursorColumn = shown != nullptr ? shown->CursorColumn() : 0;
  int cursorRow = shown != nullptr ? shown->CursorRow() : 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    int column = 1;
    while (column <= Screen::kColumns) {
      if (next.At(column, row) == before.At(column, row)) {
        ++column;
        continue;
      }
      // A run of changed cells. Unchanged cells between two changes are sent again when
      // that is shorter than a new cursor position.
      const int start = column;
      int end = column;
      for (int probe = column + 1; probe <= Screen::kColumns; ++probe) {
        if (next.At(probe, row) == before.At(probe, row)) continue;
        size_t gapBytes = 0;
        for (int gap = end + 1; gap < probe; ++gap) gapBytes += Utf8Length(next.At(gap, row));
        if (gapBytes > CursorPositionLength(probe, row)) break;
        end = probe;
      }
      if (cursorRow != row || cursorColumn != start) AppendCursorPosition(start, row, out);
      for (int cell = start; cell <= end; ++cell) {
        console::AppendUtf8(console::Cp437ToUnicode(static_cast<unsigned char>(next.At(cell, row))),
                            out);
      }
      cursorRow = row;
      cursorColumn = end < Screen::kColumns ? end + 1 : 0;
      column = end + 1;
    }
  }
  if (cursorColumn != next.CursorColumn() || cursorRow != next.CursorRow()) {
    AppendCursorPosition(next.CursorColumn(), next.CursorRow(), out);
  }
  return out;
}

}  // namespace korval::terminals
