/*
 * Runs a top-up calculator as a menu whose items share one run: a dive gives the ideal mix, an
 * alternative is checked against that dive, a fill is planned, and a report is appended from what
 * the run holds. The fill dialogue gathers its answers in one TopUpFillInputs, as kilopascals and
 * fractions, before CalculateTopUpFill is called. Its prompts and results sit on fixed rows of the
 * pane, so the order of the reading steps is also the screen layout.
 */
#include "calculators/topup_trimix/topup_calculator.h"

#include <string>

#include "calculators/topup_trimix/topup_lines.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/menu_frame.h"
#include "frame/mix_lines.h"
#include "gas/calc_error.h"
#include "shell/notices.h"
#include "shell/panes.h"
#include "shell/results_file.h"
#include "shell/units.h"

namespace korval::topup {
namespace {

using console::Console;

// Cursor to column 1 of `row` of the pane, and that row blanked.
void ClearRow(Console& con, int row) {
  con.GotoXY(1, row);
  con.ClearToEndOfLine();
}

// ReadInteger already refuses text that is not a number; any other number, such as 3, clears the
// pane and asks again, so the caller gets 1 or 2 and nothing else.
int AskFillSequence(Console& con) {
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
    const int sequence = con.ReadInteger();
    if (sequence == 1 || sequence == 2) return sequence;
  }
}

// Rows 1 to 3 of the pane, left in place for the rest of the fill: what the bottle holds.
void ReadInitialContents(Console& con, const shell::Settings& s, TopUpFillInputs& in) {
  con.Clear();
  if (in.BottleState != 2) return;
  con.WriteLine(" Initial contents :");
  in.initial = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
  // The two gas prompts have been answered; starting the pane afresh puts label, composition and
  // pressure on rows 1 to 3, clear of the goal at row 5.
  con.Clear();
  con.WriteLine(" Initial contents :");
  con.WriteLine(frame::CompositionLine(in.initial));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  in.initialPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
}

// Rows 5 to 7 of the pane: the goal, its two prompts then folded into one contents line.
void ReadGoalContents(Console& con, const shell::Settings& s, TopUpFillInputs& in) {
  ClearRow(con, 5);
  con.WriteLine(" Goal contents    :");
  in.goal = frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
  // Row 7 goes before row 6 because ClearRow leaves the cursor on the row it blanked, and the
  // composition belongs on row 6.
  ClearRow(con, 7);
  ClearRow(con, 6);
  con.WriteLine(frame::CompositionLine(in.goal));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  in.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
}

// Oxygen is typed in percent and kept as a fraction, so 32 becomes 0.32. A calculator with neither
// gas returns before the blank line is written.
void ReadSourceGases(Console& con, const TopUpCalculator& calculator, TopUpFillInputs& in) {
  if (!calculator.usesHeliox && !calculator.usesNitrox) return;
  con.LineEnd();
  if (calculator.usesHeliox) {
    con.Write(" O2 [%] in Heliox to be used : ");
    in.helioxO2Fraction = con.ReadReal() / 100;
  }
  if (calculator.usesNitrox) {
    con.Write(" O2 [%] in Nitrox to be used : ");
    in.nitroxO2Fraction = con.ReadReal() / 100;
  }
}

// From row 5 down. The rows below are written over as they stand, the goal pressure and the
// source-gas prompts included; rows 1 to 4 keep the initial contents.
void ShowFillSteps(Console& con, const TopUpFillResult& fill, const shell::Settings& s) {
  ClearRow(con, 6);
  ClearRow(con, 5);
  const shell::Lines lines = FillStepScreenLines(fill, s);
  // The last line goes out without a line end, which on the bottom row of the pane would scroll
  // the initial contents off the top. The list must hold at least one line, as back() needs one.
  for (size_t i = 0; i + 1 < lines.size(); ++i) con.WriteLine(lines[i]);
  con.Write(lines.back());
}

void CalculateFillPressures(shell::Context& ctx, TopUpRun& run, const TopUpCalculator& calculator) {
  Console& con = ctx.console;
  const shell::Settings& s = run.settings;
  TopUpFillInputs in;
  in.BottleState = frame::AskBottleState(con, frame::kTopUpBottleQuestion);
  if (calculator.choosesSequence) in.FillSequence = AskFillSequence(con);
  ReadInitialContents(con, s, in);
  ReadGoalContents(con, s, in);
  ReadSourceGases(con, calculator, in);
  if (in.BottleState == 1) con.LineEnd();

  const TopUpFillResult fill =
      CalculateTopUpFill(in, calculator.planner, frame::FillDepthMetres(run), run.DiveDefined == 1,
                         s.NarcoticOxygenFactor(), s.model);
  // The run changes only after the planner has returned, so an exception from it leaves the
  // earlier fill and its flag standing.
  run.fill = fill;
  run.BottleState = in.BottleState;
  run.FillDone = 1;
  ShowFillSteps(con, fill, s);

  shell::SelectPane(con, ctx.panes.PaneBottomRight);
  con.Clear();
  for (const std::string& line : MixedResultLines(fill, s)) con.WriteLine(line);
}

// A new dive (and the start of a run) drops the alternative mix and the fill.
void ResetTopUpFill(TopUpRun& run) {
  frame::ResetFillResults(run);
  run.fill = TopUpFillResult{};
}

}  // namespace

