// KORVAL: gas blending calculator for technical divers.
#include <cstdio>
#include <filesystem>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "shell/file_store.h"
#include "shell/program.h"

// Turns the way the program ends into its exit status. The terminal lives inside the try block, so
// it is already destroyed when a handler runs.
int main() {
  using namespace korval;
  try {
    console::CursesTerminal terminal;
    console::Console con(terminal);
    shell::DiskFileStore files(std::filesystem::current_path());
    return shell::ProgramStart(con, files);
  } catch (const console::InputEnded&) {
    console::CursesTerminal::Restore();
    std::printf("Runtime error 100 at keyboard input.\n");
    return 100;
  } catch (const console::Interrupted& interrupted) {
    console::CursesTerminal::Restore();
    // The shell convention for an end by signal: SIGINT, number 2, gives 130.
    return 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    console::CursesTerminal::Restore();
    std::fprintf(stderr, "korval: %s\n", error.what());
    return 1;
  }
}
