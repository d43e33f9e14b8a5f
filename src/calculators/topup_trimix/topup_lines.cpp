/*
 * Turns the results of a run into text for the fill pane, the result pane and the report. The
 * steps of a fill go through StepLines for both screen and report, so the two differ in wording
 * and layout but take their figures from the same subtraction. TopUpReport puts the header and
 * settings first and then adds the dive, alternative and fill sections whose flags are set; the
 * section builders do not test those flags themselves. The run is only read, and pressures and
 * depths are put into the chosen units as they are written.
 */
#include "calculators/topup_trimix/topup_lines.h"

#include <string>
#include <string_view>

#include "console/number_format.h"
#include "frame/mix_lines.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::topup {
namespace {

using console::Fixed;
using shell::Lines;
using shell::Settings;

// The screen and the report spell a step's gas in fields of different widths.
struct StepLabels {
  // Both views point at string literals, so they stay valid after LabelsOf returns.
  std::string_view screen;
  std::string_view report;
};

StepLabels LabelsOf(StepGas gas) {
  switch (gas) {
    case StepGas::kHelium:
      return {" HELIUM: Add ", " HELIUM : Add "};
    case StepGas::kHeliox:
      return {" HELIOX: Add ", " HELIOX : Add "};
    case StepGas::kOxygen:
      return {" OXYGEN: Add ", " OXYGEN : Add "};
    case StepGas::kAir:
      return {" AIR   : Add ", " AIR    : Add "};
    case StepGas::kNitrox:
      return {" NITROX: Add ", " NITROX : Add "};
  }
  return {};
}

using shell::Percent;

using frame::ContentsLines;
using frame::GivesLines;
using shell::Append;

// The heliox or nitrox a step adds, by its oxygen; pure gases and air need no such line.
bool HasSourceLine(StepGas gas) { return gas == StepGas::kHeliox || gas == StepGas::kNitrox; }

// Call it only when HasSourceLine holds: any gas other than heliox is written as nitrox.
std::string SourceLine(StepGas gas, const TopUpFillInputs& in) {
  if (gas == StepGas::kHeliox) {
    return " ( Heliox " + Percent(in.helioxO2Fraction, 3, 1) + " [%] O2 ) ";
  }
  return " ( Nitrox " + Percent(in.nitroxO2Fraction, 3, 1) + " [%] O2 ) ";
}

// The lines of every step, screen or report wording, with each step's addition counted from
// the pressure the step before it reached (the initial pressure for the first).
Lines StepLines(const TopUpFillResult& fill, const Settings& s, shell::FigureLayout layout) {
  const bool report = layout == shell::FigureLayout::kReport;
  Lines lines;
  // A step stores the pressure to fill to, not the amount added. From 5000 kPa with steps to 8000,
  // 12000 and 20000, the additions come out as 3000, 4000 and 8000.
  double previousKpa = fill.inputs.initialPressureKpa;
  for (size_t i = 0; i < fill.steps.size(); ++i) {
    const FillStep& step = fill.steps[i];
    const StepLabels labels = LabelsOf(step.gas);
    lines.push_back(shell::AdditionLine(report ? labels.report : labels.screen,
                                        step.pressureKpa - previousKpa, step.pressureKpa, s,
                                        layout));
    if (HasSourceLine(step.gas)) lines.push_back(SourceLine(step.gas, fill.inputs));
    // Contents count as final only after the last step; a fill of one step has no intermediate
    // line.
    const bool last = i + 1 == fill.steps.size();
    lines.push_back(
        frame::O2ContentsLine(last ? frame::FillStage::kFinal : frame::FillStage::kIntermediate,
                              step.contents.fO2, layout));
    previousKpa = step.pressureKpa;
  }
  return lines;
}

// Meaningful only once a dive is defined, which TopUpReport checks. The two blank lines at the end
// set it off from the section after it.
Lines DiveSection(const TopUpRun& run) {
  const Settings& s = run.settings;
  Lines lines = {
      " Dive Particulars...",
      "",
      " Depth               : " + shell::DepthFigure(run.dive.depthMetres, s, 6, 2) + "[" +
          s.DepthUnit() + "]",
      " Narcotic depth      : " + shell::DepthFigure(run.dive.narcoticDepthMetres, s, 6, 2) + "[" +
          s.DepthUnit() + "]",
      " Max pO2             : " + Fixed(run.dive.maxPO2Bar, 6, 2) + "[bar]",
      "",
  };
  Append(lines, ContentsLines(" Ideal blend         : ", run.ideal.mix));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives               : ", run.ideal.atDepth, s));
  Append(lines, {"", ""});
  return lines;
}

// The two-argument ContentsLines called here is the one from frame; the overload below adds a
// pressure and serves the fill section.
Lines AlternativeSection(const TopUpRun& run) {
  Lines lines = ContentsLines(" Alternative blend   : ", run.alternative.mix);
  lines.emplace_back();
  Append(lines, GivesLines(" Gives               : ", run.alternative.atDepth, run.settings));
  Append(lines, {"", ""});
  return lines;
}

// A goal or initial contents block: three contents and the pressure, under one label.
Lines ContentsLines(std::string_view label, const gas::GasComposition& mix, double pressureKpa,
                    const Settings& s) {
  // The indent equals the length of the labels passed in, 26 characters, so the four figures line
  // up; a label of another length would shift the first.
  const std::string indent(26, ' ');
  return {
      std::string(label) + Percent(mix.fO2, 6, 2) + " [%] O2 ",
      indent + Percent(mix.fHe, 6, 2) + " [%] He ",
      indent + Percent(mix.fN2, 6, 2) + " [%] N2 ",
      indent + shell::PressureFigure(pressureKpa, s, 6, 2) + " [" + s.PressureUnit() + "]",
  };
}

Lines FillSection(const TopUpCalculator& calculator, const TopUpFillResult& fill,
                  const Settings& s) {
  const TopUpFillInputs& in = fill.inputs;
  Lines lines = {" Filling Data...", ""};
  Append(lines, ContentsLines(" Goal contents        :   ", in.goal, in.goalPressureKpa, s));
  lines.emplace_back();
  // An empty bottle has no contents or pressure to list, so one sentence takes the place of the
  // block.
  if (in.BottleState == 1) {
    lines.emplace_back(" The bottle to be filled is empty");
  } else {
    Append(lines,
           ContentsLines(" Initial contents     :   ", in.initial, in.initialPressureKpa, s));
  }
  lines.emplace_back();
  // Written only where the user had a choice; 2 means oxygen first, and any other value reads as
  // helium first.
  if (calculator.choosesSequence) {
    lines.emplace_back(in.FillSequence == 2 ? " Filling Sequence     : O2 -> Helium -> Air"
                                            : " Filling Sequence     : Helium -> O2 -> Air");
  }
  Append(lines, StepLines(fill, s, shell::FigureLayout::kReport));
  Append(lines, {"",
                 " You have now mixed Trimix : " + Percent(fill.Final().fO2, 4, 1) + " / " +
                     Percent(fill.Final().fHe, 4, 1),
                 ""});
  // Without atDive the section ends after the mix, with no figures at depth.
  if (fill.atDive) {
    Append(lines, frame::MixedAtDiveReportLines(fill.atDepth, fill.depthMetres, s));
  }
  return lines;
}

}  // namespace

