// The entries of the top-up Trimix calculators, main-menu items 3, 5 and 8: one
// calculator run by its description in topup_family.h.
#pragma once

#include "calculators/topup_trimix/topup_family.h"
#include "shell/context.h"
#include "shell/settings.h"

namespace korval::topup {

// A top-up calculator from its introduction to EXIT: dive, alternative mix, fill and
// report through the five-item Trimix menu.
void RunTopUpCalculator(shell::Context& ctx, const shell::Settings& settings,
                        const TopUpCalculator& calculator);

// Main-menu item 3: helium, oxygen and air.
void TrimixHeliumOxygenAir(shell::Context& ctx, const shell::Settings& settings);
// Main-menu item 5: helium, oxygen and nitrox.
void TrimixHeliumOxygenNitrox(shell::Context& ctx, const shell::Settings& settings);
// Main-menu item 8: heliox, oxygen and nitrox.
void TrimixHelioxOxygenNitrox(shell::Context& ctx, const shell::Settings& settings);

}  // namespace korval::topup
