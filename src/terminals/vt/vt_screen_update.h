// What a VT terminal (xterm.js in the browser, a console that takes VT sequences) is sent to
// bring it from one 80 x 25 screen to the next: only the cells that changed, as cursor
// positions and UTF-8 text, then the cursor where the program left it. A typed digit costs
// the digit alone, as it does through ncurses. Pure, so that what a keystroke costs on the
// wire is tested without a terminal.
#pragma once

#include <string>

#include "console/screen.h"

namespace korval::terminals {

// The bytes that turn a terminal showing `shown`, its cursor where `shown` has it, into one
// showing `next`. With `shown` null (nothing drawn yet, or a picture was over the text) the
// terminal is erased and every cell that is not blank is sent. Empty when nothing changed,
// cursor included. Only two sequences are used, erase display (ESC [ 2 J) and cursor position
// (ESC [ row ; col H); no byte of the text is a control code.
std::string VtScreenUpdate(const console::Screen* shown, const console::Screen& next);

}  // namespace korval::terminals
