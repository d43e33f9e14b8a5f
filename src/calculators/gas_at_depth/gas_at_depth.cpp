#include "calculators/gas_at_depth/gas_at_depth.h"

#include <string>
#include <string_view>
#include <vector>

#include "calculators/gas_at_depth/depth_table_lines.h"
#include "calculators/gas_at_depth/depth_table_settings.h"
#include "console/cp437.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/mix_lines.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::gas_at_depth {
namespace {

using console::Console;

const std::vector<std::string_view> kIntroduction = {
    " GAS AT DEPTH ",
    " ************",
    "",
    "",
    " The PROCEDURE shows what any mix is at depth: ppO2, ppHe, END and gas    ",
    " density every 3 m (10 ft), from the surface down to the first depth at  ",
    " which ppO2 passes 1.6 bar or the density passes 6.2 g/L.                ",
    "",
    " The density depends on the water temperature and on the gas model. The  ",
    " PROCEDURE also gives the figures a cylinder label needs: MOD at ppO2 1.4 ",
    " and 1.6 bar, the depths of 5.2 and 6.2 g/L, and the shallowest depth of  ",
    " a hypoxic mix. ",
    "",
    "",
};

shell::Lines MenuLines(const GasAtDepthRun&) {
  return {" 1 : Define Mix and Water ", " 2 : Show Table at Depth ", " 3 : Write results to file ",
          " 4 : EXIT "};
}

// The input pane, cleared, with the mix of `table`, the water and the label figures.
void ShowDefinedMix(frame::Desk<GasAtDepthRun>& desk, const DepthTable& table) {
  Console& con = desk.Select(frame::Pane::kInput);
  con.Clear();
  frame::WriteLines(con, DefinedMixLines(table, desk.settings), false);
}

// Item 1, in the input pane: the mix, refused in one line when a content is negative or
// oxygen and helium pass 100 %, then the water temperature in the user's unit. The table is
// computed whole before it replaces the last one; the old table leaves the lower pane.
void DefineMix(frame::Desk<GasAtDepthRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  con.Clear();
  con.WriteLine(" Mix and water...");
  con.LineEnd();
  const frame::TypedContents typed = frame::ReadContents(con);
  const MixProblem problem = CheckMix(typed.oxygenPercent, typed.heliumPercent);
  if (problem != MixProblem::kNone) {
    con.WriteLine(MixRefusalLine(problem));
    return;
  }
  con.Write(" Water temp. [" + std::string(1, console::kDegreeSign) + s.TemperatureUnit() + "] : ");
  const double waterTemperatureK = shell::TemperatureToKelvin(con.ReadReal(), s);
  const DepthTable table = MakeDepthTable(
      TableInputs(MixOfContents(typed.oxygenPercent, typed.heliumPercent), waterTemperatureK, s));
  desk.run.table = table;
  desk.Select(frame::Pane::kWork).Clear();
  ShowDefinedMix(desk, table);
}

// Item 2, in the lower pane: the table a page at a time under its heading, the program's
// wait after each page but the last, and the line that says what the densities stand on
// under the last. The input pane shows the table's own mix again first, as a mix refused
// since has left its prompts there.
void ShowTable(frame::Desk<GasAtDepthRun>& desk) {
  const shell::Settings& s = desk.settings;
  const DepthTable& table = *desk.run.table;
  ShowDefinedMix(desk, table);
  Console& con = desk.Select(frame::Pane::kWork);
  const std::vector<shell::Lines> pages = TablePages(table, s, kTableRowsPerPage + 2);
  for (size_t page = 0; page < pages.size(); ++page) {
    con.Clear();
    frame::WriteLines(con, pages[page]);
    con.LineEnd();
    if (page + 1 == pages.size()) {
      con.Write(BasisLine(table.inputs, s, shell::FigureLayout::kScreen));
    } else {
      con.Write(" Press RETURN to continue...");
      con.Wait();
    }
  }
}

shell::Lines Report(const GasAtDepthRun& run, const shell::Settings& s) {
  return GasAtDepthReport(run.table, s);
}

}  // namespace

shell::Lines DefinedMixLines(const DepthTable& table, const shell::Settings& s) {
  shell::Lines lines = {
      frame::CompositionLine(table.inputs.mix),
      WaterTemperatureLine(table.inputs.waterTemperatureK, s, shell::FigureLayout::kScreen),
      "",
  };
  shell::Append(lines, LabelColumn(table.labels, s));
  return lines;
}

const frame::Calculator<GasAtDepthRun>& GasAtDepthCalculator() {
  static const frame::Calculator<GasAtDepthRun> calculator{
      .introduction = kIntroduction,
      .layout = frame::Layout::kTableBelow,
      .menuLines = MenuLines,
      .exitItem = 4,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineMix},
              // The "dive" this item needs is a defined mix: there is no table before one.
              {.number = 2, .pane = frame::Pane::kWork, .needsDive = true, .action = ShowTable},
              {.number = 3, .action = frame::WriteReport<GasAtDepthRun>},
          },
      .report = Report,
      .hasDive = [](const GasAtDepthRun& run) { return run.table.has_value(); },
  };
  return calculator;
}

}  // namespace korval::gas_at_depth
