// The text pages that tell the user what the program is and what its limits are.
#pragma once

#include "console/console.h"
#include "shell/settings.h"

namespace korval::app {

// Two pages: what the gas model is, then the settings in force and the safety warnings.
void ShowWelcomeText(console::Console& con, const shell::Settings& settings);

// Main menu item 18: five pages of what changed from version to version.
void ShowVersionHistory(console::Console& con);

}  // namespace korval::app