Lines FillStepScreenLines(const TopUpFillResult& fill, const Settings& settings) {
  return StepLines(fill, settings, shell::FigureLayout::kScreen);
}

Lines MixedResultLines(const TopUpFillResult& fill, const Settings& s) {
  const gas::GasComposition& mix = fill.Final();
  const gas::MixAtDepthValues& v = fill.atDepth;
  // Trimix is named oxygen before helium, so 18 % oxygen and 45 % helium read 18.0 / 45.0.
  return {
      " You have now mixed...",
      "",
      " Trimix : " + Percent(mix.fO2, 4, 1) + " / " + Percent(mix.fHe, 4, 1),
      "",
      frame::CompositionLine(mix),
      "",
      " Which gives : pO2 =" + Fixed(v.pO2Bar, 6, 3) + " [bar]",
      "               pHe =" + Fixed(v.pHeBar, 6, 3) + " [bar]",
      "               pN2 =" + Fixed(v.pN2Bar, 6, 3) + " [bar]",
      "               NAD =" + shell::DepthFigure(v.nadMetres, s, 7, 2) + "[" + s.DepthUnit() + "]",
      "",
      " For a dive to " + shell::DepthFigure(fill.depthMetres, s, 7, 2) + "[" + s.DepthUnit() + "]",
  };
}

// Without a dive, alternative or fill the report still has its header and settings. The flags keep
// out results that were never computed or that a reset has dropped.
Lines TopUpReport(const TopUpCalculator& calculator, const TopUpRun& run) {
  Lines report = shell::ReportHeader(2, calculator.reportTitle);
  Append(report, {" Gas Model         = " + run.settings.GasModelLabel(),
                  " Narcotic Oxygen   = " + run.settings.NarcoticOxygenLabel(), "", ""});
  if (run.DiveDefined == 1) Append(report, DiveSection(run));
  if (run.AlternativeDefined == 1) Append(report, AlternativeSection(run));
  if (run.FillDone == 1) Append(report, FillSection(calculator, run.fill, run.settings));
  return report;
}

}  // namespace korval::topup
