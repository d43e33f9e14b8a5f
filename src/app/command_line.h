// What KORVAL does with its command line. It takes no arguments for its work: it runs
// interactively in the current folder. Help and the version are answered without a
// terminal and without touching a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korval::app {

// The system the program runs on, for the words of its command line: Windows users ask for
// help with /?, and Windows has no manual page and no signals.
enum class HostSystem { kPosix, kWindows };
#ifdef _WIN32
inline constexpr HostSystem kHostSystem = HostSystem::kWindows;
#else
inline constexpr HostSystem kHostSystem = HostSystem::kPosix;
#endif

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUnknownArgument };
  Action action = Action::kRun;
  std::string unknown;  // the argument not understood, for kUnknownArgument
};

// No arguments: run. One of --help / -h (and /? on Windows) or --version / -V: that.
// Anything else, or more than one argument: the first argument that is not understood.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments,
                             HostSystem host = kHostSystem);

// What every back end's main does first: answers --help and --version on standard output
// (status 0) and refuses anything else on standard error (status 2); nullopt when the program
// is to run. Needs no terminal and touches no file.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// "Usage: korval [--help | --version]" ("[/? | --help | --version]" on Windows)
std::string UsageLine(HostSystem host = kHostSystem);
// The whole help text: usage, what KORVAL is and where it keeps its files, the options, the
// exit statuses, and the manual page (README.txt of the zip on Windows). Its lines fit an
// 80-column console window on Windows.
std::string HelpText(HostSystem host = kHostSystem);
// "korval 5.4"
std::string VersionText();

}  // namespace korval::app
