/*
 * Turns the stored results of a blending run into lines of text for the panes and the report. Each
 * function starts a list of lines and appends blocks to it, taking the wording of the share lines
 * and fill steps from the family it is given and the pressure unit from the settings. BlendReport
 * reuses the screen's blocks for the ideal and the alternative blend, while the fill has its own
 * report section built on the same share and step helpers. No state is kept between calls.
 */
#include "calculators/blending_trimix/blend_displays.h"

#include <string>

#include "console/number_format.h"
#include "frame/fill_lines.h"
#include "frame/mix_lines.h"
#include "frame/report.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::blending {

using shell::Percent;
namespace {

using console::Fixed;
using shell::Lines;
using shell::Settings;

using frame::ContentsLines;
using frame::GivesLines;
using shell::Append;

// "21.0 / 0.0 / 79.0"
std::string ThreeContents(const GasComposition& mix) {
  // The contents are fractions and are written in percent, so an fO2 of 0.21 appears as 21.0.
  return Percent(mix.fO2, 3, 1) + " / " + Percent(mix.fHe, 3, 1) + " / " + Percent(mix.fN2, 3, 1);
}

// The share lines of the fill: the initial gas, the heliox and the nitrox.
Lines FillShareLines(const BlendFillResult& fill, const BlendFamily& family) {
  // The initial gas is what the fill starts from, so after a drain its share counts only the gas
  // that was kept.
  return {
      " " + Percent(fill.initialShare, 4, 1) + " [%] GAS (" + ThreeContents(fill.initial.mix) + ")",
      family.helioxShareLine(ShareLineUse::kFillSummary, fill.helioxShare, fill.gases),
      family.nitroxShareLine(ShareLineUse::kFillSummary, fill.nitroxShare, fill.gases),
  };
}

// The heliox from the initial pressure to the intermediate one, then the nitrox to the goal.
std::vector<frame::FillStepView> StepViews(const BlendFillResult& fill, const BlendFamily& family) {
  // The two steps are chained: the nitrox starts at the intermediate pressure where the heliox
  // ends. Each step carries the oxygen fraction of the mix as it stands after that step, so the
  // order here must stay the order of filling.
  return {
      {family.fillHelioxAdd, family.reportHelioxAdd, fill.initial.pressureKpa,
       fill.intermediatePressureKpa, "", fill.intermediate.fO2},
      {family.fillNitroxAdd, family.reportNitroxAdd, fill.intermediatePressureKpa,
       fill.goalPressureKpa, "", fill.finalMix.fO2},
  };
}

// The steps after the drain where the plan begins with one, or the line of a goal that no
// start reaches.
Lines PlannedLines(const BlendFillResult& fill, const BlendFamily& family, const Settings& s,
                   shell::FigureLayout layout) {
  // Both pressures are needed: when the plan begins with a drain, `initial` holds what is kept,
  // and only the typed pressure still tells where the drain starts. Screen and report share this
  // call and differ in `layout`.
  return frame::PlannedFillLines(fill.outcome, fill.typedPressureKpa, fill.initial.pressureKpa,
                                 StepViews(fill, family), s, layout);
}

// The report of a fill that cannot be made: what was asked of the gases, and that.
Lines RefusedFillSection(const BlendFillResult& fill, const Settings& s) {
  // The goal helium is read from the final mix, so a refused fill must still carry its goal there.
  // Shares and steps are left out because such a plan has none.
  return {
      " Filling Data...",
      "",
      " Goal pressure              : " + shell::PressureFigure(fill.goalPressureKpa, s, 4, 0) +
          " [" + s.PressureUnit() + "]",
      " Goal helium                : " + Percent(fill.finalMix.fHe, 6, 2) + " [%]",
      "",
      frame::InitialPressureLine(fill.typedPressureKpa, s, shell::FigureLayout::kReport),
      " Initial contents           : (" + ThreeContents(fill.initial.mix) + ")",
      std::string(frame::kCannotBeMade),
      "",
      "",
  };
}

Lines ReportFillSection(const BlendingRun& run, const BlendFamily& family, const Settings& s) {
  // `run.fill` must be set; BlendReport checks it before calling.
  const BlendFillResult& fill = *run.fill;
  // Leaves before the share and step lines, which have no meaning for a fill without steps.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return RefusedFillSection(fill, s);
  Lines lines = {
      " Filling Data...",
      "",
      " TRIMIX :" + frame::CompositionLine(fill.finalMix),
      "",
  };
  Append(lines, FillShareLines(fill, family));
  Append(lines,
         {
             "",
             frame::InitialPressureLine(fill.typedPressureKpa, s, shell::FigureLayout::kReport),
             " Initial contents           : (" + ThreeContents(fill.initial.mix) + ")",
         });
  Append(lines, PlannedLines(fill, family, s, shell::FigureLayout::kReport));
  Append(lines, {"", ""});
  // A fill can be made without dive particulars; there is then no dive depth to report the mix at,
  // and the section ends with the empty lines above.
  if (run.dive) {
    Append(lines,
           frame::MixedAtDiveReportLines(fill.atDepth, run.dive->particulars.depthMetres, s));
  }
  return lines;
}

}  // namespace

