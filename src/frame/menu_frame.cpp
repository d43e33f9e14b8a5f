#include "frame/menu_frame.h"

#include "console/number_format.h"
#include "gas/calc_error.h"
#include "shell/notices.h"

namespace korval::frame {

std::vector<std::string> StandardMenuLines() {
  return {" 1 : Define Dive Particulars ", " 2 : Check alternative mix ",
          " 3 : Calculate Fill Pressures ", " 4 : Write results to file ", " 5 : EXIT "};
}

void ShowIntroduction(console::Console& con, const std::vector<std::string_view>& lines) {
  con.FullScreen();
  con.Clear();
  for (std::string_view line : lines) con.WriteLine(line);
  con.Write(" Press RETURN to continue...");
  con.Wait();
}

namespace {

// Runs one menu item. A calculation that cannot be done, wherever in the item it turns up
// (a figure too large to write, a division by zero the item did not expect), is said in
// the pane where the item was working, and the menu comes back; results stored before
// stay as they were.
void RunItem(console::Console& con, const MenuItem& item) {
  try {
    item.action();
  } catch (const gas::CalcError& error) {
    shell::ShowCalcError(con, error);
  } catch (const console::UnshowableNumber&) {
    shell::ShowCalcError(con, gas::CalcError(gas::CalcFault::kOverflow));
  }
}

}  // namespace

void RunMenu(shell::Context& ctx, const CalculatorMenu& menu) {
  console::Console& con = ctx.console;
  con.FullScreen();
  con.Clear();
  menu.layout(con, ctx.panes);
  for (;;) {
    shell::SelectPane(con, ctx.panes.PaneTopRight);
    con.Clear();
    for (const std::string& line : menu.lines()) con.WriteLine(line);
    if (menu.emptyLineBeforePrompt) con.LineEnd();
    con.Write(" Select ITEM No.: ");
    const int number = con.ReadInteger();
    con.Clear();
    if (number == menu.exitItem) break;
    for (const MenuItem& item : menu.items) {
      if (item.number == number) {
        RunItem(con, item);
        break;
      }
    }
  }
  con.FullScreen();
  con.Clear();
}

void RunCalculator(shell::Context& ctx, const std::vector<std::string_view>& introduction,
                   const std::function<void()>& startRun, const CalculatorMenu& menu) {
  ShowIntroduction(ctx.console, introduction);
  if (startRun) startRun();
  RunMenu(ctx, menu);
}

}  // namespace korval::frame
