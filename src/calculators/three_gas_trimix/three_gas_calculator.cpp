#include "calculators/three_gas_trimix/three_gas_calculator.h"

#include <string>

#include "calculators/three_gas_trimix/three_gas_lines.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/mix_lines.h"
#include "gas/calc_error.h"
#include "shell/notices.h"
#include "shell/panes.h"
#include "shell/results_file.h"
#include "shell/units.h"

namespace korval::three_gas {
namespace {

using console::Console;

// Cursor to column 1 of `row` of the pane, and that row blanked.
void ClearRow(Console& con, int row) {
  con.GotoXY(1, row);
  con.ClearToEndOfLine();
}

FillOrder AskFillOrder(Console& con) {
  for (;;) {
    con.Clear();
    con.WriteLine("     Filling Sequence ");
    con.LineEnd();
    con.WriteLine(" 1 : Helium -> O2 -> Air");
    con.LineEnd();
    con.WriteLine(" 2 : O2 -> Helium -> Air");
    con.LineEnd();
    con.LineEnd();
    con.Write(" Select ITEM No.: ");
    const int answer = con.ReadInteger();
    if (answer == 1) return FillOrder::kHeliumFirst;
    if (answer == 2) return FillOrder::kOxygenFirst;
  }
}

// Rows 1 to 3 of the pane, left in place for the rest of the fill: what the bottle holds.
void ReadInitialContents(Console& con, const shell::Settings& s, ThreeGasFillInputs& in) {
  con.Clear();
  if (in.bottle != gas::Bottle::kHoldsGas) return;
  con.WriteLine(" Initial contents :");
  in.initial = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
  con.Clear();
  con.WriteLine(" Initial contents :");
  con.WriteLine(frame::CompositionLine(in.initial));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  in.initialPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
}

// Rows 5 to 7 of the pane: the goal, its two prompts then folded into one contents line.
void ReadGoalContents(Console& con, const shell::Settings& s, ThreeGasFillInputs& in) {
  ClearRow(con, 5);
  con.WriteLine(" Goal contents    :");
  in.goal = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
  ClearRow(con, 7);
  ClearRow(con, 6);
  con.WriteLine(frame::CompositionLine(in.goal));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  in.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
}

void ReadSourceGases(Console& con, const ThreeGasFamily& family, ThreeGasFillInputs& in) {
  if (!family.usesHeliox && !family.usesNitrox) return;
  con.LineEnd();
  if (family.usesHeliox) {
    con.Write(" O2 [%] in Heliox to be used : ");
    in.helioxO2Fraction = con.ReadReal() / 100;
  }
  if (family.usesNitrox) {
    con.Write(" O2 [%] in Nitrox to be used : ");
    in.nitroxO2Fraction = con.ReadReal() / 100;
  }
}

// From row 5 down. The rows below are written over as they stand, the goal pressure and the
// source-gas prompts included; rows 1 to 4 keep the initial contents.
void ShowFillSteps(Console& con, const ThreeGasFill& fill, const shell::Settings& s) {
  ClearRow(con, 6);
  ClearRow(con, 5);
  const shell::Lines lines = FillStepScreenLines(fill, s);
  for (size_t i = 0; i + 1 < lines.size(); ++i) con.WriteLine(lines[i]);
  con.Write(lines.back());
}

// Item 3: the fill in the work pane, the mixed Trimix in the result pane.
void CalculateFillPressures(frame::Desk<ThreeGasRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  ThreeGasRun& run = desk.run;
  const ThreeGasFamily& family = *run.family;
  ThreeGasFillInputs in;
  in.bottle = frame::AskBottleState(con, frame::kThreeGasBottleQuestion);
  if (family.choosesSequence) in.order = AskFillOrder(con);
  ReadInitialContents(con, s, in);
  ReadGoalContents(con, s, in);
  ReadSourceGases(con, family, in);
  if (in.bottle == gas::Bottle::kEmpty) con.LineEnd();

  const ThreeGasFill fill =
      PlanThreeGasFill(in, family.planner, frame::FillDepthMetres(run.dive), run.dive.has_value(),
                       s.NarcoticOxygenFactor(), s.model, 100 * s.BarPerPressureUnit());
  run.fill = fill;
  ShowFillSteps(con, fill, s);

  desk.Select(frame::Pane::kResult).Clear();
  // No mix was made of a goal that cannot be, so none is described.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return;
  frame::WriteLines(con, MixedResultLines(fill, s));
}

// Item 1: the dive in the input pane, its ideal mix in the result pane. A new dive drops
// the alternative mix and the fill of the one before, once it could be computed itself.
void DefineDive(frame::Desk<ThreeGasRun>& desk) {
  const gas::DiveParticulars dive =
      frame::ReadDiveParticulars(desk.con(), desk.settings, frame::kMaxPO2DiveDialogue);
  const frame::DefinedDive defined = frame::DefineDive(
      desk.Select(frame::Pane::kResult), dive, desk.settings, frame::IdealMixFormat::kTrimix);
  desk.run.dive = defined;
  desk.run.alternative.reset();
  desk.run.fill.reset();
}

// Item 2: the ideal mix again in the work pane, another mix checked in the result pane.
void CheckAlternative(frame::Desk<ThreeGasRun>& desk) {
  const frame::DefinedDive& dive = *desk.run.dive;
  Console& con = desk.con();
  con.Clear();
  frame::WriteLines(
      con, frame::IdealMixLines(dive.ideal, desk.settings, frame::IdealMixFormat::kTrimix));
  desk.run.alternative =
      frame::CheckAlternativeMix(desk.Select(frame::Pane::kResult), dive, desk.settings);
}

shell::Lines MenuLines(const ThreeGasRun&) { return frame::DiveMenuLines(); }

template <const ThreeGasFamily& family>
void Start(ThreeGasRun& run, const shell::Settings&) {
  run.family = &family;
}

template <const ThreeGasFamily& family>
frame::Calculator<ThreeGasRun> Describe() {
  return {
      .introduction = family.introduction,
      .menuLines = MenuLines,
      .exitItem = 5,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineDive},
              {.number = 2,
               .pane = frame::Pane::kWork,
               .needsDive = true,
               .action = CheckAlternative},
              {.number = 3, .pane = frame::Pane::kWork, .action = CalculateFillPressures},
              {.number = 4, .action = frame::WriteReport<ThreeGasRun>},
          },
      .start = Start<family>,
      .report = ThreeGasReport,
      .hasDive = [](const ThreeGasRun& run) { return run.dive.has_value(); },
  };
}

}  // namespace

// Each description is made on first use, after the families it copies its texts from.
const frame::Calculator<ThreeGasRun>& HeliumOxygenAirCalculator() {
  static const frame::Calculator<ThreeGasRun> calculator = Describe<kHeliumOxygenAir>();
  return calculator;
}

const frame::Calculator<ThreeGasRun>& HeliumOxygenNitroxCalculator() {
  static const frame::Calculator<ThreeGasRun> calculator = Describe<kHeliumOxygenNitrox>();
  return calculator;
}

const frame::Calculator<ThreeGasRun>& HelioxOxygenNitroxCalculator() {
  static const frame::Calculator<ThreeGasRun> calculator = Describe<kHelioxOxygenNitrox>();
  return calculator;
}

}  // namespace korval::three_gas
