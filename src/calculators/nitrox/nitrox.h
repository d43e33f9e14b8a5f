// Main-menu item 1, the Nitrox calculator: the ideal nitrox for a dive, a check of any other
// oxygen content, and the oxygen-then-air fill of a cylinder, with its report.
#pragma once

#include "calculators/nitrox/nitrox_fill.h"
#include "shell/context.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::nitrox {

// Everything one call of the calculator holds. Each section is set together with its flag,
// and only by a calculation that succeeded.
struct NitroxRun {
  explicit NitroxRun(const shell::Settings& calculatorSettings) : settings(calculatorSettings) {}
  shell::Settings settings;

  NitroxDive dive;
  NitroxAtDepth ideal;  // the report's copy of the ideal blend
  bool diveDefined = false;

  NitroxAtDepth alternative;  // the report's copy of the alternative blend
  bool alternativeShown = false;

  NitroxFillResult fill;
  bool fillCalculated = false;
};

// The report block appended to MIXDAT.OUT: banner, settings, then the dive, alternative and
// fill sections that the run holds.
shell::Lines NitroxReport(const NitroxRun& run);

// The ideal blend as rows 2 to 5 of its pane show it: contents, ppO2 and EAD.
shell::Lines IdealNitroxLines(const NitroxAtDepth& ideal, const shell::Settings& settings);

// The entry of main-menu item 1.
void NitroxCalculator(shell::Context& ctx, const shell::Settings& settings);

}  // namespace korval::nitrox
