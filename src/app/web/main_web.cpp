// KORVAL in a browser tab: the program on the page's xterm.js terminal, with its welcome
// picture on a canvas over it and its files in the browser's storage. It starts and ends as
// every back end does; where the native program gives the terminal back to the shell, the
// page keeps a last line saying that it has ended.
#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/program.h"
#include "app/web/browser_files.h"
#include "console/console.h"
#include "terminals/web/web_terminal.h"

int main(int argc, char** argv) {
  using namespace korval;
  if (const auto answered = app::AnswerCommandLine(argc, argv)) return *answered;
  const int status = app::ExitStatusOf(
      [] {
        terminals::WebTerminal terminal;
        console::Console con(terminal);
        app::BrowserFiles files;
        return app::ProgramStart(con, files, &terminal);
      },
      &terminals::WebTerminal::Restore);
  terminals::WebTerminal::ShowEnded();
  return status;
}
