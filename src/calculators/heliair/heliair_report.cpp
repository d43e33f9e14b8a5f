/*
 * Turns the results of a heliair run into lines of text, for the result pane and for the report.
 * HeliairReport writes the head first, then the dive section and the fill section, each only when
 * the run holds it. The figures arrive already worked out; the only one derived here is the air
 * share of a mixed heliair, taken as 1 minus its helium.
 */
#include <string>

#include "calculators/heliair/heliair.h"
#include "console/number_format.h"
#include "frame/fill_lines.h"
#include "frame/mix_lines.h"
#include "frame/report.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::heliair {
namespace {

using console::Fixed;

using shell::Percent;

// The share is rounded by SharePercent before it is formatted, so 0.25 becomes 25.0 by the
// calculator's own rounding rule.
std::string Share(double share) { return Fixed(SharePercent(share), 4, 1); }

using frame::ContentsLines;
using frame::GivesLines;
using shell::Append;

shell::Lines DiveSection(const HeliairDive& dive, const shell::Settings& s) {
  shell::Lines lines =
      frame::DiveParticularsLines(dive.defined.particulars, s, frame::kHeliairDiveLabels);
  Append(lines, ContentsLines(" Ideal blend     : ", dive.defined.ideal.mix, 4));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives           : ", dive.defined.ideal.atDepth, s));
  Append(lines, {"", ""});
  const PossibleHeliair& h = dive.possible;
  Append(lines, ContentsLines(" HeliAir blend   : ", h.mix, 6));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives           : ", h.atDepth, s));
  lines.emplace_back();
  return lines;
}

// The cylinder is described from `inputs`, as it was typed, even when the fill itself starts at a
// lower pressure after a drain.
shell::Lines FillSection(const HeliairFillResult& fill, bool atDive, const shell::Settings& s) {
  const HeliairFillInputs& in = fill.inputs;
  shell::Lines lines = {" Filling Data...", ""};
  Append(lines,
         frame::CylinderReportLines(" Goal contents        :   ", in.goal, in.goalPressureKpa, s));
  lines.emplace_back();
  if (in.bottle == gas::Bottle::kHoldsGas) {
    Append(lines, frame::CylinderReportLines(" Initial contents     :   ", in.initial,
                                             in.initialPressureKpa, s));
    lines.emplace_back();
  } else {
    Append(lines, {" The bottle to be filled is empty", ""});
  }
  Append(lines, HeliairFillLines(fill, s, shell::FigureLayout::kReport));
  // A refused fill has no stages, so `mixed` describes no gas and the section ends after the
  // refusal.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return lines;
  Append(lines, {
                    "",
                    " You have now mixed HeliAir : " + Share(fill.mixed.fHe) + " [%] He /  " +
                        Share(1 - fill.mixed.fHe) + " [%] AIR",
                    "",
                });
  // Without a dive in the run nobody has given a depth, so partial pressures at one would mean
  // nothing.
  if (atDive) {
    Append(lines, GivesLines(" Which gives               : ", fill.atDepth, s));
    Append(lines, {"", frame::ForADiveTo(fill.depthMetres, s), "", ""});
  }
  return lines;
}

}  // namespace

shell::Lines PossibleHeliairLines(const PossibleHeliair& h, const shell::Settings& settings) {
  shell::Lines lines = {
      " Possible blend...",
      "",
      " HeliAir : " + Share(h.heliumShare) + " % HELIUM  " + Share(h.airShare) + " % AIR",
      "",
      frame::CompositionLine(h.mix),
      "",
  };
  Append(lines, GivesLines(" Gives  :  ", h.atDepth, settings));
  return lines;
}

// The outcome is not looked at here, so the caller must pass a fill that has its stages.
shell::Lines MixedHeliairLines(const HeliairFillResult& fill, const shell::Settings& settings) {
  shell::Lines lines = {
      " You have now mixed...",
      "",
      " HeliAir : " + Share(fill.mixed.fHe) + " % HELIUM  " + Share(1 - fill.mixed.fHe) + " % AIR",
      "",
      frame::CompositionLine(fill.mixed),
      "",
  };
  Append(lines, GivesLines(" Which gives : ", fill.atDepth, settings));
  Append(lines, {"", frame::ForADiveTo(fill.depthMetres, settings)});
  return lines;
}

shell::Lines HeliairReport(const HeliairRun& run, const shell::Settings& s) {
  shell::Lines report =
      frame::ReportHead(2, "     HeliAir  HeliAir  HeliAir  HeliAir  HeliAir    ", s);
  if (run.dive) Append(report, DiveSection(*run.dive, s));
  if (run.fill) Append(report, FillSection(*run.fill, run.dive.has_value(), s));
  return report;
}

}  // namespace korval::heliair
