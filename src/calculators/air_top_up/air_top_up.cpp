#include "calculators/air_top_up/air_top_up.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/menu_frame.h"
#include "frame/mix_lines.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/panes.h"
#include "shell/units.h"

namespace korval::air_top_up {
namespace {

using console::Console;

const std::vector<std::string_view> kIntroduction = {
    "  Air Top Up ",
    " ************",
    "",
    "",
    " The PROCEDURE allows Nitrox or Trimix to be topped up with air to   ",
    " create a new blend.                                                 ",
    "",
    " You may also add some GAS to the mix before topping up with air. ",
    "",
    "",
    " Resulting mixes are calculated at predefined incremental values.      ",
    "",
    "",
};

std::vector<std::string> AirTopUpMenuLines() {
  return {" 1 : Specify Initial Contents   ", " 2 : Add some GAS (optional!)   ",
          " 3 : Add Air                    ", " 4 : Write results to file      ",
          " 5 : EXIT                       "};
}

// Item 1, in PaneTopLeft: the cylinder's contents and pressure, then the limits and the
// pressure step of the table.
void SpecifyInitialContents(Console& con, AirTopUpRun& run) {
  const shell::Settings& s = run.settings;
  con.Clear();
  con.WriteLine(" Initial contents...");
  const gas::GasComposition mix =
      frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kHeliumThenOxygen);
  con.Clear();
  con.WriteLine(" Initial contents...");
  con.WriteLine(frame::CompositionLine(mix));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  const double pressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  // Worked out as soon as it is known, so that a pressure the contents cannot be worked out
  // at (0 in the real-gas model) is refused before the limits are asked.
  const CylinderContents initial = ContentsAtPressure(mix, pressureKpa, s.model);
  con.LineEnd();
  TopUpLimits limits;
  con.Write(" Max Narcotic depth  [" + s.DepthUnit() + "] : ");
  limits.maxNarcoticDepthMetres = shell::DepthToMetres(con.ReadReal(), s);
  con.Write(" Max ppO2           [bar] : ");
  limits.maxPO2Bar = con.ReadReal();
  con.Write(" Incremental pressure [" + s.PressureUnit() + "] : ");
  const int pressureStep = con.ReadInteger();

  run.initial = initial;
  run.limits = limits;
  run.pressureStep = pressureStep;
  run.topUpStart = initial;
  run.initialSpecified = true;
}

// Item 2, in PaneTopLeft: a gas added to the initial contents, asked again until its
// pressure is above the initial one. Additions do not accumulate: each starts again from
// the initial contents.
void AddGas(Console& con, AirTopUpRun& run) {
  const shell::Settings& s = run.settings;
  gas::GasComposition gasMix;
  double pressureKpa = 0.0;
  do {
    con.Clear();
    con.WriteLine(" Initial contents:" + shell::PressureFigure(run.initial.pressureKpa, s, 6, 0) +
                  " [" + s.PressureUnit() + "]");
    con.WriteLine(frame::CompositionLine(run.initial.fractions));
    con.LineEnd();
    con.WriteLine(" Composition of GAS to be added...");
    gasMix = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kHeliumThenOxygen);
    con.WriteLine(" After GAS is added....");
    con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
    pressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  } while (!(pressureKpa > run.initial.pressureKpa));

  const AddedAmount added = SolveAddedAmount(run.initial, gasMix, pressureKpa, s.model);
  run.addedGas = gasMix;
  run.topUpStart = added.contents;
  run.gasAdded = true;

  con.Clear();
  for (const std::string& line : InitialContentsLines(run)) con.WriteLine(line);
  con.LineEnd();
  const shell::Lines lines = AddedGasLines(run);
  for (size_t i = 0; i + 1 < lines.size(); ++i) con.WriteLine(lines[i]);
  con.Write(lines.back());
}

// Item 3, in PaneBottomLeft: the table from the start pressure up, a page at a time until
// the user quits. A page is computed whole before it is shown, so a row that cannot be
// computed shows no page and the run keeps the pages shown whole.
void ShowAirTopUpTable(Console& con, AirTopUpRun& run) {
  const shell::Settings& s = run.settings;
  AirTopUpTable table;
  int pages = 0;
  for (;;) {
    con.Clear();
    if (pages == 0) {
      table = MakeAirTopUpTable(run.topUpStart, run.limits, run.pressureStep,
                                s.BarPerPressureUnit(), s.NarcoticOxygenFactor(), s.model);
    }
    const std::vector<TopUpRow> rows =
        AirTopUpRows(table, pages * kTopUpRowsPerPage, kTopUpRowsPerPage);
    ++pages;
    run.table = table;
    run.pagesShown = pages;
    run.airAdded = true;
    for (const std::string& line : TopUpTableHeading(s)) con.WriteLine(line);
    for (const TopUpRow& row : rows) con.WriteLine(TopUpRowLine(row, s));
    con.LineEnd();
    con.Write(" MORE (1) / QUIT (2) ");
    if (con.ReadInteger() == 2) return;
  }
}

// Item 4: the table's rows are computed again, from the same start, for every page shown.
void WriteAirTopUpReport(shell::Context& ctx, const AirTopUpRun& run) {
  std::vector<TopUpRow> rows;
  // Those rows were computed once already; the same inputs give the same rows.
  if (run.airAdded) rows = AirTopUpRows(run.table, 0, run.pagesShown * kTopUpRowsPerPage);
  shell::AppendReport(ctx, AirTopUpReport(run, rows));
}

// The calculator's menu: initial contents, added gas, the table, the report, EXIT.
frame::CalculatorMenu AirTopUpMenu(shell::Context& ctx, AirTopUpRun& run) {
  return {
      .lines = AirTopUpMenuLines,
      .exitItem = 5,
      .items =
          {
              {1,
               [&ctx, &run] {
                 shell::SelectPane(ctx.console, ctx.panes.PaneTopLeft);
                 SpecifyInitialContents(ctx.console, run);
               }},
              {2,
               [&ctx, &run] {
                 shell::SelectPane(ctx.console, ctx.panes.PaneTopLeft);
                 AddGas(ctx.console, run);
               }},
              {3,
               [&ctx, &run] {
                 shell::SelectPane(ctx.console, ctx.panes.PaneBottomLeft);
                 ShowAirTopUpTable(ctx.console, run);
               }},
              {4, [&ctx, &run] { WriteAirTopUpReport(ctx, run); }},
          },
      .layout = shell::LayoutTopUp,
  };
}

}  // namespace

void AirTopUpCalculator(shell::Context& ctx, const shell::Settings& settings) {
  AirTopUpRun run(settings);
  // A new run starts with its three flags cleared and an empty cylinder.
  frame::RunCalculator(ctx, kIntroduction, nullptr, AirTopUpMenu(ctx, run));
}

}  // namespace korval::air_top_up
