/*
 * Builds the printed nitrox report from whatever a run holds. NitroxReport starts with the head
 * and appends the dive, the alternative blend and the fill in that order, each made by its own
 * section function and left out when the run has no such result. Nothing is calculated here:
 * finished values come in and only their units and layout are settled, by the same settings
 * throughout. The dive and alternative sections share GivesLines and end in two blank lines, so
 * whatever follows stands apart.
 */
#include <string>

#include "calculators/nitrox/nitrox.h"
#include "console/number_format.h"
#include "frame/fill_lines.h"
#include "frame/report.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::nitrox {
namespace {

using console::Fixed;

using shell::Percent;

using shell::Append;

// ppO2 and EAD of a blend, as the dive and alternative sections print them.
shell::Lines GivesLines(const NitroxAtDepth& blend, const shell::Settings& s) {
  // ppO2 is printed in bar whatever the settings say; only the EAD follows the user's depth unit.
  return {
      " Gives           : ppO2 =" + Fixed(blend.ppO2Bar, 6, 2) + " [bar]",
      "                   EAD  =" + shell::DepthFigure(blend.eadMetres, s, 6, 2) + " [" +
          s.DepthUnit() + "]",
  };
}

shell::Lines DiveSection(const NitroxDefinedDive& dive, const shell::Settings& s) {
  // The particulars are filled by position: depth first, maximum ppO2 last, and 0.0 between them
  // for the value this dive does not supply.
  shell::Lines lines = frame::DiveParticularsLines(
      {dive.particulars.depthMetres, 0.0, dive.particulars.maxPO2Bar}, s, frame::kNitroxDiveLabels);
  Append(lines, {
                    " Ideal blend     : " + Percent(dive.ideal.fO2, 4, 2) + " [%] O2 ",
                    "                   " + Percent(dive.ideal.fN2, 4, 2) + " [%] N2 ",
                    "",
                });
  Append(lines, GivesLines(dive.ideal, s));
  Append(lines, {"", ""});
  return lines;
}

shell::Lines AlternativeSection(const NitroxAtDepth& alternative, const shell::Settings& s) {
  shell::Lines lines = {
      " Alternative blend  : " + Percent(alternative.fO2, 4, 2) + " [%] O2 ",
      "                      " + Percent(alternative.fN2, 4, 2) + " [%] N2 ",
      "",
  };
  Append(lines, GivesLines(alternative, s));
  Append(lines, {"", ""});
  return lines;
}

shell::Lines FillSection(const NitroxFillResult& fill, const shell::Settings& s) {
  const std::string unit = s.PressureUnit();
  // Takes kPa and prints it in the user's pressure unit. `unit` comes from the same settings, so
  // figure and label agree.
  auto pressure = [&](double kpa, int width, int decimals) {
    return shell::PressureFigure(kpa, s, width, decimals);
  };
  const NitroxFillInputs& in = fill.inputs;
  shell::Lines lines = {
      " Filling Data...",
      "",
      " Goal contents        :   " + Percent(in.goalO2Fraction, 6, 2) + " [%] O2 ",
      "                          " + Percent(in.goalN2Fraction, 6, 2) + " [%] N2 ",
      "                          " + pressure(in.goalPressureKpa, 6, 2) + " [" + unit + "]",
      "",
      frame::InitialPressureLine(in.initialPressureKpa, s, shell::FigureLayout::kReport),
      frame::O2ContentsLine(frame::FillStage::kInitial, in.initialO2Fraction,
                            shell::FigureLayout::kReport),
  };
  Append(lines, NitroxFillLines(fill, s, shell::FigureLayout::kReport));
  // A goal that cannot be made has no mix to describe, so the section ends with the planned-fill
  // lines, before fill.mixed is read.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return lines;
  // The mix is named by its oxygen percentage: a fraction of 0.32 reads EAN32.0.
  Append(lines, {
                    "",
                    " You have now mixed Nitrox : EAN" + Percent(fill.mixed.fO2, 4, 1),
                    "",
                    " Which gives : ppO2 =" + Fixed(fill.mixed.ppO2Bar, 6, 3) + " [bar]",
                    "               EAD  =" + shell::DepthFigure(fill.mixed.eadMetres, s, 7, 2) +
                        "[" + s.DepthUnit() + "]",
                    "",
                    frame::ForADiveTo(fill.depthMetres, s),
                });
  return lines;
}

}  // namespace

// Each section is tested before it is dereferenced, and none depends on another; an empty run
// gives the head alone.
shell::Lines NitroxReport(const NitroxRun& run, const shell::Settings& s) {
  shell::Lines report =
      frame::ReportHead(3, "     NITROX   NITROX   NITROX   NITROX   NITROX     ", s);
  if (run.dive) Append(report, DiveSection(*run.dive, s));
  if (run.alternative) Append(report, AlternativeSection(*run.alternative, s));
  if (run.fill) Append(report, FillSection(*run.fill, s));
  return report;
}

}  // namespace korval::nitrox
