#include "frame/calculator.h"

namespace korval::frame {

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
  con.Clear();
  return number;
}

void LeaveCalculator(console::Console& con) {
  con.FullScreen();
  con.Clear();
}

}  // namespace korval::frame
