// The three top-up Trimix calculators as data: one skeleton, one fill dialogue and one
// report frame, told apart by their texts, their source gases and their fill planner.
#pragma once

#include <string_view>
#include <vector>

#include "calculators/topup_trimix/topup_fill.h"

namespace korval::topup {

struct TopUpCalculator {
  std::vector<std::string_view> introduction;  // the lines above " Press RETURN to continue..."
  std::string_view reportTitle;                // the 52 characters inside the report's box
  bool choosesSequence;  // the user picks helium or oxygen first (air as the top-up gas)
  bool usesHeliox;       // the first gas is heliox, whose oxygen is asked
  bool usesNitrox;       // the top-up gas is nitrox, whose oxygen is asked
  FillPlanner planner;
};

// One call of a top-up calculator: the shared fields and the last complete fill.
struct TopUpRun : frame::BlendRun {
  using frame::BlendRun::BlendRun;
  TopUpFillResult fill;  // meaningful while FillDone is 1
};

// Main-menu item 3: helium, oxygen and air, in either order of the first two.
extern const TopUpCalculator kHeliumOxygenAir;
// Main-menu item 5: helium, oxygen, then nitrox.
extern const TopUpCalculator kHeliumOxygenNitrox;
// Main-menu item 8: heliox, oxygen, then nitrox.
extern const TopUpCalculator kHelioxOxygenNitrox;

}  // namespace korval::topup
