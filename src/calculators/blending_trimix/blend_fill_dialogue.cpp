// The fill item of the blending calculators, and the possible blend it shows for a
// cylinder that already holds gas.
#include <string>

#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blending_dialogues.h"
#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/mix_lines.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/units.h"

namespace korval::blending {

using shell::Percent;
namespace {

// Asks the heliox by its oxygen content when the family has one to ask, and writes its
// helium content below where the family shows it.
void AskHeliox(Desk& desk, std::string_view prompt) {
  if (prompt.empty()) return;
  console::Console& con = desk.con();
  const BlendFamily& family = *desk.run.family;
  con.Write(prompt);
  desk.run.available = WithTypedHeliox(desk.run.available, con.ReadReal(), family.heliox);
  if (family.showsHelioxHelium) {
    con.WriteLine("                  He [%] : " + Percent(desk.run.available.helioxHelium, 4, 1));
  }
}

void AskNitrox(Desk& desk, std::string_view prompt) {
  if (prompt.empty()) return;
  console::Console& con = desk.con();
  con.Write(prompt);
  desk.run.available = WithTypedNitrox(desk.run.available, con.ReadReal());
}

double AskPressureKpa(Desk& desk, const std::string& prompt) {
  console::Console& con = desk.con();
  con.Write(prompt);
  return shell::PressureToKpa(con.ReadReal(), desk.settings);
}

// 1 for a target oxygen content, 2 for a target helium content.
int AskTarget(console::Console& con) {
  for (;;) {
    con.Clear();
    con.WriteLine(" 1 : Target Oxygen");
    con.LineEnd();
    con.WriteLine(" 2 : Target Helium");
    con.LineEnd();
    con.LineEnd();
    con.Write(" Select ITEM No.: ");
    const int answer = con.ReadInteger();
    if (answer == 1 || answer == 2) return answer;
  }
}

GasComposition AskInitialMix(console::Console& con) {
  con.Clear();
  con.WriteLine(" Initial contents :");
  return frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
}

// The cylinder is said to hold gas but the family's possible blend needs a dive to aim at.
void RefuseWithoutDive(console::Console& con) {
  con.Clear();
  con.WriteLine(" The possible blend needs the dive");
  shell::ShowNoticeAndWait(con, " particulars first (menu item 1).");
}

}  // namespace

PossibleBlendChoice FindPossibleBlendDialogue(Desk& desk) {
  console::Console& con = desk.con();
  BlendingRun& run = desk.run;
  const BlendFamily& family = *run.family;
  const shell::Settings& settings = desk.settings;
  const std::string unit = settings.PressureUnit();
  for (;;) {
    const GasComposition mix = AskInitialMix(con);
    con.Clear();
    con.WriteLine(" Initial contents :");
    con.WriteLine(frame::CompositionLine(mix));
    PossibleBlendChoice choice;
    const double initialKpa = AskPressureKpa(desk, " Pressure   [" + unit + "] : ");
    con.LineEnd();
    choice.initial = InitialContentsAt(initialKpa, mix, settings.model);

    AskHeliox(desk, family.possibleHelioxPrompt);
    AskNitrox(desk, family.possibleNitroxPrompt);
    if (!family.possibleGoalHeading.empty()) con.WriteLine(family.possibleGoalHeading);
    choice.goalPressureKpa =
        AskPressureKpa(desk, std::string(family.possibleGoalPressureHead) + unit + "] : ");

    PossibleBlendInputs in;
    in.initial = choice.initial;
    in.gases = run.available;
    in.goalPressureKpa = choice.goalPressureKpa;
    in.gasModel = settings.model;
    if (run.dive) {
      in.goal = PossibleGoal::kDive;
      in.dive = run.dive->particulars;
      in.narcoticOxygenFactor = settings.NarcoticOxygenFactor();
      in.ideal = run.dive->ideal;
    } else {
      const int target = AskTarget(desk.Select(frame::Pane::kWork));
      desk.Select(frame::Pane::kResult).Clear();
      frame::WriteLines(con, TargetInputsLines(in.initial, in.gases, in.goalPressureKpa, settings));
      con.Write(target == 1 ? " Target O2 [%] in Trimix    : " : " Target He [%] in Trimix    : ");
      in.target = con.ReadReal() / 100;
      in.goal = target == 1 ? PossibleGoal::kTargetOxygen : PossibleGoal::kTargetHelium;
    }
    const PossibleBlend possible = FindPossibleBlend(in, family.formulas);
    con.Clear();
    frame::WriteLines(con, PossibleBlendLines(possible, settings, family), false);
    // One key, no Enter: "1" goes on to the fill, any other key asks everything again.
    if (con.ReadKey() == '1') return choice;
  }
}

void CalculateFillPressures(Desk& desk) {
  console::Console& con = desk.con();
  BlendingRun& run = desk.run;
  const BlendFamily& family = *run.family;
  const shell::Settings& settings = desk.settings;
  const gas::Bottle bottle = frame::AskBottleState(con, frame::kBlendingBottleQuestion);
  con.Clear();
  BlendFillInputs in;
  if (bottle == gas::Bottle::kEmpty) {
    AskHeliox(desk, family.emptyHelioxPrompt);
    AskNitrox(desk, family.emptyNitroxPrompt);
    con.LineEnd();
    in.goalPressureKpa =
        AskPressureKpa(desk, " Goal Pressure  [" + settings.PressureUnit() + "] : ");
  } else {
    if (run.dive) {
      // What the dive asked for, beside the possible blend.
      desk.Select(frame::Pane::kWork).Clear();
      frame::WriteLines(con, run.alternative
                                 ? AlternativeBlendLines(*run.alternative, settings, family,
                                                         ShareLineUse::kBlendDisplay)
                                 : IdealBlendLines(run.dive->ideal, settings, family));
    }
    desk.Select(frame::Pane::kResult);
    if (!run.dive && !family.possibleBlendWithoutDive) {
      RefuseWithoutDive(con);
      return;
    }
    const PossibleBlendChoice choice = FindPossibleBlendDialogue(desk);
    in.initial = choice.initial;
    in.goalPressureKpa = choice.goalPressureKpa;
    desk.Select(frame::Pane::kWork).Clear();
  }
  con.Write(" Goal Helium      [%] : ");
  in.goalHelium = con.ReadReal(console::Rest::kKeep) / 100;
  in.gases = run.available;
  in.gasModel = settings.model;
  in.depthMetres = run.dive ? run.dive->particulars.depthMetres : 0.0;
  in.narcoticOxygenFactor = settings.NarcoticOxygenFactor();
  const BlendFillResult fill = PlanBlendFill(in, 100 * settings.BarPerPressureUnit());

  frame::WriteLines(con, FillLines(fill, settings, family), false);
  // Kept only now that the whole fill could be computed and shown: a failure before this
  // leaves the run with its earlier fill.
  run.fill = fill;
  desk.Select(frame::Pane::kResult).Clear();
  // No mix was made of a goal that cannot be, so none is described.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return;
  frame::WriteLines(
      con, FillSummaryLines(fill, settings, family, run.dive || family.summaryAlwaysAtDepth));
}

}  // namespace korval::blending
