#include "shell/notices.h"

#include <string>

namespace korval::shell {

void ShowNoticeAndWait(console::Console& con, std::string_view line) {
  if (con.screen().WhereX() != 1) con.LineEnd();
  con.WriteLine(line);
  con.Write(" Press RETURN to continue...");
  con.Wait();
}

void ShowFileProblem(console::Console& con, std::string_view fileName, const FileStatus& status) {
  ShowNoticeAndWait(con, " " + std::string(fileName) + ": " + status.reason);
}

void ShowCalcError(console::Console& con, const gas::CalcError& error) {
  ShowNoticeAndWait(con, error.what());
}

}  // namespace korval::shell
