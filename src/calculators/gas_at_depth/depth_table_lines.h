// What the gas-at-depth item shows and reports of a depth table: pure functions from the
// table and the settings to lines no wider than the 78 columns of a full-width pane.
//
// The limit marks of a row stand in a column of their own, in plain text so that a terminal
// without colour shows them too: the most serious oxygen mark ("ppO2<0.16", "ppO2>1.4" or
// "ppO2>1.6") and the most serious density mark (">5.2 g/L" or ">6.2 g/L"), joined by a blank
// when a row has both: "ppO2>1.6 >6.2 g/L".
//
// Temperatures carry the degree sign on screen ("20.0[", code page 437 byte 248, "C]") and a
// plain letter in MIXDAT.OUT ("20.0 [C]"), which stays ASCII so that it prints anywhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/gas_at_depth/depth_table.h"
#include "shell/figures.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::gas_at_depth {

// The one line that refuses typed contents; empty for kNone.
std::string MixRefusalLine(MixProblem problem);

// The marks of a row: "", "ppO2>1.4", ">5.2 g/L", "ppO2>1.6 >6.2 g/L"...
std::string LimitMarks(const DepthRow& row);

// The two heading lines of the table, names over units:
// "   Depth   Ambient    ppO2    ppHe      END   Density   Limits"
// "     [m]     [bar]   [bar]   [bar]      [m]     [g/L]"
shell::Lines TableHeadingLines(const shell::Settings& s);

// One row under the heading, depth and END in the user's unit:
// "      30      4.00    0.84    0.00     30.0      4.73" and the marks after three blanks.
std::string RowLine(const DepthRow& row, const shell::Settings& s);

// The table in pages of at most `linesPerPage` lines (at least 3), each page its heading
// and as many rows as fit, for a pane that shows one page and waits for a key.
std::vector<shell::Lines> TablePages(const DepthTable& table, const shell::Settings& s,
                                     int linesPerPage);

// The line under the table that says what the densities stand on:
// " Density at a water temperature of 20.0 [C], Real Gas (Beattie - Bridgeman)" in the
// report; on screen "20.0[", the degree sign, "C]".
std::string BasisLine(const DepthTableInputs& in, const shell::Settings& s,
                      shell::FigureLayout layout);

// The figures for the cylinder's label, two to a line, and a third line for a hypoxic mix:
// " MOD at ppO2 1.4 [bar]   :   33.8[m]   MOD at ppO2 1.6 [bar]   :   40.0[m]"
// " Density 5.2 [g/L] at    :   33.3[m]   Density 6.2 [g/L] at    :   41.6[m]"
// " Hypoxic: ppO2 0.16 from :    6.0[m]"
// on screen; in the report a blank before each unit: "   33.8 [m]".
// A mix without oxygen has "no oxygen" in place of a MOD and of the hypoxic depth.
shell::Lines LabelLines(const LabelFigures& labels, const shell::Settings& s,
                        shell::FigureLayout layout);

// The same figures one to a line, for a pane of 38 columns:
// " MOD at ppO2 1.4 [bar]   :   33.8[m]", " MOD at ppO2 1.6 [bar]   :   40.0[m]"...
shell::Lines LabelColumn(const LabelFigures& labels, const shell::Settings& s);

// " Mix               :  18.00 [%] O2   45.00 [%] He   37.00 [%] N2"
std::string MixLine(const gas::GasComposition& mix);

// " Water temperature :   20.0 [C]" in the report; on screen "   20.0[", the degree sign,
// "C]".
std::string WaterTemperatureLine(double temperatureK, const shell::Settings& s,
                                 shell::FigureLayout layout);

// The report block for MIXDAT.OUT: the box and the settings, then, once a mix is defined,
// the mix and the water temperature, the whole table, the basis line and the label lines.
shell::Lines GasAtDepthReport(const std::optional<DepthTable>& table, const shell::Settings& s);

}  // namespace korval::gas_at_depth
