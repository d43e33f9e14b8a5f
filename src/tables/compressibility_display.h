// Main-menu item 17: look up the compressibility factors of oxygen, nitrogen, helium and
// air for any pressure and temperature, in small blocks side by side so that several
// lookups can be compared on one screen.
#pragma once

#include "console/console.h"
#include "shell/settings.h"

namespace korval::tables {

// Runs the lookups on the screen the main menu has just cleared, in the pressure unit and
// gas model of `settings`, until the user answers 0 at " MORE=1, QUIT=0 : "; then clears the
// screen. A lookup that cannot be computed shows why in its block and the screen goes on.
// Writes nothing to the results file.
void ShowCompressibilityFactors(console::Console& console, const shell::Settings& settings);

}  // namespace korval::tables
