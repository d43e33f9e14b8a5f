// Main-menu item 1, the Nitrox calculator: the ideal nitrox for a dive, a check of any other
// oxygen content, and the oxygen-then-air fill of a cylinder, with its report.
#pragma once

#include <optional>
#include <vector>

#include "calculators/nitrox/nitrox_fill.h"
#include "frame/calculator.h"
#include "frame/fill_lines.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::nitrox {

// A dive the run holds, always together with its ideal blend.
struct NitroxDefinedDive {
  NitroxDive particulars;
  NitroxAtDepth ideal;
};

// What one visit of the calculator has worked out. Each section is there only once it could
// be computed whole.
struct NitroxRun {
  std::optional<NitroxDefinedDive> dive;
  std::optional<NitroxAtDepth> alternative;
  std::optional<NitroxFillResult> fill;
};

// The report block appended to MIXDAT.OUT: banner, settings, then the dive, alternative and
// fill sections that the run holds.
shell::Lines NitroxReport(const NitroxRun& run, const shell::Settings& settings);

// The ideal blend as rows 2 to 5 of its pane show it: contents, ppO2 and EAD.
shell::Lines IdealNitroxLines(const NitroxAtDepth& ideal, const shell::Settings& settings);

// The steps of a fill, oxygen then air, after the drain where it begins with one, as the
// fill pane and the report write them; or the one line of a goal that cannot be made.
shell::Lines NitroxFillLines(const NitroxFillResult& fill, const shell::Settings& settings,
                             shell::FigureLayout layout);

// Main-menu item 1.
const frame::Calculator<NitroxRun>& NitroxCalculator();

}  // namespace korval::nitrox
