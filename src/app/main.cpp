// KORVAL: gas blending calculator for technical divers.
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "console/console.h"
#include "shell/file_store.h"
#include "terminals/curses/curses_terminal.h"

namespace {

// Runs the program on the terminal it was started in, and turns how it ended into the
// exit status.
int RunOnTerminal() {
  using namespace korval;
  using terminals::CursesTerminal;
  try {
    CursesTerminal terminal;
    console::Console con(terminal);
    shell::DiskFileStore files(std::filesystem::current_path());
    return app::ProgramStart(con, files, terminal.Graphics());
  } catch (const console::InputEnded&) {
    CursesTerminal::Restore();
    std::printf("Runtime error 100 at keyboard input.\n");
    return 100;
  } catch (const console::Interrupted& interrupted) {
    CursesTerminal::Restore();
    return 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    CursesTerminal::Restore();
    std::fprintf(stderr, "korval: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using korval::app::CommandLine;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = korval::app::ParseCommandLine(arguments);
  switch (command.action) {
    case CommandLine::Action::kRun:
      return RunOnTerminal();
    case CommandLine::Action::kHelp:
      std::fputs(korval::app::HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::kVersion:
      std::printf("%s\n", korval::app::VersionText().c_str());
      return 0;
    case CommandLine::Action::kUnknownArgument:
      std::fprintf(stderr, "korval: unknown argument '%s'\n%s\n", command.unknown.c_str(),
                   korval::app::UsageLine().c_str());
      return 2;
  }
  return 2;
}
