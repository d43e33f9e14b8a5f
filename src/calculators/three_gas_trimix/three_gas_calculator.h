// Main-menu items 3, 5 and 8, the three-gas Trimix calculators: one description the frame
// runs, told apart by the family in three_gas_family.h.
#pragma once

#include "calculators/three_gas_trimix/three_gas_family.h"
#include "frame/calculator.h"

namespace korval::three_gas {

// Item 3: helium, oxygen and air, in either order of the first two.
const frame::Calculator<ThreeGasRun>& HeliumOxygenAirCalculator();
// Item 5: helium, oxygen, then nitrox.
const frame::Calculator<ThreeGasRun>& HeliumOxygenNitroxCalculator();
// Item 8: heliox, oxygen, then nitrox.
const frame::Calculator<ThreeGasRun>& HelioxOxygenNitroxCalculator();

}  // namespace korval::three_gas
