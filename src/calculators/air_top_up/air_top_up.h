// Main-menu item 9, the air top-up calculator: a cylinder holding some nitrox or trimix,
// perhaps some other gas added to it, then the mixes that topping up with air gives, eight
// pressures a page, each with the depth it may be used to; and its report.
#pragma once

#include <vector>

#include "calculators/air_top_up/air_top_up_fill.h"
#include "shell/context.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::air_top_up {

// Everything one call of the calculator holds. Until the initial contents are specified the
// cylinder is empty: every value 0, at the fill temperature. Each section is set together
// with its flag, and only by a calculation that succeeded.
struct AirTopUpRun {
  explicit AirTopUpRun(const shell::Settings& calculatorSettings) : settings(calculatorSettings) {}
  shell::Settings settings;

  CylinderContents initial;
  TopUpLimits limits;
  int pressureStep = 0;  // in the user's pressure unit
  bool initialSpecified = false;

  gas::GasComposition addedGas;
  bool gasAdded = false;

  // What air is added to: the initial contents, or the cylinder after the added gas.
  CylinderContents topUpStart;

  // The table last shown, and how many of its pages were shown whole.
  AirTopUpTable table;
  int pagesShown = 0;
  bool airAdded = false;
};

// Rows a table page shows.
inline constexpr int kTopUpRowsPerPage = 8;

// The initial pressure and contents, as item 2 and the report show them.
shell::Lines InitialContentsLines(const AirTopUpRun& run);
// The gas added and what the cylinder then holds.
shell::Lines AddedGasLines(const AirTopUpRun& run);

// The two heading lines of a table page.
shell::Lines TopUpTableHeading(const shell::Settings& settings);
// One row of the table, as a page and the report show it.
std::string TopUpRowLine(const TopUpRow& row, const shell::Settings& settings);

// The report block appended to MIXDAT.OUT: banner, settings, then the initial, added-gas and
// table sections that the run holds; `tableRows` are the rows of every page shown.
shell::Lines AirTopUpReport(const AirTopUpRun& run, const std::vector<TopUpRow>& tableRows);

// The entry of main-menu item 9.
void AirTopUpCalculator(shell::Context& ctx, const shell::Settings& settings);

}  // namespace korval::air_top_up
