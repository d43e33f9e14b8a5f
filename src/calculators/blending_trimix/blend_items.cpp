// The dive, heliox, alternative-blend and report items of the blending calculators.
#include <string>

#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blending_dialogues.h"
#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/units.h"

namespace korval::blending {
namespace {

// Clears the pane and shows the ideal blend of `dive` with the available gases. The run
// takes the dive and the blend only when the blend can be computed; otherwise the pane
// says why, the run keeps its earlier dive, and the result is false.
bool ShowIdealBlend(BlendingSession& s, const DiveParticulars& dive) {
  console::Console& con = s.ctx.console;
  BlendingRun& run = s.run;
  con.Clear();
  try {
    run.idealBlend = ComputeIdealBlend(dive, run.settings.NarcoticOxygenFactor(), run.available,
                                       s.family.formulas);
  } catch (const gas::CalcError& error) {
    shell::ShowCalcError(con, error);
    return false;
  }
  run.dive = dive;
  run.ideal = run.idealBlend.blend;
  run.DiveDefined = 1;
  WriteLines(con, IdealBlendLines(run.idealBlend, run.settings, s.family));
  return true;
}

}  // namespace

void WriteLines(console::Console& con, const shell::Lines& lines, bool endLast) {
  for (size_t i = 0; i < lines.size(); ++i) {
    con.Write(lines[i]);
    if (endLast || i + 1 < lines.size()) con.LineEnd();
  }
}

void DefineDive(BlendingSession& s) {
  console::Console& con = s.ctx.console;
  const shell::Panes& panes = s.ctx.panes;
  shell::SelectPane(con, panes.PaneTopLeft);
  const DiveParticulars dive =
      frame::ReadDiveParticulars(con, s.run.settings, frame::kBlendingDiveDialogue);
  shell::SelectPane(con, panes.PaneBottomRight);
  if (!ShowIdealBlend(s, dive)) return;
  // A new dive makes an earlier alternative blend and fill meaningless, except in the
  // heliox and nitrox calculator, whose report keeps them.
  if (s.family.newDiveClearsResults) frame::ResetFillResults(s.run);
  shell::SelectPane(con, panes.PaneTopLeft);
  con.Write(IdealMixLine(s.run.idealBlend));
}

void SetAvailableHeliox(BlendingSession& s) {
  console::Console& con = s.ctx.console;
  shell::SelectPane(con, s.ctx.panes.PaneTopRight);
  con.Clear();
  con.Write(" O2[%] in HELIOX : ");
  s.run.available = WithTypedHeliox(s.run.available, con.ReadReal(), s.family.heliox);
  if (s.run.DiveDefined != 1) return;
  shell::SelectPane(con, s.ctx.panes.PaneBottomLeft);
  ShowIdealBlend(s, s.run.dive);
}

void TryAlternativeBlend(BlendingSession& s) {
  BlendingRun& run = s.run;
  if (run.DiveDefined != 1) return;
  console::Console& con = s.ctx.console;
  shell::SelectPane(con, s.ctx.panes.PaneBottomLeft);
  if (!ShowIdealBlend(s, run.dive)) return;

  shell::SelectPane(con, s.ctx.panes.PaneBottomRight);
  con.Clear();
  con.WriteLine(" An alternative " + shell::DepthFigure(run.dive.depthMetres, run.settings, 4, 1) +
                "[" + run.settings.DepthUnit() + "] MIX may ");
  con.WriteLine(s.family.alternativeGasLine);
  con.Write(" containing O2 [%] : ");
  const double typed = con.ReadReal();
  run.available = s.family.alternativeTypesHeliox
                      ? WithTypedHeliox(run.available, typed, s.family.heliox)
                      : WithTypedNitrox(run.available, typed);
  run.alternativeBlend = ComputeAlternativeBlend(run.dive, run.settings.NarcoticOxygenFactor(),
                                                 run.idealBlend, run.available, s.family.formulas);
  run.AlternativeDefined = 1;
  con.Clear();
  WriteLines(con, AlternativeBlendLines(run.alternativeBlend, run.settings, s.family,
                                        ShareLineUse::kBlendDisplay));
}

void WriteBlendReport(BlendingSession& s) {
  shell::AppendReport(s.ctx, BlendReport(s.run, s.family));
}

}  // namespace korval::blending