// The share lines are given the gases stored with the ideal blend, so the contents they name are
// those the shares were worked out for, even if the run's gases have changed since.
Lines IdealBlendLines(const IdealBlend& ideal, const Settings& s, const BlendFamily& family) {
  Lines lines = ContentsLines(" Ideal blend   : ", ideal.blend.mix);
  lines.emplace_back();
  Append(lines, GivesLines(" Gives         : ", ideal.blend.atDepth, s));
  Append(lines,
         {
             "",
             " The above mix may be made from : ",
             family.helioxShareLine(ShareLineUse::kBlendDisplay, ideal.helioxShare, ideal.gases),
             family.nitroxShareLine(ShareLineUse::kBlendDisplay, ideal.nitroxShare, ideal.gases),
         });
  return lines;
}

std::string IdealMixLine(const IdealBlend& ideal) {
  const GasComposition& mix = ideal.blend.mix;
  return " Ideal Mix : " + Percent(mix.fO2, 4, 2) + " / " + Percent(mix.fHe, 4, 2) + " / " +
         Percent(mix.fN2, 4, 2);
}

// The label is padded to the length of " Alt. blend     : " so that the colons line up. The
// possible blend shows its values at depth through this function too.
Lines AlternativeAtDepthLines(const MixAtDepthValues& v, const Settings& s) {
  return GivesLines(" Gives          : ", v, s);
}

// `use` reaches only the two share lines; everything else reads the same on screen and in the
// report.
Lines AlternativeBlendLines(const AlternativeBlend& alternative, const Settings& s,
                            const BlendFamily& family, ShareLineUse use) {
  Lines lines = ContentsLines(" Alt. blend     : ", alternative.blend.mix);
  lines.emplace_back();
  Append(lines, AlternativeAtDepthLines(alternative.blend.atDepth, s));
  Append(lines, {
                    "",
                    " The above mix may be made from : ",
                    family.helioxShareLine(use, alternative.helioxShare, alternative.gases),
                    family.nitroxShareLine(use, alternative.nitroxShare, alternative.gases),
                });
  return lines;
}

// The pressure shown is the typed one, before any drain, while the oxygen content comes from the
// gas the fill starts with. The two agree because letting gas out lowers the pressure but leaves
// the mix as it was.
Lines FillLines(const BlendFillResult& fill, const Settings& s, const BlendFamily& family) {
  Lines lines = {
      frame::InitialPressureLine(fill.typedPressureKpa, s, shell::FigureLayout::kScreen),
      frame::O2ContentsLine(frame::FillStage::kInitial, fill.initial.mix.fO2,
                            shell::FigureLayout::kScreen),
  };
  Append(lines, PlannedLines(fill, family, s, shell::FigureLayout::kScreen));
  return lines;
}

