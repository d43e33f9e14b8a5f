// The program body: start-up, the main menu, and the end.
#pragma once

#include "console/console.h"
#include "shell/file_store.h"

namespace korval::shell {

// Runs KORVAL on `con` with the files of `files`; returns the exit status (0 after EXIT).
// Lets console::InputEnded and console::Interrupted through to the caller, which owns
// the terminal.
int ProgramStart(console::Console& con, FileStore& files);

}  // namespace korval::shell
