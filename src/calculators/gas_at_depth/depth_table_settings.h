// What the depth table takes from the settings in force: the gas model, Narcotic Oxygen and
// the depth unit. The water temperature comes in K, converted at the prompt (shell/units.h).
#pragma once

#include "calculators/gas_at_depth/depth_table.h"
#include "gas/gas_composition.h"
#include "shell/settings.h"

namespace korval::gas_at_depth {

// The table of `mix` in water at `waterTemperatureK` with the gas model, Narcotic Oxygen and
// depth unit in force.
inline DepthTableInputs TableInputs(const gas::GasComposition& mix, double waterTemperatureK,
                                    const shell::Settings& s) {
  return {mix, waterTemperatureK, s.NarcoticOxygenFactor(), s.model, s.MetresPerDepthUnit()};
}

}  // namespace korval::gas_at_depth
