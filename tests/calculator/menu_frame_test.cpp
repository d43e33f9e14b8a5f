/*
 * Runs a small calculator menu from introduction to exit on a scripted terminal. All keys are
 * typed ahead, then RunCalculator uses them up, calling back into counters. The screens recorded
 * at each wait show afterwards what the user saw.
 */
#include "calculator/menu_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/file_store.h"
#include "support/pane_rows.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::calculator {
namespace {

using testing::PaneRows;

// The members build on one another in this order: the console needs the terminal, and the context
// needs console and files.
struct SkeletonTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  shell::DiskFileStore files{"/nonexistent"};  // the skeleton touches no file
  shell::Context ctx{con, files};
};

TEST_F(SkeletonTest, IntroductionThenMenuUntilExitThenAClearFullScreen) {
  struct Case {
    const char* name;
    bool emptyLineBeforePrompt;
    std::vector<std::string> menuRows;
  } cases[] = {
      {"empty line before the prompt",
       true,
       {" 1 : Count", " 6 : EXIT", "", " Select ITEM No.:", "", "", ""}},
      {"prompt right below the lines",
       false,
       {" 1 : Count", " 6 : EXIT", " Select ITEM No.:", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so each case counts from zero.
    int counted = 0;
    int started = 0;
    const CalculatorMenu menu{
        [] {
          return std::vector<std::string>{" 1 : Count ", " 6 : EXIT "};
        },
        c.emptyLineBeforePrompt,
        6,
        {{1, [&] { ++counted; }}},
    };
    // Enter for the introduction; 5 is no item and does nothing; 1 twice; 6 leaves.
    const size_t shownBefore = terminal.Shown().size();
    terminal.Type("\n5\n1\n1\n6\n");
    RunCalculator(
        ctx, {" TEST ", " ****", ""}, [&] { ++started; }, menu);

    EXPECT_EQ(started, 1) << "case " << c.name;
    EXPECT_EQ(counted, 2) << "case " << c.name;
    const console::Screen& intro = terminal.Shown().at(shownBefore);
    EXPECT_EQ(testing::RowTrimmed(intro, 1), " TEST") << "case " << c.name;
    // Three introduction lines put the prompt on row 4.
    EXPECT_EQ(testing::RowTrimmed(intro, 2), " ****") << "case " << c.name;
    EXPECT_EQ(testing::RowTrimmed(intro, 4), " Press RETURN to continue...") << "case " << c.name;
    const console::Screen& firstMenu = terminal.Shown().at(shownBefore + 1);
    EXPECT_EQ(PaneRows(firstMenu, ctx.panes.PaneTopRight), c.menuRows) << "case " << c.name;
    // The corner of the pane border, three bytes long in UTF-8.
    EXPECT_EQ(testing::RowTrimmed(firstMenu, 1).substr(0, 3), "\u2554") << "case " << c.name;
    // Back to the main menu with the whole screen as the window, cleared.
    EXPECT_EQ(con.screen().Window(), console::Screen::kFullScreen) << "case " << c.name;
    for (int row = 1; row <= console::Screen::kRows; ++row) {
      EXPECT_EQ(testing::RowTrimmed(con.screen(), row), "") << "case " << c.name << " row " << row;
    }
  }
}

}  // namespace
}  // namespace korval::calculator
