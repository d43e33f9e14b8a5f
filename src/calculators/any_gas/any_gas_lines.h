// What "Blend from any gases" shows and reports: pure functions from the run to lines. A
// source gas is named by its contents, as the fixed calculators name theirs, so that a fill
// of their gases reads as theirs does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/any_gas/any_gas.h"
#include "frame/fill_lines.h"
#include "shell/figures.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::any_gas {

// A source gas by its contents, to the tenth of a per cent they are typed to: HELIUM,
// OXYGEN, AIR (20.9 % oxygen, no helium), NITROX (no helium), HELIOX (no nitrogen) or
// TRIMIX.
struct GasKind {
  std::string_view name;        // "NITROX", six characters
  std::string_view screenHead;  // " NITROX: Add "
  std::string_view reportHead;  // " NITROX : Add "
};
const GasKind& KindOf(const gas::GasComposition& mix);

// The gas's own line under its step, " ( Nitrox 32.0 [%] O2 ) ", " ( Heliox 10.0 [%] O2 ) " or
// " ( Trimix 21.0 [%] O2, 35.0 [%] He ) "; none for helium, oxygen and air.
std::string SourceLine(const gas::GasComposition& mix);

// The steps of `fill` from `inputs`, after the drain where it begins with one, as the fill
// pane (kScreen) or the report writes them; or the one line of a goal these gases cannot
// make.
shell::Lines AnyGasFillLines(const AnyGasInputs& inputs, const AnyGasFill& fill,
                             const shell::Settings& settings, shell::FigureLayout layout);

// The fill pane: the temperatures where the fill is corrected for them, then the steps.
shell::Lines FillPaneLines(const PlannedFill& plan, const shell::Settings& settings);

// The result pane of a fill that can be made: the mix it gives, that its helium is what two
// gases give where there are two, and the gas used and its cost where the cylinder's size
// is known.
shell::Lines MixedLines(const PlannedFill& plan, const shell::Settings& settings);

// The report block for MIXDAT.OUT: head and settings, then the cylinder and goal, the gases
// and the fill that the run holds.
shell::Lines AnyGasReport(const AnyGasRun& run, const shell::Settings& settings);

}  // namespace korval::any_gas