void RunTopUpCalculator(shell::Context& ctx, const shell::Settings& settings,
                        const TopUpCalculator& calculator) {
  TopUpRun run(settings);
  Console& con = ctx.console;
  const shell::Panes& panes = ctx.panes;
  // The items capture the local run by reference, so the menu must not outlive this call.
  const frame::CalculatorMenu menu{
      .lines = frame::StandardMenuLines,
      .exitItem = 5,
      .items =
          {
              {1,
               [&] {
                 shell::SelectPane(con, panes.PaneTopLeft);
                 const gas::DiveParticulars dive =
                     frame::ReadDiveParticulars(con, run.settings, frame::kTopUpDiveDialogue);
                 // The old alternative and fill belong to the previous dive, so they go before the
                 // new ideal mix is computed.
                 ResetTopUpFill(run);
                 shell::SelectPane(con, panes.PaneBottomRight);
                 frame::ComputeIdealMix(con, run, dive, frame::IdealMixFormat::kTrimix);
               }},
              {2,
               [&] {
                 // An alternative needs a dive to be checked against; without one the choice does
                 // nothing. The ideal mix is computed again at bottom left, beside the alternative
                 // at bottom right.
                 if (run.DiveDefined != 1) return;
                 shell::SelectPane(con, panes.PaneBottomLeft);
                 frame::ComputeIdealMix(con, run, run.dive, frame::IdealMixFormat::kTrimix);
                 shell::SelectPane(con, panes.PaneBottomRight);
                 frame::CheckAlternativeMix(con, run);
               }},
              {3,
               [&] {
                 // A fill needs no dive first; CalculateFillPressures tells the planner whether
                 // one is defined.
                 shell::SelectPane(con, panes.PaneBottomLeft);
                 CalculateFillPressures(ctx, run, calculator);
               }},
              {4, [&] { shell::AppendReport(ctx, TopUpReport(calculator, run)); }},
          },
  };
  frame::RunCalculator(
      ctx, calculator.introduction,
      [&] {
        run.DiveDefined = 0;
        ResetTopUpFill(run);
      },
      menu);
}

void TrimixHeliumOxygenAir(shell::Context& ctx, const shell::Settings& settings) {
  RunTopUpCalculator(ctx, settings, kHeliumOxygenAir);
}

void TrimixHeliumOxygenNitrox(shell::Context& ctx, const shell::Settings& settings) {
  RunTopUpCalculator(ctx, settings, kHeliumOxygenNitrox);
}

void TrimixHelioxOxygenNitrox(shell::Context& ctx, const shell::Settings& settings) {
  RunTopUpCalculator(ctx, settings, kHelioxOxygenNitrox);
}

}  // namespace korval::topup
