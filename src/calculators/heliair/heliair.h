// Main-menu item 2, the Heliair calculator: the ideal trimix for a dive and the heliair
// (helium topped up with air) that suits it, the helium-then-air fill of a cylinder, and
// its report.
#pragma once

#include "calculators/heliair/heliair_fill.h"
#include "frame/blend_run.h"
#include "shell/context.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::heliair {

// Everything one call of the calculator holds: the shared run (settings, dive, ideal mix,
// flags) with the heliair for the dive, set together with the dive, and the fill, set
// together with FillDone and BottleState.
struct HeliairRun : frame::BlendRun {
  using BlendRun::BlendRun;
  PossibleHeliair possible;
  HeliairFillResult fill;
};

// The pane of the heliair for the dive.
shell::Lines PossibleHeliairLines(const PossibleHeliair& possible, const shell::Settings& settings);

// The result pane of a fill: the mixed heliair and what it gives at the depth of the fill.
shell::Lines MixedHeliairLines(const HeliairFillResult& fill, const shell::Settings& settings);

// The report block appended to MIXDAT.OUT: banner, settings, then the dive and fill
// sections that the run holds.
shell::Lines HeliairReport(const HeliairRun& run);

// Appends the run's report to MIXDAT.OUT; nothing is shown unless the file fails.
void WriteHeliairReport(shell::Context& ctx, const HeliairRun& run);

// The entry of main-menu item 2.
void HeliairCalculator(shell::Context& ctx, const shell::Settings& settings);

}  // namespace korval::heliair
