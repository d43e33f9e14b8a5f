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
  Panes panes;
  std::string Row(int row) const { return testing::RowTrimmed(con.screen(), row); }
};

TEST_F(PanesTest, FourPanesTouchAlongTheirEdges) {
  LayoutFourPanes(con, panes);
  const std::string bar38 = [] {
    std::string s;
    for (int i = 0; i < 38; ++i) s += "═";
    return s;
  }();
  const std::string side = "║" + std::string(38, ' ') + "║";
  EXPECT_EQ(Row(1), "╔" + bar38 + "╗╔" + bar38 + "╗");
  EXPECT_EQ(Row(5), side + side);
  EXPECT_EQ(Row(9), "╚" + bar38 + "╝╚" + bar38 + "╝");
  EXPECT_EQ(Row(10), "╔" + bar38 + "╗╔" + bar38 + "╗");
  EXPECT_EQ(Row(24), "╚" + bar38 + "╝╚" + bar38 + "╝");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(panes.PaneTopLeft, (PaneRect{2, 2, 39, 8}));
  EXPECT_EQ(panes.PaneTopRight, (PaneRect{42, 2, 79, 8}));
  EXPECT_EQ(panes.PaneBottomLeft, (PaneRect{2, 11, 39, 23}));
  EXPECT_EQ(panes.PaneBottomRight, (PaneRect{42, 11, 79, 23}));
}

TEST_F(PanesTest, TheOtherLayoutsSetTheirSlotsAndKeepTheRest) {
  panes.PaneBottomRight = PaneRect{42, 11, 79, 23};
  LayoutTopUp(con, panes);
  EXPECT_EQ(panes.PaneTopLeft, (PaneRect{2, 2, 39, 9}));
  EXPECT_EQ(panes.PaneTopRight, (PaneRect{42, 2, 79, 9}));
  EXPECT_EQ(panes.PaneBottomLeft, (PaneRect{2, 12, 79, 23}));
  EXPECT_EQ(panes.PaneBottomRight, (PaneRect{42, 11, 79, 23}));
  con.Clear();
  LayoutConsumption(con, panes);
  EXPECT_EQ(panes.PaneTopLeft, (PaneRect{2, 2, 44, 12}));
  EXPECT_EQ(panes.PaneTopRight, (PaneRect{48, 2, 79, 12}));
  EXPECT_EQ(panes.PaneBottomLeft, (PaneRect{2, 15, 79, 23}));
  EXPECT_EQ(con.screen().At(46, 1), ' ');  // column 46 lies between the two top frames
}

TEST_F(PanesTest, APaneScrollsInsideItsFrame) {
  LayoutFourPanes(con, panes);
  SelectPane(con, panes.PaneTopLeft);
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
  LayoutFourPanes(con, panes);
  SelectPane(con, panes.PaneTopRight);
  con.GotoXY(1, 7);
  con.Write("x");
  SelectPane(con, panes.PaneTopRight);
  SelectPane(con, panes.PaneTopRight);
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
