// The three three-gas Trimix calculators as data: one skeleton, one fill dialogue and one
// report frame, told apart by their texts, their source gases and their fill planner.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calculators/three_gas_trimix/three_gas_fill.h"
#include "frame/dive_dialogue.h"

namespace korval::three_gas {

struct ThreeGasFamily {
  std::vector<std::string_view> introduction;  // the lines above " Press RETURN to continue..."
  std::string_view reportTitle;                // the 52 characters inside the report's box
  bool choosesSequence;                        // the user picks helium or oxygen first (air last)
  bool usesHeliox;                             // the first gas is heliox, whose oxygen is asked
  bool usesNitrox;                             // the last gas is nitrox, whose oxygen is asked
  FillPlanner planner;
};

// One visit of a three-gas calculator: which of the three it is, and what it has worked out.
// Each section is there only once it could be computed whole.
struct ThreeGasRun {
  const ThreeGasFamily* family = nullptr;
  std::optional<frame::DefinedDive> dive;
  std::optional<gas::DiveMix> alternative;
  std::optional<ThreeGasFill> fill;
};

// Main-menu item 3: helium, oxygen and air, in either order of the first two.
extern const ThreeGasFamily kHeliumOxygenAir;
// Main-menu item 5: helium, oxygen, then nitrox.
extern const ThreeGasFamily kHeliumOxygenNitrox;
// Main-menu item 8: heliox, oxygen, then nitrox.
extern const ThreeGasFamily kHelioxOxygenNitrox;

}  // namespace korval::three_gas
