// The dialogues of a blending calculator: what each menu item reads, computes and shows.
// Each works on the frame's desk: the run, its family and the panes.
#pragma once

#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blending_run.h"
#include "frame/calculator.h"

namespace korval::blending {

using Desk = frame::Desk<BlendingRun>;

// Menu item 1: the dive particulars in the input pane, the ideal blend in the result pane,
// and the ideal mix under the dive particulars.
void DefineDive(Desk& desk);
// The heliox and nitrox calculator's item 2, in the menu pane: the available heliox, and the
// ideal blend again in the work pane when a dive is defined.
void SetAvailableHeliox(Desk& desk);
// The alternative blend item, for a defined dive: the ideal blend in the work pane, the
// alternative in the result pane.
void TryAlternativeBlend(Desk& desk);
// The fill item, from the work pane: the bottle question, the gases (or the possible blend
// for a cylinder holding gas), the goal helium, the fill lines and the summary.
void CalculateFillPressures(Desk& desk);

// For a cylinder that holds gas, in the result pane: asks the initial contents, the gases
// and the goal pressure, and shows what they allow, until the diver presses "1". Sets the
// run's available gases; returns the initial contents and the goal pressure.
struct PossibleBlendChoice {
  InitialContents initial;
  double goalPressureKpa = 0.0;
};
PossibleBlendChoice FindPossibleBlendDialogue(Desk& desk);

}  // namespace korval::blending
