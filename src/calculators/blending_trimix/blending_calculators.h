// The blending Trimix calculators of main-menu items 4, 6 and 7: one description each, told
// apart by their family.
#pragma once

#include "calculators/blending_trimix/blending_run.h"
#include "frame/calculator.h"

namespace korval::blending {

// Item 4: helium first, nitrox after it.
const frame::Calculator<BlendingRun>& HeliumNitroxCalculator();
// Item 6: heliox first, air after it.
const frame::Calculator<BlendingRun>& HelioxAirCalculator();
// Item 7: heliox first, nitrox after it.
const frame::Calculator<BlendingRun>& HelioxNitroxCalculator();

}  // namespace korval::blending
