// Main-menu item 9, the air top-up calculator: a cylinder holding some nitrox or trimix,
// perhaps some other gas added to it, then the mixes that topping up with air gives, eight
// pressures a page, each with the depth it may be used to; and its report.
#pragma once

#include <optional>
#include <vector>

#include "calculators/air_top_up/air_top_up_fill.h"
#include "frame/calculator.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::air_top_up {

// The cylinder as item 1 gives it, with the limits and the pressure step of the table.
struct InitialContents {
  CylinderContents contents;
  TopUpLimits limits;
  int pressureStep = 0;  // in the user's pressure unit
};

// A gas added before the air, and what the cylinder then holds.
struct AddedGas {
  gas::GasComposition gas;
  CylinderContents after;
};

// What one visit of the calculator holds. Until the initial contents are specified the
// cylinder is empty: every value 0, at the fill temperature, with limits and step 0. Each
// section is set only by a calculation that succeeded.
struct AirTopUpRun {
  std::optional<InitialContents> initial;
  // Stays as it was when item 1 gives new initial contents, as the report keeps saying what
  // was added last.
  std::optional<AddedGas> added;
  // What air is added to: the initial contents, or the cylinder after the added gas.
  CylinderContents topUpStart;
  // Every row of every table page shown whole since item 3 last started the table.
  std::optional<std::vector<TopUpRow>> tableRows;
};

// Rows a table page shows.
inline constexpr int kTopUpRowsPerPage = 8;

// The initial pressure and contents, as item 2 and the report show them.
shell::Lines InitialContentsLines(const CylinderContents& initial, const shell::Settings& settings);
// The gas added and what air is then added to.
shell::Lines AddedGasLines(const gas::GasComposition& added, const CylinderContents& topUpStart,
                           const shell::Settings& settings);

// The two heading lines of a table page.
shell::Lines TopUpTableHeading(const shell::Settings& settings);
// One row of the table, as a page and the report show it.
std::string TopUpRowLine(const TopUpRow& row, const shell::Settings& settings);

// The report block appended to MIXDAT.OUT: banner, settings, then the initial, added-gas and
// table sections that the run holds, the table with the rows of every page shown.
shell::Lines AirTopUpReport(const AirTopUpRun& run, const shell::Settings& settings);

// Main-menu item 9.
const frame::Calculator<AirTopUpRun>& AirTopUpCalculator();

}  // namespace korval::air_top_up
