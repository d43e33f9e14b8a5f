/*
 * Turns a computed depth table into text for the screen panes and the report: heading, rows,
 * pages, label figures, mix and temperature lines. The callers pass the table and the settings in
 * force, and nothing is kept between calls. RowLine and TableHeadingLines build on the same column
 * widths, so a width changed in one place moves headings and figures together. LabelHalves writes
 * each label figure once, and LabelLines and LabelColumn only arrange the result two or one to a
 * line.
 */
#include "calculators/gas_at_depth/depth_table_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/cp437.h"
#include "console/number_format.h"
#include "frame/report.h"
#include "shell/units.h"

namespace korval::gas_at_depth {
namespace {

using console::Fixed;
using shell::FigureLayout;
using shell::Lines;
using shell::Settings;

// The columns of the table: every heading and figure right-aligned in its width, the
// marks after three blanks. 53 + 3 + 18 (the longest marks) stays within 78.
constexpr int kDepthWidth = 8;
constexpr int kAmbientWidth = 10;
// Serves two columns, ppO2 and ppHe, so it counts twice in the 53.
constexpr int kPartialPressureWidth = 8;
constexpr int kEndWidth = 9;
constexpr int kDensityWidth = 10;
constexpr std::string_view kMarksGap = "   ";

// A label line holds two figures; each half's label is padded to this, and the first half
// to kLabelHalfWidth so that the second starts in the same column on every line.
constexpr size_t kLabelWidth = 24;
// In metres a half with its leading blank takes 1 + 24 + 1 + 7 + 3 = 36 columns on screen and 37
// in the report, which leaves at least two blanks before the second half.
constexpr size_t kLabelHalfWidth = 39;

// A text wider than its column comes back whole and pushes the rest of the line right. The
// comparison comes before the subtraction because both are unsigned and a negative difference
// would wrap to a huge width.
std::string Right(std::string_view text, size_t width) {
  std::string padded(width > text.size() ? width - text.size() : 0, ' ');
  return padded + std::string(text);
}

std::string Padded(std::string text, size_t width) {
  // Without the test, resize would cut a longer text down to the width.
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// "[m]" after a figure on screen, " [m]" in the report.
std::string Unit(std::string_view unit, FigureLayout layout) {
  return (layout == FigureLayout::kReport ? " [" : "[") + std::string(unit) + "]";
}

// Gives the unit without brackets; the callers pass it on to Unit, which adds them and the
// report's blank.
std::string TemperatureUnit(const Settings& s, FigureLayout layout) {
  if (layout == FigureLayout::kReport) return s.TemperatureUnit();
  return console::kDegreeSign + s.TemperatureUnit();
}

// Only the wording is chosen here: the limits are spelled out in the literals, so a limit changed
// where the marks are set must be changed here too. The views point to literals and stay valid
// after the call.
std::string_view OxygenMarkText(OxygenMark mark) {
  switch (mark) {
    case OxygenMark::kNone:
      return "";
    case OxygenMark::kHypoxic:
      return "ppO2<0.16";
    case OxygenMark::kAboveWorking:
      return "ppO2>1.4";
    case OxygenMark::kAboveHard:
      return "ppO2>1.6";
  }
  return "";
}

std::string_view DensityMarkText(DensityMark mark) {
  switch (mark) {
    case DensityMark::kNone:
      return "";
    case DensityMark::kAboveAdvised:
      return ">5.2 g/L";
    case DensityMark::kAboveHard:
      return ">6.2 g/L";
  }
  return "";
}

// "MOD at ppO2 1.4 [bar]   :   33.8[m]", or "no oxygen" where the mix has none to give a depth.
std::string LabelHalf(std::string_view label, const std::optional<double>& metres,
                      const Settings& s, FigureLayout layout) {
  // The figure takes 7 columns before its unit. "  no oxygen" carries no unit and is 11 wide, the
  // same as "   33.8 [m]" in the report, so it fits the half as well.
  const std::string value =
      metres ? shell::DepthFigure(*metres, s, 7, 1) + Unit(s.DepthUnit(), layout) : "  no oxygen";
  return Padded(std::string(label), kLabelWidth) + ":" + value;
}

std::string LabelLine(const std::string& first, const std::string& second) {
  // The leading blank is inside the padded width, so the second half starts after 39 columns
  // whatever the first one holds.
  return Padded(" " + first, kLabelHalfWidth) + second;
}

// Each label figure with its label: the two MODs, the two density depths, and for a hypoxic
// mix the depth from which it may be breathed.
std::vector<std::string> LabelHalves(const LabelFigures& labels, const Settings& s,
                                     FigureLayout layout) {
  // The order matters: LabelLines picks the first four by index and takes a fifth entry to be the
  // hypoxic depth.
  std::vector<std::string> halves = {
      LabelHalf("MOD at ppO2 1.4 [bar]", labels.mod14Metres, s, layout),
      LabelHalf("MOD at ppO2 1.6 [bar]", labels.mod16Metres, s, layout),
      LabelHalf("Density 5.2 [g/L] at", labels.density52Metres, s, layout),
      LabelHalf("Density 6.2 [g/L] at", labels.density62Metres, s, layout),
  };
  if (labels.hypoxic) {
    halves.push_back(LabelHalf("Hypoxic: ppO2 0.16 from", labels.minimumDepthMetres, s, layout));
  }
  return halves;
}

}  // namespace

std::string MixRefusalLine(MixProblem problem) {
  switch (problem) {
    case MixProblem::kNone:
      return "";
    case MixProblem::kNegativeContent:
      return " A content is negative: mix refused";
    case MixProblem::kAboveWhole:
      return " O2 + He above 100 %: mix refused";
  }
  return "";
}

std::string LimitMarks(const DepthRow& row) {
  const std::string_view oxygen = OxygenMarkText(row.oxygenMark);
  const std::string_view density = DensityMarkText(row.densityMark);
  // With at least one of the two empty, joining them gives the other mark alone, or nothing, and
  // no stray blank.
  if (oxygen.empty() || density.empty()) return std::string(oxygen) + std::string(density);
  return std::string(oxygen) + " " + std::string(density);
}

Lines TableHeadingLines(const Settings& s) {
  // Depth and END share this unit, as both figures go through DepthFigure with the same settings.
  const std::string depthUnit = "[" + s.DepthUnit() + "]";
  return {
      Right("Depth", kDepthWidth) + Right("Ambient", kAmbientWidth) +
          Right("ppO2", kPartialPressureWidth) + Right("ppHe", kPartialPressureWidth) +
          Right("END", kEndWidth) + Right("Density", kDensityWidth) + std::string(kMarksGap) +
          "Limits",
      Right(depthUnit, kDepthWidth) + Right("[bar]", kAmbientWidth) +
          Right("[bar]", kPartialPressureWidth) + Right("[bar]", kPartialPressureWidth) +
          Right(depthUnit, kEndWidth) + Right("[g/L]", kDensityWidth),
  };
}

std::string RowLine(const DepthRow& row, const Settings& s) {
  std::string line = shell::DepthFigure(row.depthMetres, s, kDepthWidth, 0) +
                     Fixed(row.ambientBar, kAmbientWidth, 2) +
                     Fixed(row.ppO2Bar, kPartialPressureWidth, 2) +
                     Fixed(row.ppHeBar, kPartialPressureWidth, 2) +
                     shell::DepthFigure(row.endMetres, s, kEndWidth, 1) +
                     Fixed(row.densityGramsPerLitre, kDensityWidth, 2);
  const std::string marks = LimitMarks(row);
  // The gap is added only together with marks, so a row within the limits ends at its density
  // without trailing blanks.
  if (!marks.empty()) line += std::string(kMarksGap) + marks;
  return line;
}

std::vector<Lines> TablePages(const DepthTable& table, const Settings& s, int linesPerPage) {
  const Lines heading = TableHeadingLines(s);
  // The floor of one row beyond the heading keeps the loop's step above zero; with a step of zero
  // it would never end. For 10 lines and the two heading lines a page has 8 rows, so 20 rows make
  // pages of 8, 8 and 4. A table without rows gives no pages.
  const size_t rowsPerPage =
      static_cast<size_t>(std::max(linesPerPage, static_cast<int>(heading.size()) + 1)) -
      heading.size();
  std::vector<Lines> pages;
  for (size_t first = 0; first < table.rows.size(); first += rowsPerPage) {
    // Each page starts from its own copy of the heading.
    Lines page = heading;
    const size_t end = std::min(table.rows.size(), first + rowsPerPage);
    for (size_t i = first; i < end; ++i) page.push_back(RowLine(table.rows[i], s));
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string BasisLine(const DepthTableInputs& in, const Settings& s, FigureLayout layout) {
  const std::string model =
      in.model == gas::GasModel::kRealGas ? "Real Gas (Beattie - Bridgeman)" : "Ideal Gas (Z = 1)";
  // The temperature is written with width 0 because it stands inside a sentence;
  // WaterTemperatureLine uses 6 to line it up after the colon. With "20.0 [C]" and the real gas
  // the line is 75 columns long.
  return " Density at a water temperature of " +
         Fixed(shell::KelvinToShown(in.waterTemperatureK, s), 0, 1) +
         Unit(TemperatureUnit(s, layout), layout) + ", " + model;
}

Lines LabelLines(const LabelFigures& labels, const Settings& s, FigureLayout layout) {
  const std::vector<std::string> halves = LabelHalves(labels, s, layout);
  Lines lines = {LabelLine(halves[0], halves[1]), LabelLine(halves[2], halves[3])};
  // The fifth half exists only for a hypoxic mix. It stands alone, so it needs the leading blank
  // but no padding.
  if (halves.size() > 4) lines.push_back(" " + halves[4]);
  return lines;
}

// On screen a line takes 36 columns in metres, or 37 with "no oxygen", which fits the pane of 38.
Lines LabelColumn(const LabelFigures& labels, const Settings& s) {
  Lines lines;
  for (const std::string& half : LabelHalves(labels, s, FigureLayout::kScreen)) {
    lines.push_back(" " + half);
  }
  return lines;
}

std::string MixLine(const gas::GasComposition& mix) {
  // The contents are fractions of one and are shown as percentages: 0.18 gives " 18.00".
  return " Mix               : " + shell::Percent(mix.fO2, 6, 2) + " [%] O2  " +
         shell::Percent(mix.fHe, 6, 2) + " [%] He  " + shell::Percent(mix.fN2, 6, 2) + " [%] N2";
}

std::string WaterTemperatureLine(double temperatureK, const Settings& s, FigureLayout layout) {
  return " Water temperature : " + Fixed(shell::KelvinToShown(temperatureK, s), 6, 1) +
         Unit(TemperatureUnit(s, layout), layout);
}

Lines GasAtDepthReport(const std::optional<DepthTable>& table, const Settings& s) {
  const FigureLayout layout = FigureLayout::kReport;
  Lines report = frame::ReportHead(2, "         Gas at depth: MOD, END and density         ", s);
  // Before a mix is defined the block is just the head and the two closing empty lines.
  if (table) {
    shell::Append(report, {MixLine(table->inputs.mix),
                           WaterTemperatureLine(table->inputs.waterTemperatureK, s, layout), ""});
    shell::Append(report, TableHeadingLines(s));
    // The rows run on under a single heading; only the screen splits them into pages.
    for (const DepthRow& row : table->rows) report.push_back(RowLine(row, s));
    shell::Append(report, {"", BasisLine(table->inputs, s, layout), ""});
    shell::Append(report, LabelLines(table->labels, s, layout));
  }
  shell::Append(report, {"", ""});
  return report;
}

}  // namespace korval::gas_at_depth
