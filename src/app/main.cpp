// KORVAL: gas blending calculator for technical divers, in a POSIX terminal through ncurses.
#include <filesystem>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/program.h"
#include "console/console.h"
#include "shell/file_store.h"
#include "terminals/curses/curses_terminal.h"

int main(int argc, char** argv) {
  using namespace korval;
  if (const auto answered = app::AnswerCommandLine(argc, argv)) return *answered;
  return app::ExitStatusOf(
      [] {
        // Built inside the function so that a terminal that cannot be taken over is reported by
        // ExitStatusOf. It is declared first because con works on it, and so it is destroyed last.
        terminals::CursesTerminal terminal;
        console::Console con(terminal);
        shell::DiskFileStore files(std::filesystem::current_path());
        return app::ProgramStart(con, files, terminal.Graphics());
      },
      &terminals::CursesTerminal::Restore);
}
