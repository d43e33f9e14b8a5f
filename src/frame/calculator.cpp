/*
 * Draws the screens around a calculator's items. The introduction and the exit reset to the full
 * screen before clearing, while the menu selects its own pane first.
 */
#include "frame/calculator.h"

namespace korval::frame {

shell::Lines DiveMenuLines() {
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

int AskMenu(Panes& panes, const shell::Lines& lines, bool emptyLineBeforePrompt) {
  console::Console& con = panes.Select(Pane::kMenu);
  con.Clear();
  WriteLines(con, lines);
  if (emptyLineBeforePrompt) con.LineEnd();
  con.Write(" Select ITEM No.: ");
  const int number = con.ReadInteger();
  // Clearing after the answer gives an item without a pane of its own an empty one to start in.
  con.Clear();
  return number;
}

void LeaveCalculator(console::Console& con) {
  con.FullScreen();
  con.Clear();
}

}  // namespace korval::frame
