#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korval::app {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, HelpVersionOrTheArgumentNotUnderstood) {
  struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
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
    EXPECT_EQ(command.action, c.action) << "case " << c.name;
    EXPECT_EQ(command.unknown, c.unknown) << "case " << c.name;
  }
}

TEST(CommandLine, TheVersionComesFromTheProject) {
  EXPECT_EQ(VersionText(), "korval 5.4");
  const std::string help = HelpText();
  EXPECT_EQ(help.substr(0, help.find('\n')), UsageLine());
  for (const char* needed : {"DEFAULT.DAT", "MIXDAT.OUT", "80 x 25", "--help", "--version",
                             "Exit status:", "man korval"}) {
    EXPECT_NE(help.find(needed), std::string::npos) << "case " << needed;
  }
}

}  // namespace
}  // namespace korval::app
