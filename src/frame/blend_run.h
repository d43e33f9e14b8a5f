// What one run of a Trimix or Heliair calculator holds: the dive, its ideal mix, the
// alternative mix and whether a fill is done.
//
// Units: depths in metres, dive partial pressures in bar, gas contents as fractions 0..1
// (typed and shown as percentages). Nothing here reads or writes the screen.
#pragma once

#include "gas/dive_mix.h"
#include "shell/settings.h"

namespace korval::frame {

// The fields that every calculator built on the shared skeleton holds for the length of
// one call from the main menu. A calculator embeds it (a struct holding a BlendRun, or one
// deriving from it) and adds its own fill inputs and results beside it.
struct BlendRun {
  explicit BlendRun(const shell::Settings& calculatorSettings) : settings(calculatorSettings) {}

  // The settings as they were when the calculator started; later changes are not seen.
  shell::Settings settings;

  // Set together, and only when the ideal mix of the dive could be computed.
  gas::DiveParticulars dive;
  gas::DiveMix ideal;
  int DiveDefined = 0;  // 1 once a dive has been defined

  // Set together, and only when the alternative mix could be evaluated.
  gas::DiveMix alternative;
  int AlternativeDefined = 0;

  int FillDone = 0;     // 1 while the run holds a complete fill result
  int BottleState = 0;  // of that fill: 1 empty, 2 contained some gas; 0 when there is none
};

// A new dive discards the run's alternative mix and fill: AlternativeDefined, FillDone and
// BottleState become 0. The dive and the ideal mix stay. Each calculator clears its own
// fill inputs and results beside this.
void ResetFillResults(BlendRun& run);

// The depth at which a fill's mixed result is evaluated: the dive's, or the surface (0 m)
// when no dive has been defined.
double FillDepthMetres(const BlendRun& run);

}  // namespace korval::frame
