// Main-menu item 2, the Heliair calculator: the ideal trimix for a dive and the heliair
// (helium topped up with air) that suits it, the helium-then-air fill of a cylinder, and
// its report.
#pragma once

#include <optional>
#include <vector>

#include "calculators/heliair/heliair_fill.h"
#include "frame/calculator.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_lines.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::heliair {

// A dive the run holds: with its ideal trimix and the heliair that suits it, all three
// together or none.
struct HeliairDive {
  frame::DefinedDive defined;
  PossibleHeliair possible;
};

// What one visit of the calculator has worked out. Each section is there only once it could
// be computed whole.
struct HeliairRun {
  std::optional<HeliairDive> dive;
  std::optional<HeliairFillResult> fill;
};

// The pane of the heliair for the dive.
shell::Lines PossibleHeliairLines(const PossibleHeliair& possible, const shell::Settings& settings);

// The result pane of a fill: the mixed heliair and what it gives at the depth of the fill.
shell::Lines MixedHeliairLines(const HeliairFillResult& fill, const shell::Settings& settings);

// The report block appended to MIXDAT.OUT: banner, settings, then the dive and fill
// sections that the run holds.
shell::Lines HeliairReport(const HeliairRun& run, const shell::Settings& settings);

// The steps of a fill, helium then air, after the drain where it begins with one, as the
// fill pane and the report write them; or the one line of a goal that cannot be made.
shell::Lines HeliairFillLines(const HeliairFillResult& fill, const shell::Settings& settings,
                              shell::FigureLayout layout);

// Main-menu item 2.
const frame::Calculator<HeliairRun>& HeliairCalculator();

}  // namespace korval::heliair