Lines FillSummaryLines(const BlendFillResult& fill, const Settings& s, const BlendFamily& family,
                       bool atDepth) {
  Lines lines = {" You have now mixed TRIMIX...", "", frame::CompositionLine(fill.finalMix), ""};
  Append(lines, FillShareLines(fill, family));
  lines.emplace_back();
  // Without `atDepth` the list ends with the empty line after the shares.
  if (atDepth) Append(lines, GivesLines(" Which gives : ", fill.atDepth, s));
  return lines;
}

Lines TargetInputsLines(const InitialContents& initial, const SourceGases& gases,
                        double goalPressureKpa, const Settings& s) {
  return {
      " Initial contents : " + shell::PressureFigure(initial.pressureKpa, s, 4, 1) + " [" +
          s.PressureUnit() + "]",
      " (" + ThreeContents(initial.mix) + ")",
      "",
      " Available NITROX O2    [%] : " + Percent(gases.nitroxOxygen, 3, 1),
      " Goal TRIMIX pressure [" + s.PressureUnit() +
          "] : " + shell::PressureFigure(goalPressureKpa, s, 3, 1),
  };
}

Lines PossibleBlendLines(const PossibleBlend& possible, const Settings& s,
                         const BlendFamily& family) {
  const GasComposition& mix = possible.finalMix;
  Lines lines = {
      " Possible blend : " + shell::PressureFigure(possible.goalPressureKpa, s, 6, 2) + " [" +
          s.PressureUnit() + "]",
      " ( " + Percent(mix.fO2, 4, 2) + " / " + Percent(mix.fHe, 4, 2) + " / " +
          Percent(mix.fN2, 4, 2) + " )",
      "",
  };
  // `atDepth` is read only when the result is marked as holding it; the empty line that follows is
  // written either way.
  if (possible.hasAtDepth) Append(lines, AlternativeAtDepthLines(possible.atDepth, s));
  lines.emplace_back();
  // A share below nothing is gas to take out, not to add: the fill works out the drain.
  const double tolerance = gas::kNegativeAdditionShare;
  // The tolerance lets a share that rounding left just under 0 pass as nothing to add. One share
  // below it is enough to replace all three share lines, since a list of additions cannot express
  // gas taken out.
  if (possible.helioxShare < -tolerance || possible.nitroxShare < -tolerance) {
    lines.emplace_back(" Needs a drain first: see the fill");
  } else {
    // The shares are parts of the final amount, the gas already in the cylinder being the third
    // part: 20.0 % kept, 30.0 % heliox and 50.0 % nitrox would make up a whole fill.
    Append(lines, {
                      " " + Percent(possible.initialShare, 4, 1) + " [%] GAS (" +
                          ThreeContents(possible.initial.mix) + " )",
                      family.helioxShareLine(ShareLineUse::kPossibleBlend, possible.helioxShare,
                                             possible.gases),
                      family.nitroxShareLine(ShareLineUse::kPossibleBlend, possible.nitroxShare,
                                             possible.gases),
                  });
  }
  // The question has to stay the last line, because the answer is typed right behind it.
  Append(lines, {"", " Continue (1), Change input (2) : "});
  return lines;
}

Lines BlendReport(const BlendingRun& run, const Settings& s) {
  // The run must have its family set, as it is read without a check even when there are no results
  // to write.
  const BlendFamily& family = *run.family;
  Lines lines = frame::ReportHead(3, family.reportTitle, s);
  // The ideal blend is stored with the dive it was worked out for, so one test covers both blocks.
  if (run.dive) {
    Append(lines, frame::DiveParticularsLines(run.dive->particulars, s, frame::kTrimixDiveLabels));
    Append(lines, IdealBlendLines(run.dive->ideal, s, family));
    Append(lines, {"", ""});
  }
  if (run.alternative) {
    Append(lines,
           AlternativeBlendLines(*run.alternative, s, family, ShareLineUse::kAlternativeReport));
    Append(lines, {"", ""});
  }
  // No empty lines are appended here; ReportFillSection places its own.
  if (run.fill) Append(lines, ReportFillSection(run, family, s));
  return lines;
}

}  // namespace korval::blending
