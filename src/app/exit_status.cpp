/*
 * Runs the program inside one set of catches that turns the ways out into exit statuses, giving
 * the terminal back before a message is printed.
 */
#include "app/exit_status.h"

#include <cstdio>
#include <exception>

#include "console/terminal.h"

namespace korval::app {
namespace {

constexpr int kStatusFailed = 1;
constexpr int kStatusInputEnded = 100;

}  // namespace

int ExitStatusOf(const std::function<int()>& run, void (*restore)()) {
  try {
    return run();
  } catch (const console::InputEnded&) {
    restore();
    std::printf("Runtime error 100 at keyboard input.\n");
    return kStatusInputEnded;
  } catch (const console::Interrupted& interrupted) {
    restore();
    // Ctrl-C raises SIGINT, number 2, so it ends in 128 + 2 = 130.
    return 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    restore();
    std::fprintf(stderr, "korval: %s\n", error.what());
    return kStatusFailed;
  }
}

bool ExitStatusLeavesAMessage(int status) {
  return status == kStatusFailed || status == kStatusInputEnded;
}

}  // namespace korval::app
