/*
 * Shows one-line messages and holds the screen until the user answers, so that a following clear
 * cannot wipe them unread. File problems and calculation faults are turned into text here and end
 * in the same wait.
 */
#include "shell/notices.h"

namespace korval::shell {

void ShowNoticeAndWait(console::Console& con, std::string_view line) {
  // A message that comes while the cursor is mid-line starts on a fresh line.
  if (con.screen().WhereX() != 1) con.LineEnd();
  con.WriteLine(line);
  con.Write(" Press RETURN to continue...");
  con.Wait();
}

// Needs at least one line: the last is taken with back() and carries the wait.
void ShowNoticesAndWait(console::Console& con, const std::vector<std::string>& lines) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) con.WriteLine(lines[i]);
  ShowNoticeAndWait(con, lines.back());
}

void ShowFileProblem(console::Console& con, std::string_view fileName, const FileStatus& status) {
  ShowNoticeAndWait(con, " " + std::string(fileName) + ": " + status.reason);
}

std::string CalcFaultLine(gas::CalcFault fault) {
  switch (fault) {
    case gas::CalcFault::kDivisionByZero:
      return " Cannot compute: division by zero";
    case gas::CalcFault::kOverflow:
      return " Cannot compute: number too large";
    case gas::CalcFault::kInvalidOperation:
      return " Cannot compute: invalid operation";
    case gas::CalcFault::kDidNotSettle:
      return " Cannot compute: no steady value";
  }
  // Reached only by a value outside the cases above.
  return " Cannot compute";
}

void ShowCalcError(console::Console& con, const gas::CalcError& error) {
  ShowNoticeAndWait(con, CalcFaultLine(error.Fault()));
}

}  // namespace korval::shell
