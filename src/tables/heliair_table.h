// Main-menu item 11: the composition of every Heliair mix (helium topped up with air) from
// 10 to 70 % helium in steps of 1 %, on one screen.
#pragma once

#include "console/console.h"

namespace korval::tables {

// Clears the screen, shows the table and waits for a key, which it leaves in the type-ahead
// so that it becomes the first key of the main menu's prompt; then clears the screen.
void ShowHeliairTable(console::Console& console);

}  // namespace korval::tables
