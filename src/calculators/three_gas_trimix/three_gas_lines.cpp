/*
 * Turns a three-gas run into text for the screen and for the report. Both fill listings go through
 * PlannedLines, which describes each step by the pressures it runs between and differs only in the
 * layout asked for. ThreeGasReport puts the report together from the sections the run holds, while
 * the two screen functions serve the work and result panes during a fill. The fill's outcome must
 * be checked before its final mix is described.
 */
#include "calculators/three_gas_trimix/three_gas_lines.h"

#include <string>
#include <string_view>

#include "console/number_format.h"
#include "frame/fill_lines.h"
#include "frame/mix_lines.h"
#include "frame/report.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::three_gas {
namespace {

using console::Fixed;
using shell::Lines;
using shell::Settings;

// The screen and the report spell a step's gas in fields of different widths.
struct StepLabels {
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
  // Reached only by a value outside the enumeration; both labels are then empty.
  return {};
}

using shell::Percent;

using frame::ContentsLines;
using frame::GivesLines;
using shell::Append;

// The heliox or nitrox a step adds, by its oxygen; pure gases and air need no such line.
bool HasSourceLine(StepGas gas) { return gas == StepGas::kHeliox || gas == StepGas::kNitrox; }

// Meant only for gases that pass HasSourceLine: anything other than heliox would be worded as
// nitrox.
std::string SourceLine(StepGas gas, const ThreeGasFillInputs& in) {
  if (gas == StepGas::kHeliox) {
    return " ( Heliox " + Percent(in.helioxO2Fraction, 3, 1) + " [%] O2 ) ";
  }
  return " ( Nitrox " + Percent(in.nitroxO2Fraction, 3, 1) + " [%] O2 ) ";
}

// Every step, with its addition counted from the pressure the step before it reached (the
// initial pressure for the first), and the source gas's line for a heliox or nitrox step.
std::vector<frame::FillStepView> StepViews(const ThreeGasFill& fill) {
  std::vector<frame::FillStepView> views;
  // Starts from the pressure after any drain, not from the one typed. With a start of 5000 kPa and
  // steps reaching 8000, 12000 and 20000, the views run 5000 to 8000, 8000 to 12000 and 12000 to
  // 20000.
  double previousKpa = fill.startPressureKpa;
  for (const FillStep& step : fill.steps) {
    const StepLabels labels = LabelsOf(step.gas);
    // The source fraction comes from the inputs, since a step records only which gas it adds. The
    // oxygen passed last is that of the whole cylinder after the step, not of the gas added.
    views.push_back({labels.screen, labels.report, previousKpa, step.pressureKpa,
                     HasSourceLine(step.gas) ? SourceLine(step.gas, fill.inputs) : std::string(),
                     step.contents.fO2});
    previousKpa = step.pressureKpa;
  }
  return views;
}

// Passes both the typed initial pressure and the one the first step starts from, which differ when
// gas is drained first. The outcome goes with them because a fill that cannot be made has no real
// steps to show.
Lines PlannedLines(const ThreeGasFill& fill, const Settings& s, shell::FigureLayout layout) {
  return frame::PlannedFillLines(fill.outcome, fill.inputs.initialPressureKpa,
                                 fill.startPressureKpa, StepViews(fill), s, layout);
}

Lines DiveSection(const frame::DefinedDive& dive, const Settings& s) {
  Lines lines = frame::DiveParticularsLines(dive.particulars, s, frame::kTrimixDiveLabels);
  Append(lines, ContentsLines(" Ideal blend         : ", dive.ideal.mix));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives               : ", dive.ideal.atDepth, s));
  Append(lines, {"", ""});
  return lines;
}

Lines AlternativeSection(const gas::DiveMix& alternative, const Settings& s) {
  Lines lines = ContentsLines(" Alternative blend   : ", alternative.mix);
  lines.emplace_back();
  Append(lines, GivesLines(" Gives               : ", alternative.atDepth, s));
  Append(lines, {"", ""});
  return lines;
}

// Prints the cylinder as typed, before any drain, then the steps, then the mix if one was made.
Lines FillSection(const ThreeGasFamily& family, const ThreeGasFill& fill, const Settings& s) {
  const ThreeGasFillInputs& in = fill.inputs;
  Lines lines = {" Filling Data...", ""};
  Append(lines,
         frame::CylinderReportLines(" Goal contents        :   ", in.goal, in.goalPressureKpa, s));
  lines.emplace_back();
  // The bottle's state decides this, not a pressure of 0; an empty bottle has no contents worth
  // listing.
  if (in.bottle == gas::Bottle::kEmpty) {
    lines.emplace_back(" The bottle to be filled is empty");
  } else {
    Append(lines, frame::CylinderReportLines(" Initial contents     :   ", in.initial,
                                             in.initialPressureKpa, s));
  }
  lines.emplace_back();
  // Other families leave `order` at its default, which says nothing about their fill, so it is
  // printed only where the user chose it.
  if (family.choosesSequence) {
    lines.emplace_back(in.order == FillOrder::kOxygenFirst
                           ? " Filling Sequence     : O2 -> Helium -> Air"
                           : " Filling Sequence     : Helium -> O2 -> Air");
  }
  Append(lines, PlannedLines(fill, s, shell::FigureLayout::kReport));
  // Must come before Final() is used below: a refused fill has no mix.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return lines;
  // Oxygen comes first, then helium: fractions of 0.18 and 0.45 read 18.0 / 45.0.
  Append(lines, {"",
                 " You have now mixed Trimix : " + Percent(fill.Final().fO2, 4, 1) + " / " +
                     Percent(fill.Final().fHe, 4, 1),
                 ""});
  // Without a dive the mix was evaluated at 0 m, so the report leaves out the values at depth.
  if (fill.atDive) {
    Append(lines, frame::MixedAtDiveReportLines(fill.atDepth, fill.depthMetres, s));
  }
  return lines;
}

}  // namespace

// The caller writes the last line separately, without a line end, and so relies on at least one
// line coming back.
Lines FillStepScreenLines(const ThreeGasFill& fill, const Settings& settings) {
  return PlannedLines(fill, settings, shell::FigureLayout::kScreen);
}

// Unlike the report, this gives the values at depth even without a dive, and its last line names
// the depth used, then 0 m. Call it only for a fill that could be made, as CalculateFillPressures
// does.
Lines MixedResultLines(const ThreeGasFill& fill, const Settings& s) {
  const gas::GasComposition& mix = fill.Final();
  const gas::MixAtDepthValues& v = fill.atDepth;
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
      frame::ForADiveTo(fill.depthMetres, s),
  };
}

// `run.family` must be set, which Start does when the calculator is entered. A fill may be present
// without a dive, so each section is tested by itself.
Lines ThreeGasReport(const ThreeGasRun& run, const Settings& s) {
  Lines report = frame::ReportHead(2, run.family->reportTitle, s);
  if (run.dive) Append(report, DiveSection(*run.dive, s));
  if (run.alternative) Append(report, AlternativeSection(*run.alternative, s));
  if (run.fill) Append(report, FillSection(*run.family, *run.fill, s));
  return report;
}

}  // namespace korval::three_gas
