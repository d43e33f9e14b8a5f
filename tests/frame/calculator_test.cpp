#include "frame/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gas/calc_error.h"
#include "support/memory_file_store.h"
#include "support/pane_rows.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::frame {
namespace {

using testing::PaneRows;

// A calculator whose items count, refuse, and need a dive, so that what the frame does around
// an item can be seen.
struct CountingRun {
  int counted = 0;
  bool dive = false;
};

struct FrameTest : ::testing::Test {
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  testing::MemoryFileStore files;
  shell::Context ctx{con, files};
};

Calculator<CountingRun> Counting(bool emptyLineBeforePrompt) {
  return {
      .introduction = {" TEST ", " ****", ""},
      .menuLines = [](const CountingRun& run) -> shell::Lines {
        return {" 1 : Count " + std::to_string(run.counted), " 6 : EXIT "};
      },
      .emptyLineBeforePrompt = emptyLineBeforePrompt,
      .exitItem = 6,
      .items =
          {
              {.number = 1, .action = [](Desk<CountingRun>& d) { ++d.run.counted; }},
              {.number = 2,
               .pane = Pane::kWork,
               .action =
                   [](Desk<CountingRun>& d) {
                     d.con().WriteLine(" working");
                     throw gas::CalcError(gas::CalcFault::kDivisionByZero);
                   }},
              {.number = 3, .action = [](Desk<CountingRun>& d) { d.run.dive = true; }},
              {.number = 4,
               .pane = Pane::kResult,
               .needsDive = true,
               .action = [](Desk<CountingRun>& d) { d.con().Write("ran"); }},
          },
      .hasDive = [](const CountingRun& run) { return run.dive; },
  };
}

TEST_F(FrameTest, IntroductionThenMenuUntilExitThenAClearFullScreen) {
  struct Case {
    const char* name;
    bool emptyLineBeforePrompt;
    std::vector<std::string> menuRows;
  } cases[] = {
      {"empty line before the prompt",
       true,
       {" 1 : Count 0", " 6 : EXIT", "", " Select ITEM No.:", "", "", ""}},
      {"prompt right below the lines",
       false,
       {" 1 : Count 0", " 6 : EXIT", " Select ITEM No.:", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    // Enter for the introduction; 5 is no item and does nothing; 1 twice; 6 leaves.
    const size_t shownBefore = terminal.Shown().size();
    terminal.Type("\n5\n1\n1\n6\n");
    RunCalculator(ctx, Counting(c.emptyLineBeforePrompt), shell::Settings{});

    const console::Screen& intro = terminal.Shown().at(shownBefore);
    EXPECT_EQ(testing::RowTrimmed(intro, 1), " TEST") << "case " << c.name;
    EXPECT_EQ(testing::RowTrimmed(intro, 2), " ****") << "case " << c.name;
    EXPECT_EQ(testing::RowTrimmed(intro, 4), " Press RETURN to continue...") << "case " << c.name;
    const console::Screen& firstMenu = terminal.Shown().at(shownBefore + 1);
    EXPECT_EQ(PaneRows(firstMenu, Panes::InsidesOf(Layout::kFourPanes)[1]), c.menuRows)
        << "case " << c.name;
    EXPECT_EQ(testing::RowTrimmed(firstMenu, 1).substr(0, 3), "\u2554") << "case " << c.name;
    // The menu line is asked for every time: the count after two items is on the last menu.
    const console::Screen& lastMenu = terminal.Shown().back();
    EXPECT_EQ(PaneRows(lastMenu, Panes::InsidesOf(Layout::kFourPanes)[1])[0], " 1 : Count 2")
        << "case " << c.name;
    // Back to the main menu with the whole screen as the window, cleared.
    EXPECT_EQ(con.screen().Window(), console::Screen::kFullScreen) << "case " << c.name;
    for (int row = 1; row <= console::Screen::kRows; ++row) {
      EXPECT_EQ(testing::RowTrimmed(con.screen(), row), "") << "case " << c.name << " row " << row;
    }
  }
}

TEST_F(FrameTest, AFaultIsSaidInTheItemsPaneAndTheMenuComesBack) {
  // Item 2 writes a line in the work pane, then cannot compute; Enter after the message.
  terminal.Type("\n2\n\n6\n");
  RunCalculator(ctx, Counting(true), shell::Settings{});
  const console::Rect work = Panes::InsidesOf(Layout::kFourPanes)[2];
  const console::Rect menu = Panes::InsidesOf(Layout::kFourPanes)[1];
  size_t atMessage = 0;
  while (atMessage < terminal.Shown().size() &&
         PaneRows(terminal.Shown()[atMessage], work).back() != " Press RETURN to continue...") {
    ++atMessage;
  }
  ASSERT_LT(atMessage, terminal.Shown().size()) << "no screen waited after the message";
  const std::vector<std::string> rows = PaneRows(terminal.Shown()[atMessage], work);
  EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
            (std::vector<std::string>{" working", " Cannot compute: division by zero",
                                      " Press RETURN to continue..."}));
  // After the wait the calculator's own menu is asked again.
  EXPECT_EQ(PaneRows(terminal.Shown().back(), menu)[3], " Select ITEM No.: 6");
}

TEST_F(FrameTest, AnItemThatNeedsADiveDoesNothingUntilThereIsOne) {
  // Item 4 twice before the dive, item 3 defines the dive, then item 4 runs.
  terminal.Type("\n4\n4\n3\n4\n6\n");
  RunCalculator(ctx, Counting(true), shell::Settings{});
  const console::Rect result = Panes::InsidesOf(Layout::kFourPanes)[3];
  // Only the third 4 ran: its word stands once, on the fresh last row of the result pane.
  const std::vector<std::string> rows = PaneRows(terminal.Shown().back(), result);
  EXPECT_EQ(rows.back(), "ran");
  EXPECT_EQ(rows[rows.size() - 2], "");
}

}  // namespace
}  // namespace korval::frame
