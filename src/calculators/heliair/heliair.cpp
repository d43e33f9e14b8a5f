#include "calculators/heliair/heliair.h"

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

namespace korval::heliair {
namespace {

using console::Console;
using console::Fixed;

const std::vector<std::string_view> kIntroduction = {
    " HELIAIR ",
    " *******",
    "",
    "",
    " The PROCEDURE finds the ideal TRIMIX blend to suit Depth, NAD and ppO2   ",
    " given by the user and calculates a HELIAIR composition which satisfies  ",
    " the input. ",
    "",
    " The PROCEDURE may also be used to calculate fill pressures for Helium    ",
    " and Air. The PROCEDURE allows the bottle to contain some Heliair before  ",
    " filling starts ",
    "",
    "",
};

std::vector<std::string> HeliairMenuLines() {
  return {" 1 : Define Dive Particulars ", " 2 : Calculate Fill Pressures ",
          " 3 : Write results to file ", " 4 : EXIT "};
}

void WriteLines(Console& con, const shell::Lines& lines) {
  for (const std::string& line : lines) con.WriteLine(line);
}

// A new dive (and the start of a run) drops the fill.
void ResetHeliairFill(HeliairRun& run) {
  frame::ResetFillResults(run);
  run.fill = HeliairFillResult{};
}

// Item 1: the dive in PaneTopLeft, its ideal trimix in PaneBottomLeft and the heliair that
// suits it in PaneBottomRight. The dive is taken together with both, or not at all.
void DefineDive(shell::Context& ctx, HeliairRun& run) {
  Console& con = ctx.console;
  shell::SelectPane(con, ctx.panes.PaneTopLeft);
  const gas::DiveParticulars dive =
      frame::ReadDiveParticulars(con, run.settings, frame::kTopUpDiveDialogue);
  ResetHeliairFill(run);
  shell::SelectPane(con, ctx.panes.PaneBottomLeft);
  PossibleHeliair possible;
  try {
    possible = ComputePossibleHeliair(dive, run.settings.NarcoticOxygenFactor());
  } catch (const gas::CalcError& error) {
    con.Clear();
    shell::ShowCalcError(con, error);
    return;
  }
  if (!frame::ComputeIdealMix(con, run, dive, frame::IdealMixFormat::kHeliair)) return;
  run.possible = possible;
  shell::SelectPane(con, ctx.panes.PaneBottomRight);
  con.Clear();
  WriteLines(con, PossibleHeliairLines(run.possible, run.settings));
}

// The start of the fill and the goal, as typed; pressures in kPa.
HeliairFillInputs ReadHeliairFillInputs(Console& con, const shell::Settings& s) {
  HeliairFillInputs in;
  in.BottleState = frame::AskBottleState(con, frame::kHeliairBottleQuestion);
  con.Clear();
  if (in.BottleState == 2) {
    con.WriteLine(" Initial contents...");
    con.Write(" Oxygen       [%] : ");
    in.initial = HeliairFromOxygen(con.ReadReal() / 100);
    con.Clear();
    con.WriteLine(" Initial contents...");
    con.WriteLine(frame::CompositionLine(in.initial));
    con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
    in.initialPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
    // What the cylinder holds is worked out as soon as it is known, so that a pressure it
    // cannot be worked out at (0 in the real-gas model) is refused before the goal is asked.
    InitialHeliairAmount(in, s.model);
  }
  con.LineEnd();
  con.GotoXY(1, 5);
  con.WriteLine(" Goal contents....");
  con.GotoXY(1, 6);
  con.Write(" Helium       [%] : ");
  in.goal = HeliairFromHelium(con.ReadReal() / 100);
  con.GotoXY(1, 6);
  con.ClearToEndOfLine();
  con.WriteLine(frame::CompositionLine(in.goal));
  con.Write(" Pressure   [" + s.PressureUnit() + "] : ");
  in.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  return in;
}

// Item 2: the fill in PaneBottomLeft, the mixed heliair in PaneBottomRight.
void CalculateHeliairFill(shell::Context& ctx, HeliairRun& run) {
  Console& con = ctx.console;
  const shell::Settings& s = run.settings;
  const HeliairFillInputs inputs = ReadHeliairFillInputs(con, s);
  const HeliairFillResult fill =
      HeliairFill(inputs, frame::FillDepthMetres(run), s.NarcoticOxygenFactor(), s.model);
  run.fill = fill;
  run.FillDone = 1;
  run.BottleState = inputs.BottleState;

  const double p1 = fill.heliumStagePressureKpa;
  const double p2 = fill.airStagePressureKpa;
  con.LineEnd();
  con.WriteLine(shell::AdditionLine(" HELIUM: Add ", p1 - inputs.initialPressureKpa, p1, s,
                                    shell::FigureLayout::kScreen));
  con.WriteLine(frame::O2ContentsLine(frame::FillStage::kIntermediate, fill.heliumStageO2Fraction,
                                      shell::FigureLayout::kScreen));
  con.WriteLine(shell::AdditionLine(" AIR   : Add ", p2 - p1, p2, s, shell::FigureLayout::kScreen));
  con.Write(frame::O2ContentsLine(frame::FillStage::kFinal, fill.mixed.fO2,
                                  shell::FigureLayout::kScreen));
  shell::SelectPane(con, ctx.panes.PaneBottomRight);
  con.Clear();
  WriteLines(con, MixedHeliairLines(run.fill, s));
}

// The calculator's menu: the dive, the fill, the report, EXIT.
frame::CalculatorMenu HeliairMenu(shell::Context& ctx, HeliairRun& run) {
  return {
      .lines = HeliairMenuLines,
      .exitItem = 4,
      .items =
          {
              {1, [&ctx, &run] { DefineDive(ctx, run); }},
              {2,
               [&ctx, &run] {
                 shell::SelectPane(ctx.console, ctx.panes.PaneBottomLeft);
                 CalculateHeliairFill(ctx, run);
               }},
              {3, [&ctx, &run] { WriteHeliairReport(ctx, run); }},
          },
  };
}

}  // namespace

void WriteHeliairReport(shell::Context& ctx, const HeliairRun& run) {
  shell::AppendReport(ctx, HeliairReport(run));
}

void HeliairCalculator(shell::Context& ctx, const shell::Settings& settings) {
  HeliairRun run(settings);
  frame::RunCalculator(
      ctx, kIntroduction,
      [&] {
        run.DiveDefined = 0;
        ResetHeliairFill(run);
      },
      HeliairMenu(ctx, run));
}

}  // namespace korval::heliair
