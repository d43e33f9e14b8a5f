// The dialogues of a blending calculator: what each menu item reads, computes and shows.
// They work on one session (the run and its family); the menu loop lives in the shared
// calculator skeleton.
#pragma once

#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blending_run.h"
#include "shell/context.h"
#include "shell/results_file.h"

namespace korval::blending {

struct BlendingSession {
  shell::Context& ctx;
  const BlendFamily& family;
  BlendingRun run;
};

// Writes `lines`, each ended except the last when `endLast` is false.
void WriteLines(console::Console& con, const shell::Lines& lines, bool endLast = true);

// Menu item 1: the dive particulars in PaneTopLeft, the ideal blend in PaneBottomRight, and
// the ideal mix under the dive particulars.
void DefineDive(BlendingSession& s);
// The heliox and nitrox calculator's item 2: the available heliox, and the ideal blend
// again in PaneBottomLeft when a dive is defined.
void SetAvailableHeliox(BlendingSession& s);
// The alternative blend item: the ideal blend in PaneBottomLeft, the alternative in
// PaneBottomRight. Does nothing without a dive.
void TryAlternativeBlend(BlendingSession& s);
// The fill item, from PaneBottomLeft: the bottle question, the gases (or the possible
// blend for a cylinder holding gas), the goal helium, the fill lines and the summary.
void CalculateFillPressures(BlendingSession& s);
// The report item: appends the report block to MIXDAT.OUT and shows nothing.
void WriteBlendReport(BlendingSession& s);

// For a cylinder that holds gas, in PaneBottomRight: asks the initial contents, the gases
// and the goal pressure, and shows what they allow, until the diver presses "1". Sets the
// run's available gases; returns the initial contents and the goal pressure.
struct PossibleBlendChoice {
  InitialContents initial;
  double goalPressureKpa = 0.0;
};
PossibleBlendChoice FindPossibleBlendDialogue(BlendingSession& s);

}  // namespace korval::blending
