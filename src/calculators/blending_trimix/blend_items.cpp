// The dive, heliox and alternative-blend items of the blending calculators.
#include <string>

#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blending_dialogues.h"
#include "frame/dive_dialogue.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::blending {
namespace {

// Clears the pane and shows the ideal blend of `dive` with the available gases, which the run
// takes as its dive. A blend that cannot be computed leaves the run as it was.
void ShowIdealBlend(Desk& desk, const DiveParticulars& dive) {
  console::Console& con = desk.con();
  BlendingRun& run = desk.run;
  con.Clear();
  const IdealBlend ideal = ComputeIdealBlend(dive, desk.settings.NarcoticOxygenFactor(),
                                             run.available, run.family->formulas);
  run.dive = BlendingDive{dive, ideal};
  frame::WriteLines(con, IdealBlendLines(ideal, desk.settings, *run.family));
}

}  // namespace

void DefineDive(Desk& desk) {
  const DiveParticulars dive =
      frame::ReadDiveParticulars(desk.con(), desk.settings, frame::kMaxPPO2DiveDialogue);
  desk.Select(frame::Pane::kResult);
  ShowIdealBlend(desk, dive);
  // A new dive makes an earlier alternative blend and fill meaningless, except in the
  // heliox and nitrox calculator, whose report keeps them.
  if (desk.run.family->newDiveClearsResults) {
    desk.run.alternative.reset();
    desk.run.fill.reset();
  }
  desk.Select(frame::Pane::kInput).Write(IdealMixLine(desk.run.dive->ideal));
}

void SetAvailableHeliox(Desk& desk) {
  console::Console& con = desk.con();
  con.Clear();
  con.Write(" O2[%] in HELIOX : ");
  desk.run.available = WithTypedHeliox(desk.run.available, con.ReadReal(), desk.run.family->heliox);
  if (!desk.run.dive) return;
  desk.Select(frame::Pane::kWork);
  ShowIdealBlend(desk, desk.run.dive->particulars);
}

void TryAlternativeBlend(Desk& desk) {
  BlendingRun& run = desk.run;
  const BlendFamily& family = *run.family;
  const shell::Settings& s = desk.settings;
  ShowIdealBlend(desk, run.dive->particulars);

  console::Console& con = desk.Select(frame::Pane::kResult);
  con.Clear();
  con.WriteLine(" An alternative " +
                shell::DepthFigure(run.dive->particulars.depthMetres, s, 4, 1) + "[" +
                s.DepthUnit() + "] MIX may ");
  con.WriteLine(family.alternativeGasLine);
  con.Write(" containing O2 [%] : ");
  const double typed = con.ReadReal();
  run.available = family.alternativeTypesHeliox
                      ? WithTypedHeliox(run.available, typed, family.heliox)
                      : WithTypedNitrox(run.available, typed);
  const AlternativeBlend alternative =
      ComputeAlternativeBlend(run.dive->particulars, s.NarcoticOxygenFactor(), run.dive->ideal,
                              run.available, family.formulas);
  run.alternative = alternative;
  con.Clear();
  frame::WriteLines(con,
                    AlternativeBlendLines(alternative, s, family, ShareLineUse::kBlendDisplay));
}

}  // namespace korval::blending
