// The blending Trimix calculators of main-menu items 4, 6 and 7. Each receives the
// settings as the main menu has just read them and returns when the user chooses EXIT.
#pragma once

#include "shell/context.h"
#include "shell/settings.h"

namespace korval::blending {

// Item 4: helium first, nitrox after it.
void TrimixHeliumNitrox(shell::Context& ctx, const shell::Settings& settings);
// Item 6: heliox first, air after it.
void TrimixHelioxAir(shell::Context& ctx, const shell::Settings& settings);
// Item 7: heliox first, nitrox after it.
void TrimixHelioxNitrox(shell::Context& ctx, const shell::Settings& settings);

}  // namespace korval::blending
