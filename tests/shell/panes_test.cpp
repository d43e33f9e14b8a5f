/*
 * Draws frames and selects panes on a console over a scripted terminal, then reads the resulting
 * screen back. Screen rows and columns count from 1, while the string of a row is indexed from 0.
 * GotoXY counts from the pane's own corner.
 */
#include "shell/panes.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::shell {
namespace {

struct PanesTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  std::string Row(int row) const { return testing::RowTrimmed(con.screen(), row); }
};

// The top left pane of the calculator screens.
constexpr console::Rect kTopLeft{2, 2, 39, 8};
constexpr console::Rect kTopRight{42, 2, 79, 8};

TEST_F(PanesTest, APaneScrollsInsideItsFrame) {
  DrawFrame(con, 1, 9, 1, 40);
  SelectPane(con, kTopLeft);
  for (int i = 1; i <= 10; ++i) con.WriteLine("line " + std::to_string(i));
  for (int i = 5; i <= 10; ++i) {
    const std::string expected = "line " + std::to_string(i);
    EXPECT_EQ(con.screen().Row(i - 3).substr(1, expected.size()), expected) << "row " << i - 3;
  }
  EXPECT_EQ(con.screen().CursorRow(), 8);
  EXPECT_EQ(con.screen().CursorColumn(), 2);
  EXPECT_EQ(con.screen().Row(8).substr(0, 40),
            console::kFrameVertical + std::string(38, ' ') + console::kFrameVertical);
  EXPECT_EQ(con.screen().Row(9)[0], console::kFrameBottomLeft);
  EXPECT_EQ(con.screen().Row(9)[39], console::kFrameBottomRight);
}

TEST_F(PanesTest, SelectingTwiceScrollsTwice) {
  DrawFrame(con, 1, 9, 41, 80);
  SelectPane(con, kTopRight);
  // Row 7 of the pane is screen row 8; each SelectPane below moves the text up one row, so the x
  // ends on row 6.
  con.GotoXY(1, 7);
  con.Write("x");
  SelectPane(con, kTopRight);
  SelectPane(con, kTopRight);
  EXPECT_EQ(con.screen().At(42, 6), 'x');
}

TEST_F(PanesTest, AFrameTwoRowsHighHasNoVerticalEdges) {
  DrawFrame(con, 3, 4, 1, 5);
  EXPECT_EQ(Row(3), "╔═══╗");
  EXPECT_EQ(Row(4), "╚═══╝");
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(5), "");
}

}  // namespace
}  // namespace korval::shell
