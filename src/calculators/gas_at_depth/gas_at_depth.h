// Main-menu item 21, gas at depth: a mix and the water temperature, then its table over depth
// (ppO2, ppHe, END and density, with the limits each row is past), the figures a cylinder
// label needs, and its report.
#pragma once

#include <optional>

#include "calculators/gas_at_depth/depth_table.h"
#include "frame/calculator.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::gas_at_depth {

// What one visit of the calculator holds: the table of the last mix defined, computed whole
// with its label figures before it is kept.
struct GasAtDepthRun {
  std::optional<DepthTable> table;
};

// Table rows a page of the lower pane shows under its two heading lines, with an empty line
// and the wait (or, on the last page, the basis line) below them: 12 rows in all.
inline constexpr int kTableRowsPerPage = 8;

// What the input pane shows of a defined mix: its contents, the water temperature and the
// label figures one to a line.
shell::Lines DefinedMixLines(const DepthTable& table, const shell::Settings& settings);

// Main-menu item 21.
const frame::Calculator<GasAtDepthRun>& GasAtDepthCalculator();

}  // namespace korval::gas_at_depth
