// The program body: start-up, the main menu, and the end.
#pragma once

#include "console/console.h"
#include "graphics/graphics_device.h"
#include "shell/file_store.h"

namespace korval::app {

// Runs KORVAL on `con` with the files of `files`; the welcome picture goes to `pictures`,
// the terminal's picture display (nullptr where it shows text only). Returns the exit status
// (0 after EXIT). Lets console::InputEnded and console::Interrupted through to the caller,
// which owns the terminal.
int ProgramStart(console::Console& con, shell::FileStore& files,
                 graphics::GraphicsDevice* pictures = nullptr);

}  // namespace korval::app
