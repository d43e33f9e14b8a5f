// The main menu: nineteen items, the three setting toggles among them.
#pragma once

#include "shell/context.h"
#include "shell/settings.h"

namespace korval::shell {

// Runs the menu until item 19 is chosen. `settings` are those loaded at start-up; the
// menu reloads DEFAULT.DAT before the items that read it and after every toggle.
void MainMenu(Context& ctx, Settings& settings);

// Reads DEFAULT.DAT again; a failure is shown and the settings in memory stay.
void ReloadSettings(Context& ctx, Settings& settings);

}  // namespace korval::shell
