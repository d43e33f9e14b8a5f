#include "app/exit_status.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "console/terminal.h"

namespace korval::app {
namespace {

int gRestores = 0;
void CountRestore() { ++gRestores; }

// Each way out of a run: its status, what it says and where, the terminal given back, and
// whether the Windows window is to wait for the message to be read.
TEST(ExitStatus, EachWayOutHasItsStatusAndSaysWhyWhereItMust) {
  struct Case {
    const char* name;
    std::function<int()> run;
    int status;
    std::string out;
    std::string err;
    int restores;
  } cases[] = {
      {"EXIT", [] { return 0; }, 0, "", "", 0},
      {"the keyboard input ends", []() -> int { throw console::InputEnded(); }, 100,
       "Runtime error 100 at keyboard input.\n", "", 1},
      // 128 + SIGINT (2).
      {"Ctrl-C", []() -> int { throw console::Interrupted(2); }, 130, "", "", 1},
      {"no terminal", []() -> int { throw std::runtime_error("no console"); }, 1, "",
       "korval: no console\n", 1},
  };
  for (const Case& c : cases) {
    gRestores = 0;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = ExitStatusOf(c.run, &CountRestore);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << "case " << c.name;
    EXPECT_EQ(out, c.out) << "case " << c.name;
    EXPECT_EQ(err, c.err) << "case " << c.name;
    EXPECT_EQ(gRestores, c.restores) << "case " << c.name;
    EXPECT_EQ(ExitStatusLeavesAMessage(status), !out.empty() || !err.empty()) << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::app
