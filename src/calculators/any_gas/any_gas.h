// Main-menu item 20, "Blend from any gases": what the cylinder holds and is to hold, two or
// three source gases of any contents in the order they are filled, and the fill, with the
// drain where one is needed, the correction for temperature, and the gas used and its cost.
#pragma once

#include <optional>
#include <vector>

#include "calculators/any_gas/any_gas_fill.h"
#include "frame/calculator.h"
#include "shell/context.h"
#include "shell/prices_file.h"

namespace korval::any_gas {

// What the cylinder holds now and what it is to hold, as typed. A pressure of 0 (or below)
// now is an empty cylinder, held as 0 with no contents.
struct CylinderAndGoal {
  double initialPressureKpa = 0.0;
  gas::GasComposition initial;
  double goalPressureKpa = 0.0;
  gas::GasComposition goal;
};

// An imperial cylinder as it is sold: the free gas it holds at its rated pressure, from
// which its water volume follows.
struct CylinderRating {
  double capacityCubicFeet = 0.0;
  double pressureKpa = 0.0;
};

// A fill as it was computed, with everything it was computed from.
struct PlannedFill {
  AnyGasInputs inputs;  // the cylinder as typed, before any drain
  bool temperatureCorrected = false;
  std::optional<CylinderRating> rating;  // imperial: how the water volume was given
  AnyGasFill fill;
};

// What one visit of the calculator holds. A new cylinder, goal or set of gases drops the
// fill, so that the report never pairs a fill with gases it was not computed for.
struct AnyGasRun {
  shell::GasPrices prices;  // PRICES.DAT as read on entry, and every price typed since
  std::optional<CylinderAndGoal> cylinder;
  std::optional<std::vector<gas::GasComposition>> gases;  // two or three, in filling order
  std::optional<PlannedFill> plan;
};

// The run a visit starts with: the prices of PRICES.DAT. A file that cannot be read is named
// with its reason, as DEFAULT.DAT is, and each line that takes no price gets its notice, on
// the screen as the main menu left it; the screen is cleared after the wait. A missing
// file is no problem: no prices, no notice.
AnyGasRun StartAnyGasRun(shell::Context& ctx);

// Main-menu item 20, to be run on the run StartAnyGasRun gives.
const frame::Calculator<AnyGasRun>& AnyGasCalculator();

}  // namespace korval::any_gas
