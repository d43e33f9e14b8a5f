/*
 * Turns the program's arguments into one decision, to run or to answer and exit, before a terminal
 * is opened. AnswerCommandLine hands the arguments to ParseCommandLine, prints what the resulting
 * action asks for and returns an exit status, or returns nullopt so that main goes on. The wording
 * functions take the host system as a parameter, so the Windows and POSIX texts can both be
 * produced on either system.
 */
#include "app/command_line.h"

#include <cstdio>

#include "app/version.h"

namespace korval::app {

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments, HostSystem host) {
  CommandLine command;
  if (arguments.empty()) return command;
  const std::string_view first = arguments[0];
  // On POSIX "/?" is not an option and ends in the last branch as an unknown argument.
  if (first == "--help" || first == "-h" || (host == HostSystem::kWindows && first == "/?")) {
    command.action = CommandLine::Action::kHelp;
  } else if (first == "--version" || first == "-V") {
    command.action = CommandLine::Action::kVersion;
  } else {
    command.action = CommandLine::Action::kUnknownArgument;
    command.unknown = first;
    // Returning here keeps the report on the first argument: for "foo --help" it names foo, where
    // the check below would replace it with --help.
    return command;
  }
  if (arguments.size() > 1) {
    // An option that was understood must still stand alone: "--help --version" drops the help and
    // reports --version, though that is valid by itself.
    command.action = CommandLine::Action::kUnknownArgument;
    command.unknown = arguments[1];
  }
  return command;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  // argv[0], the program's own name, is skipped; when nothing follows it the vector is empty,
  // which parses as kRun.
  const CommandLine command =
      ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (command.action) {
    case CommandLine::Action::kRun:
      return std::nullopt;
    case CommandLine::Action::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::kVersion:
      std::printf("%s\n", VersionText().c_str());
      return 0;
    case CommandLine::Action::kUnknownArgument:
      // Leaves the switch for the refusal below; the other three actions have returned by then.
      break;
  }
  std::fprintf(stderr, "korval: unknown argument '%s'\n%s\n", command.unknown.c_str(),
               UsageLine().c_str());
  return 2;
}

std::string UsageLine(HostSystem host) {
  if (host == HostSystem::kWindows) return "Usage: korval [/? | --help | --version]";
  return "Usage: korval [--help | --version]";
}

std::string HelpText(HostSystem host) {
  // In this text 130, 129 and 143 are 128 plus 2, 1 and 15, the numbers of SIGINT, SIGHUP and
  // SIGTERM.
  if (host == HostSystem::kWindows) {
    // What the Windows program does: a console window rather than a terminal, the console's
    // control events rather than signals (their statuses those of the POSIX signals for the
    // same events), and the zip's README.txt where POSIX has its manual page.
    return UsageLine(host) +
           "\n"
           "\n"
           "KORVAL works out partial-pressure fills of a diving cylinder: the ideal Nitrox\n"
           "or Trimix for a dive, the mixes the gases at hand allow, and the pressure to\n"
           "fill each gas to, step by step, with real-gas (Beattie - Bridgeman) or\n"
           "ideal-gas compressibility.\n"
           "\n"
           "It runs interactively in a console window (Windows Terminal, Command Prompt,\n"
           "PowerShell) of at least 80 x 25 characters, in the current folder: it keeps\n"
           "its settings in DEFAULT.DAT there and writes the reports you ask for to\n"
           "MIXDAT.OUT, which it empties at every start.\n"
           "\n"
           "Options:\n"
           "  /?, -h, --help  show this text and exit\n"
           "  -V, --version   show the version and exit\n"
           "\n"
           "Exit status: 0 after EXIT; 1 when the console cannot run it; 2 for an unknown\n"
           "argument; 100 when the keyboard input ends; 130 after Ctrl+C, 149 after\n"
           "Ctrl+Break, 129 when its window is closed, 143 when Windows logs off or\n"
           "shuts down.\n"
           "\n"
           "See README.txt, which comes with korval.exe in its zip.\n";
  }
  // The statuses listed here and above are fixed text: 1, 100 and 128 plus the signal come from
  // ExitStatusOf and 2 from AnswerCommandLine, so a change there must be repeated in both texts.
  return UsageLine(host) +
         "\n"
         "\n"
         "KORVAL works out partial-pressure fills of a diving cylinder: the ideal Nitrox or\n"
         "Trimix for a dive, the mixes the gases at hand allow, and the pressure to fill each\n"
         "gas to, step by step, with real-gas (Beattie - Bridgeman) or ideal-gas\n"
         "compressibility.\n"
         "\n"
         "It runs interactively in a terminal of at least 80 x 25 characters, in the current\n"
         "folder: it keeps its settings in DEFAULT.DAT there and writes the reports you ask\n"
         "for to MIXDAT.OUT, which it empties at every start.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this text and exit\n"
         "  -V, --version  show the version and exit\n"
         "\n"
         "Exit status: 0 after EXIT; 1 when the terminal cannot run it; 2 for an unknown\n"
         "argument; 100 when the keyboard input ends; 128 plus the signal number after\n"
         "Ctrl-C, SIGTERM or SIGHUP.\n"
         "\n"
         "See man korval.\n";
}

std::string VersionText() { return std::string("korval ") + kVersion; }

}  // namespace korval::app
