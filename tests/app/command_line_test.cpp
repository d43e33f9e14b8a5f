/*
 * Checks how the program's arguments become an action, and what its version, usage and help texts
 * say. The parsing tests walk tables of argument lists and compare both the action and the
 * argument reported as not understood. Where the system matters, the test passes the host as a
 * value, so the Windows and POSIX answers are both checked whichever system the tests run on. The
 * help test ties the first line of each help text to the usage line, then looks for words and
 * measures line lengths.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace korval::app {
namespace {

using Action = CommandLine::Action;

// An option is accepted only when it stands alone. With "--help" and "--version" together, the
// second argument is the one reported, although it is valid by itself.
TEST(CommandLine, HelpVersionOrTheArgumentNotUnderstood) {
  struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
    // Empty both when nothing was refused and when the refused argument is itself empty, so only
    // the action tells these two apart.
    std::string unknown;
  } cases[] = {
      {"none", {}, Action::kRun, ""},
      {"--help", {"--help"}, Action::kHelp, ""},
      {"-h", {"-h"}, Action::kHelp, ""},
      {"--version", {"--version"}, Action::kVersion, ""},
      {"-V", {"-V"}, Action::kVersion, ""},
      {"unknown option", {"--metric"}, Action::kUnknownArgument, "--metric"},
      {"a file name", {"DEFAULT.DAT"}, Action::kUnknownArgument, "DEFAULT.DAT"},
      {"empty argument", {""}, Action::kUnknownArgument, ""},
      {"-v is not -V", {"-v"}, Action::kUnknownArgument, "-v"},
      {"one option only", {"--help", "--version"}, Action::kUnknownArgument, "--version"},
      {"nothing after an option", {"-V", "x"}, Action::kUnknownArgument, "x"},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments);
    // EXPECT lets the loop go on after a mismatch, so the case name is what tells the failing row.
    EXPECT_EQ(command.action, c.action) << "case " << c.name;
    EXPECT_EQ(command.unknown, c.unknown) << "case " << c.name;
  }
}

// On Windows /? asks for help, as Windows' own commands take it; anywhere else it is a
// file name like any other.
TEST(CommandLine, SlashQuestionMarkIsHelpOnWindows) {
  struct Case {
    const char* name;
    HostSystem host;
    std::vector<std::string_view> arguments;
    Action action;
    std::string unknown;
  } cases[] = {
      {"/? on Windows", HostSystem::kWindows, {"/?"}, Action::kHelp, ""},
      {"--help on Windows", HostSystem::kWindows, {"--help"}, Action::kHelp, ""},
      {"/? and more on Windows", HostSystem::kWindows, {"/?", "x"}, Action::kUnknownArgument, "x"},
      {"/h is not /?", HostSystem::kWindows, {"/h"}, Action::kUnknownArgument, "/h"},
      {"/? on POSIX", HostSystem::kPosix, {"/?"}, Action::kUnknownArgument, "/?"},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments, c.host);
    EXPECT_EQ(command.action, c.action) << "case " << c.name;
    EXPECT_EQ(command.unknown, c.unknown) << "case " << c.name;
  }
}

// The whole text is compared, so a new version number has to be entered here too.
TEST(CommandLine, TheVersionComesFromTheProject) { EXPECT_EQ(VersionText(), "korval 5.4"); }

// Each system's help names what its program does there: the POSIX one its signals and its
// manual page; the Windows one /?, the console's Ctrl+C, Ctrl+Break and closed window, and
// the zip's README.txt, in lines that fit an 80-column console window (a line of 80 would
// leave a blank line after it).
TEST(CommandLine, TheHelpSpeaksOfTheSystemItRunsOn) {
  struct Case {
    HostSystem host;
    const char* name;
    // Matched exactly, line breaks included: "149 after\nCtrl+Break" also fixes where that line
    // wraps. The statuses are 128 plus the signal number, so 130 is 128 + 2 for Ctrl+C.
    std::vector<const char*> present;
    std::vector<const char*> absent;
    // An upper limit in bytes, the newline not counted.
    size_t longestLine;
  } cases[] = {
      {HostSystem::kPosix,
       "POSIX",
       {"DEFAULT.DAT", "MIXDAT.OUT", "80 x 25", "--help", "--version",
        "Exit status:", "SIGTERM or SIGHUP", "See man korval.\n"},
       {"/?", "README.txt", "Ctrl+"},
       83},
      {HostSystem::kWindows,
       "Windows",
       {"DEFAULT.DAT", "MIXDAT.OUT", "80 x 25", "/?, -h, --help", "--version", "Exit status:",
        "130 after Ctrl+C", "149 after\nCtrl+Break", "129 when its window is closed", "README.txt"},
       {"man korval", "SIG", "signal", "terminal"},
       79},
  };
  for (const Case& c : cases) {
    const std::string help = HelpText(c.host);
    EXPECT_EQ(help.substr(0, help.find('\n')), UsageLine(c.host)) << "case " << c.name;
    for (const char* needed : c.present) {
      EXPECT_NE(help.find(needed), std::string::npos) << "case " << c.name << ": " << needed;
    }
    for (const char* unwanted : c.absent) {
      EXPECT_EQ(help.find(unwanted), std::string::npos) << "case " << c.name << ": " << unwanted;
    }
    size_t longest = 0;
    // Relies on the last line ending in a newline too. For "ab\ncde\n" the lengths are 2 and 3,
    // and start then reaches the size, 7, which ends the loop.
    for (size_t start = 0; start < help.size();) {
      const size_t end = help.find('\n', start);
      longest = std::max(longest, end - start);
      start = end + 1;
    }
    EXPECT_LE(longest, c.longestLine) << "case " << c.name;
  }
  // With the first-line check above, these literals also fix how each help text opens.
  EXPECT_EQ(UsageLine(HostSystem::kPosix), "Usage: korval [--help | --version]");
  EXPECT_EQ(UsageLine(HostSystem::kWindows), "Usage: korval [/? | --help | --version]");
}

}  // namespace
}  // namespace korval::app
