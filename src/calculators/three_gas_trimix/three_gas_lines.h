// What the three-gas calculators show and report of a fill: pure functions from results to
// lines, the same for the three calculators; the step gases decide the labels.
#pragma once

#include <string>

#include "calculators/three_gas_trimix/three_gas_family.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::three_gas {

// The step lines of the fill pane, from row 5 down: per step the addition and the pressure
// to fill to, the source gas's oxygen for a heliox or nitrox step, and the contents after
// the step (the last one, the final contents, is written without a line end).
shell::Lines FillStepScreenLines(const ThreeGasFill& fill, const shell::Settings& settings);

// The result pane: the mixed Trimix and what it gives at the depth of the fill.
shell::Lines MixedResultLines(const ThreeGasFill& fill, const shell::Settings& settings);

// The report block for MIXDAT.OUT: banner and settings, then the dive, alternative and fill
// sections that the run holds.
shell::Lines ThreeGasReport(const ThreeGasRun& run, const shell::Settings& settings);

}  // namespace korval::three_gas
