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
void AskHeliox(BlendingSession& s, std::string_view prompt) {
  if (prompt.empty()) return;
  console::Console& con = s.ctx.console;
  con.Write(prompt);
  s.run.available = WithTypedHeliox(s.run.available, con.ReadReal(), s.family.heliox);
  if (s.family.showsHelioxHelium) {
    con.WriteLine("                  He [%] : " + Percent(s.run.available.helioxHelium, 4, 1));
  }
}

void AskNitrox(BlendingSession& s, std::string_view prompt) {
  if (prompt.empty()) return;
  console::Console& con = s.ctx.console;
  con.Write(prompt);
  s.run.available = WithTypedNitrox(s.run.available, con.ReadReal());
}

double AskPressureKpa(BlendingSession& s, const std::string& prompt) {
  console::Console& con = s.ctx.console;
  con.Write(prompt);
  return shell::PressureToKpa(con.ReadReal(), s.run.settings);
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

PossibleBlendChoice FindPossibleBlendDialogue(BlendingSession& s) {
  console::Console& con = s.ctx.console;
  BlendingRun& run = s.run;
  const shell::Settings& settings = run.settings;
  const std::string unit = settings.PressureUnit();
  for (;;) {
    const GasComposition mix = AskInitialMix(con);
    con.Clear();
    con.WriteLine(" Initial contents :");
    con.WriteLine(frame::CompositionLine(mix));
    PossibleBlendChoice choice;
    const double initialKpa = AskPressureKpa(s, " Pressure   [" + unit + "] : ");
    con.LineEnd();
    choice.initial = InitialContentsAt(initialKpa, mix, settings.model);

    AskHeliox(s, s.family.possibleHelioxPrompt);
    AskNitrox(s, s.family.possibleNitroxPrompt);
    if (!s.family.possibleGoalHeading.empty()) con.WriteLine(s.family.possibleGoalHeading);
    choice.goalPressureKpa =
        AskPressureKpa(s, std::string(s.family.possibleGoalPressureHead) + unit + "] : ");

    PossibleBlendInputs in;
    in.initial = choice.initial;
    in.gases = run.available;
    in.goalPressureKpa = choice.goalPressureKpa;
    in.gasModel = settings.model;
    if (run.DiveDefined == 1) {
      in.goal = PossibleGoal::kDive;
      in.dive = run.dive;
      in.narcoticOxygenFactor = settings.NarcoticOxygenFactor();
      in.ideal = run.idealBlend;
    } else {
      shell::SelectPane(con, s.ctx.panes.PaneBottomLeft);
      const int target = AskTarget(con);
      shell::SelectPane(con, s.ctx.panes.PaneBottomRight);
      con.Clear();
      WriteLines(con, TargetInputsLines(in.initial, in.gases, in.goalPressureKpa, settings));
      con.Write(target == 1 ? " Target O2 [%] in Trimix    : " : " Target He [%] in Trimix    : ");
      in.target = con.ReadReal() / 100;
      in.goal = target == 1 ? PossibleGoal::kTargetOxygen : PossibleGoal::kTargetHelium;
    }
    const PossibleBlend possible = FindPossibleBlend(in, s.family.formulas);
    con.Clear();
    WriteLines(con, PossibleBlendLines(possible, settings, s.family), false);
    // One key, no Enter: "1" goes on to the fill, any other key asks everything again.
    if (con.ReadKey() == '1') return choice;
  }
}

void CalculateFillPressures(BlendingSession& s) {
  console::Console& con = s.ctx.console;
  BlendingRun& run = s.run;
  const shell::Settings& settings = run.settings;
  const shell::Panes& panes = s.ctx.panes;
  const int bottleState = frame::AskBottleState(con, frame::kBlendingBottleQuestion);
  con.Clear();
  BlendFillInputs in;
  if (bottleState == 1) {
    AskHeliox(s, s.family.emptyHelioxPrompt);
    AskNitrox(s, s.family.emptyNitroxPrompt);
    con.LineEnd();
    in.goalPressureKpa = AskPressureKpa(s, " Goal Pressure  [" + settings.PressureUnit() + "] : ");
  } else {
    if (run.DiveDefined == 1) {
      // What the dive asked for, beside the possible blend.
      shell::SelectPane(con, panes.PaneBottomLeft);
      con.Clear();
      WriteLines(con, run.AlternativeDefined == 1
                          ? AlternativeBlendLines(run.alternativeBlend, settings, s.family,
                                                  ShareLineUse::kBlendDisplay)
                          : IdealBlendLines(run.idealBlend, settings, s.family));
    }
    shell::SelectPane(con, panes.PaneBottomRight);
    if (run.DiveDefined != 1 && !s.family.possibleBlendWithoutDive) {
      RefuseWithoutDive(con);
      return;
    }
    const PossibleBlendChoice choice = FindPossibleBlendDialogue(s);
    in.initial = choice.initial;
    in.goalPressureKpa = choice.goalPressureKpa;
    shell::SelectPane(con, panes.PaneBottomLeft);
    con.Clear();
  }
  con.Write(" Goal Helium      [%] : ");
  in.goalHelium = con.ReadReal(console::Rest::kKeep) / 100;
  in.gases = run.available;
  in.gasModel = settings.model;
  in.depthMetres = frame::FillDepthMetres(run);
  in.narcoticOxygenFactor = settings.NarcoticOxygenFactor();
  const BlendFillResult fill = CalculateBlendFill(in);

  WriteLines(con, FillLines(fill, settings, s.family), false);
  // Kept only now that the whole fill could be computed and shown: a failure before this
  // leaves the run with its earlier fill.
  run.fill = fill;
  run.FillDone = 1;
  run.BottleState = bottleState;
  shell::SelectPane(con, panes.PaneBottomRight);
  con.Clear();
  WriteLines(con, FillSummaryLines(fill, settings, s.family,
                                   run.DiveDefined == 1 || s.family.summaryAlwaysAtDepth));
}

}  // namespace korval::blending
