#include "calculators/air_top_up/air_top_up.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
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

shell::Lines AirTopUpMenuLines(const AirTopUpRun&) {
  return {" 1 : Specify Initial Contents   ", " 2 : Add some GAS (optional!)   ",
          " 3 : Add Air                    ", " 4 : Write results to file      ",
          " 5 : EXIT                       "};
}

// Item 1, in the input pane: the cylinder's contents and pressure, then the limits and the
// pressure step of the table.
void SpecifyInitialContents(frame::Desk<AirTopUpRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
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
  InitialContents initial;
  initial.contents = ContentsAtPressure(mix, pressureKpa, s.model);
  con.LineEnd();
  con.Write(" Max Narcotic depth  [" + s.DepthUnit() + "] : ");
  initial.limits.maxNarcoticDepthMetres = shell::DepthToMetres(con.ReadReal(), s);
  con.Write(" Max ppO2           [bar] : ");
  initial.limits.maxPO2Bar = con.ReadReal();
  con.Write(" Incremental pressure [" + s.PressureUnit() + "] : ");
  initial.pressureStep = con.ReadInteger();

  desk.run.initial = initial;
  desk.run.topUpStart = initial.contents;
}

// Item 2, in the input pane: a gas added to the initial contents, asked again until its
// pressure is above the initial one. Additions do not accumulate: each starts again from
// the initial contents.
void AddGas(frame::Desk<AirTopUpRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  const CylinderContents initial =
      desk.run.initial ? desk.run.initial->contents : CylinderContents{};
  gas::GasComposition gasMix;
  double pressureKpa = 0.0;
  do {
    con.Clear();
    con.WriteLine(" Initial contents:" + shell::PressureFigure(initial.pressureKpa, s, 6, 0) +
                  " [" + s.PressureUnit() + "]");
    con.WriteLine(frame::CompositionLine(initial.fractions));
    con.LineEnd();
    con.WriteLine(" Composition of GAS to be added...");
    gasMix = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kHeliumThenOxygen);
    con.WriteLine(" After GAS is added....");
    con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
    pressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  } while (!(pressureKpa > initial.pressureKpa));

  const AddedAmount added = SolveAddedAmount(initial, gasMix, pressureKpa, s.model);
  desk.run.added = AddedGas{gasMix, added.contents};
  desk.run.topUpStart = added.contents;

  con.Clear();
  frame::WriteLines(con, InitialContentsLines(initial, s));
  con.LineEnd();
  frame::WriteLines(con, AddedGasLines(gasMix, desk.run.topUpStart, s), false);
}

// Item 3, in the work pane: the table from the start pressure up, a page at a time until
// the user quits. A page is computed whole before it is shown, so a row that cannot be
// computed shows no page and the run keeps the pages shown whole.
void ShowAirTopUpTable(frame::Desk<AirTopUpRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  const InitialContents initial = desk.run.initial.value_or(InitialContents{});
  AirTopUpTable table;
  for (int pages = 0;; ++pages) {
    con.Clear();
    if (pages == 0) {
      table = MakeAirTopUpTable(desk.run.topUpStart, initial.limits, initial.pressureStep,
                                s.BarPerPressureUnit(), s.NarcoticOxygenFactor(), s.model);
    }
    const std::vector<TopUpRow> rows =
        AirTopUpRows(table, pages * kTopUpRowsPerPage, kTopUpRowsPerPage);
    if (pages == 0) desk.run.tableRows.emplace();
    desk.run.tableRows->insert(desk.run.tableRows->end(), rows.begin(), rows.end());
    frame::WriteLines(con, TopUpTableHeading(s));
    for (const TopUpRow& row : rows) con.WriteLine(TopUpRowLine(row, s));
    con.LineEnd();
    con.Write(" MORE (1) / QUIT (2) ");
    if (con.ReadInteger() == 2) return;
  }
}

}  // namespace

const frame::Calculator<AirTopUpRun>& AirTopUpCalculator() {
  static const frame::Calculator<AirTopUpRun> calculator{
      .introduction = kIntroduction,
      .layout = frame::Layout::kTableBelow,
      .menuLines = AirTopUpMenuLines,
      .exitItem = 5,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = SpecifyInitialContents},
              {.number = 2, .pane = frame::Pane::kInput, .action = AddGas},
              {.number = 3, .pane = frame::Pane::kWork, .action = ShowAirTopUpTable},
              {.number = 4, .action = frame::WriteReport<AirTopUpRun>},
          },
      .report = AirTopUpReport,
  };
  return calculator;
}

}  // namespace korval::air_top_up
