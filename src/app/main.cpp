// KORVAL: gas blending calculator for technical divers.
#include <cstdio>
#include <filesystem>

#include "app/program.h"
#include "console/console.h"
#include "shell/file_store.h"
#include "terminals/curses/curses_terminal.h"

int main() {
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
