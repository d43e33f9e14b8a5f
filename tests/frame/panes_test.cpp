/*
 * Checks where each screen layout puts its frames and which rectangle each role gets. Building a
 * Panes draws the frames on the console at once; Inside gives the area within a frame, and Select
 * makes that area the window for later writing. Frames lie one cell outside the rectangles, so an
 * inside of columns 2 to 39 has its sides at 1 and 40.
 */
#include "frame/panes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::frame {
namespace {

using console::Rect;

// con refers to terminal, so terminal has to be declared first.
struct LayoutTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  std::string Row(int row) const { return testing::RowTrimmed(con.screen(), row); }
};

TEST_F(LayoutTest, FourPanesTouchAlongTheirEdges) {
  const Panes panes(con, Layout::kFourPanes);
  const std::string bar38 = [] {
    std::string s;
    // The bar glyph takes several bytes in UTF-8, so the string constructor that repeats a single
    // char, used for the blanks below, cannot build this row.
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
  EXPECT_EQ(panes.Inside(Pane::kInput), (Rect{2, 2, 39, 8}));
  EXPECT_EQ(panes.Inside(Pane::kMenu), (Rect{42, 2, 79, 8}));
  EXPECT_EQ(panes.Inside(Pane::kWork), (Rect{2, 11, 39, 23}));
  EXPECT_EQ(panes.Inside(Pane::kResult), (Rect{42, 11, 79, 23}));
}

TEST_F(LayoutTest, TheLayoutsWithOnePaneBelowGiveItToWorkAndResultAlike) {
  struct Case {
    const char* name;
    Layout layout;
    Rect input, menu, below;
  } cases[] = {
      {"table below", Layout::kTableBelow, {2, 2, 39, 9}, {42, 2, 79, 9}, {2, 12, 79, 23}},
      {"consumption", Layout::kConsumption, {2, 2, 44, 12}, {48, 2, 79, 12}, {2, 15, 79, 23}},
  };
  for (const Case& c : cases) {
    // All layouts are drawn on the same screen, and the column 46 check after the loop sees the
    // last one, so consumption has to stay last. The table layout has a frame edge in that cell,
    // so the blank also shows that a new layout wipes the old frames.
    const Panes panes(con, c.layout);
    EXPECT_EQ(panes.Inside(Pane::kInput), c.input) << "case " << c.name;
    EXPECT_EQ(panes.Inside(Pane::kMenu), c.menu) << "case " << c.name;
    EXPECT_EQ(panes.Inside(Pane::kWork), c.below) << "case " << c.name;
    EXPECT_EQ(panes.Inside(Pane::kResult), c.below) << "case " << c.name;
  }
  // Column 46 lies between the two top frames of the consumption screen.
  EXPECT_EQ(con.screen().At(46, 1), ' ');
}

TEST_F(LayoutTest, SelectingARoleMakesItsPaneTheWindow) {
  Panes panes(con, Layout::kFourPanes);
  panes.Select(Pane::kResult).WriteLine("x");
  EXPECT_EQ(con.screen().Window(), (Rect{42, 11, 79, 23}));
  EXPECT_EQ(con.screen().At(42, 22), 'x');  // on a fresh last row, scrolled up by the line end
}

}  // namespace
}  // namespace korval::frame
