// The one place where a calculation that cannot be done becomes what the blender reads: a
// line in the pane being worked in, and a wait. Every menu item of every calculator runs
// through it, and so does each lookup of the compressibility display.
#pragma once

#include <functional>

#include "console/console.h"

namespace korval::frame {

// Runs `calculation`. When it cannot be done, wherever in it that turns up (a division by
// zero, a figure too large to write, a pressure that does not settle), the active window
// says so in one line (" Cannot compute: division by zero") and waits for a key and a line;
// the result is then false. What the calculation stores only once it has its results
// stays as it was.
bool Calculate(console::Console& con, const std::function<void()>& calculation);

// Calculate, for a screen whose message goes elsewhere than the active window: `before` makes
// the window for it, `after` puts the screen back once the blender has read it.
bool Calculate(console::Console& con, const std::function<void()>& calculation,
               const std::function<void()>& before, const std::function<void()>& after);

}  // namespace korval::frame
