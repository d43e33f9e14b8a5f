#include "app/exit_status.h"

#include <cstdio>
#include <exception>

#include "console/terminal.h"

namespace korval::app {

int ExitStatusOf(const std::function<int()>& run, void (*restore)()) {
  try {
    return run();
  } catch (const console::InputEnded&) {
    restore();
    std::printf("Runtime error 100 at keyboard input.\n");
    return 100;
  } catch (const console::Interrupted& interrupted) {
    restore();
    return 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    restore();
    std::fprintf(stderr, "korval: %s\n", error.what());
    return 1;
  }
}

}  // namespace korval::app
