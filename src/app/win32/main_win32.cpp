// KORVAL: gas blending calculator for technical divers, in a Windows console.
#include <filesystem>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/program.h"
#include "console/console.h"
#include "shell/file_store.h"
#include "terminals/win32/win32_terminal.h"

int main(int argc, char** argv) {
  using namespace korval;
  // An answer to the command line is a message too: the help of a shortcut with /?.
  if (const auto answered = app::AnswerCommandLine(argc, argv)) {
    terminals::Win32Terminal::KeepOwnWindowForAKey(true);
    return *answered;
  }
  const int status = app::ExitStatusOf(
      [] {
        terminals::Win32Terminal terminal;
        console::Console con(terminal);
        shell::DiskFileStore files(std::filesystem::current_path());
        // The console shows text only: the welcome page says so and goes on.
        return app::ProgramStart(con, files, nullptr);
      },
      &terminals::Win32Terminal::Restore);
  terminals::Win32Terminal::KeepOwnWindowForAKey(app::ExitStatusLeavesAMessage(status));
  return status;
}
