// What KORVAL does with its command line. It takes no arguments for its work: it runs
// interactively in the current folder. Help and the version are answered without a
// terminal and without touching a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korval::app {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUnknownArgument };
  Action action = Action::kRun;
  std::string unknown;  // the argument not understood, for kUnknownArgument
};

// No arguments: run. One of --help / -h or --version / -V: that. Anything else, or more
// than one argument: the first argument that is not understood.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// "Usage: korval [--help | --version]"
std::string UsageLine();
// The whole help text: usage, what KORVAL is and where it keeps its files, the options, the
// exit statuses and the manual page.
std::string HelpText();
// "korval 5.4"
std::string VersionText();

}  // namespace korval::app
