/*
 * Exercises a text screen through its window, the rectangle that bounds writing, scrolling and
 * clearing. GotoXY, WhereX and WhereY count from 1 at the window's corner, while Row, At,
 * CursorColumn and CursorRow count from 1 on the whole screen. The tests set a position one way
 * and read it back the other.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include "support/screen_rows.h"

namespace korval::console {
namespace {

TEST(Screen, WritesWrapAtTheWindowEdgeAndScrollOnTheLastRow) {
  Screen screen;
  screen.SetWindow({11, 3, 15, 4});  // 5 columns, 2 rows
  screen.Write("abcdefg");
  EXPECT_EQ(screen.Row(3).substr(10, 5), "abcde");
  EXPECT_EQ(screen.Row(4).substr(10, 5), "fg   ");
  screen.LineEnd();  // on the last row: scrolls
  EXPECT_EQ(screen.Row(3).substr(10, 5), "fg   ");
  EXPECT_EQ(screen.Row(4).substr(10, 5), "     ");
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 2);
  // Nothing outside the window was touched.
  EXPECT_EQ(screen.Row(3).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(screen.Row(3).substr(15), std::string(65, ' '));
}

TEST(Screen, PositionsCountFromTheWindowsTopLeft) {
  Screen screen;
  screen.SetWindow({42, 2, 79, 8});
  screen.GotoXY(3, 2);
  screen.Write("x");
  EXPECT_EQ(screen.At(44, 3), 'x');
  screen.GotoXY(39, 1);  // outside the window: ignored
  EXPECT_EQ(screen.WhereX(), 4);
  EXPECT_EQ(screen.CursorColumn(), 45);
  EXPECT_EQ(screen.CursorRow(), 3);
}

TEST(Screen, ClearingStaysInsideTheWindow) {
  Screen screen;
  screen.Write(std::string(80, '#'));
  screen.Write(std::string(80, '#'));
  screen.SetWindow({5, 1, 10, 2});
  screen.GotoXY(3, 2);
  screen.ClearToEndOfLine();
  // Window column 3 is screen column 7, so columns 7 to 10 go blank and the # from column 11 on
  // stay.
  EXPECT_EQ(screen.Row(2).substr(0, 12), "######    ##");
  screen.ClearWindow();
  EXPECT_EQ(screen.Row(1).substr(0, 12), "####      ##");
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 1);
}

TEST(Screen, EraseBackStepsOverARowBoundary) {
  Screen screen;
  screen.SetWindow({1, 1, 3, 3});
  screen.Write("abcd");
  screen.EraseBack();
  // The first step removed d and left the cursor at the start of row 2, so this one goes back to
  // column 3 of row 1 and removes c.
  screen.EraseBack();
  EXPECT_EQ(screen.Row(1).substr(0, 3), "ab ");
  EXPECT_EQ(screen.Row(2).substr(0, 3), "   ");
  EXPECT_EQ(screen.WhereX(), 3);
  EXPECT_EQ(screen.WhereY(), 1);
}

TEST(Screen, ControlBytesAreGlyphsNotCommands) {
  Screen screen;
  screen.Write("a\r\n\x1b[2Jb");
  EXPECT_EQ(screen.Row(1).substr(0, 8), "a\r\n\x1b[2Jb");
  EXPECT_EQ(testing::RowTrimmed(screen, 1), "a♪◙←[2Jb");
}

TEST(Screen, AWindowThatDoesNotFitIsIgnored) {
  Screen screen;
  screen.SetWindow({70, 1, 81, 5});
  // Column 81 is past the 80 columns; the earlier window stays, with no clipping to fit.
  EXPECT_EQ(screen.Window(), Screen::kFullScreen);
}

}  // namespace
}  // namespace korval::console
