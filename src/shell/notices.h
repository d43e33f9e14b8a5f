// The short messages with which the program reports what it could not do, and goes on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "gas/calc_error.h"
#include "shell/file_store.h"

namespace korval::shell {

// Writes `line` on a fresh line of the active window and waits for a key and a line.
void ShowNoticeAndWait(console::Console& con, std::string_view line);

// Every line of `lines` (one or more), then the wait after the last.
void ShowNoticesAndWait(console::Console& con, const std::vector<std::string>& lines);

// " DEFAULT.DAT: Permission denied", and the wait.
void ShowFileProblem(console::Console& con, std::string_view fileName, const FileStatus& status);

// The pane line for a calculation that cannot be done: " Cannot compute: " and why, short
// enough for the narrowest pane (38 columns).
std::string CalcFaultLine(gas::CalcFault fault);

// CalcFaultLine of `error`, and the wait.
void ShowCalcError(console::Console& con, const gas::CalcError& error);

}  // namespace korval::shell
