#include <string>

#include "calculators/nitrox/nitrox.h"
#include "console/number_format.h"
#include "frame/mix_lines.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::nitrox {
namespace {

using console::Fixed;

using shell::Percent;

using shell::Append;

// ppO2 and EAD of a blend, as the dive and alternative sections print them.
shell::Lines GivesLines(const NitroxAtDepth& blend, const shell::Settings& s) {
  return {
      " Gives           : ppO2 =" + Fixed(blend.ppO2Bar, 6, 2) + " [bar]",
      "                   EAD  =" + shell::DepthFigure(blend.eadMetres, s, 6, 2) + " [" +
          s.DepthUnit() + "]",
  };
}

shell::Lines DiveSection(const NitroxRun& run) {
  const shell::Settings& s = run.settings;
  shell::Lines lines = {
      " Dive Particulars...",
      "",
      " Depth           : " + shell::DepthFigure(run.dive.depthMetres, s, 6, 2) + "[" +
          s.DepthUnit() + "]",
      " Max ppO2        : " + Fixed(run.dive.maxPO2Bar, 6, 2) + "[bar]",
      "",
      " Ideal blend     : " + Percent(run.ideal.fO2, 4, 2) + " [%] O2 ",
      "                   " + Percent(run.ideal.fN2, 4, 2) + " [%] N2 ",
      "",
  };
  Append(lines, GivesLines(run.ideal, s));
  Append(lines, {"", ""});
  return lines;
}

shell::Lines AlternativeSection(const NitroxRun& run) {
  shell::Lines lines = {
      " Alternative blend  : " + Percent(run.alternative.fO2, 4, 2) + " [%] O2 ",
      "                      " + Percent(run.alternative.fN2, 4, 2) + " [%] N2 ",
      "",
  };
  Append(lines, GivesLines(run.alternative, run.settings));
  Append(lines, {"", ""});
  return lines;
}

shell::Lines FillSection(const NitroxFillResult& fill, const shell::Settings& s) {
  const std::string unit = s.PressureUnit();
  auto pressure = [&](double kpa, int width, int decimals) {
    return shell::PressureFigure(kpa, s, width, decimals);
  };
  const NitroxFillInputs& in = fill.inputs;
  const double p1 = fill.oxygenStagePressureKpa;
  const double p2 = fill.airStagePressureKpa;
  return {
      " Filling Data...",
      "",
      " Goal contents        :   " + Percent(in.goalO2Fraction, 6, 2) + " [%] O2 ",
      "                          " + Percent(in.goalN2Fraction, 6, 2) + " [%] N2 ",
      "                          " + pressure(in.goalPressureKpa, 6, 2) + " [" + unit + "]",
      "",
      " Initial pressure           : " + pressure(in.initialPressureKpa, 4, 0) + " [" + unit + "]",
      frame::O2ContentsLine(frame::FillStage::kInitial, in.initialO2Fraction,
                            shell::FigureLayout::kReport),
      shell::AdditionLine(" OXYGEN : Add ", p1 - in.initialPressureKpa, p1, s,
                          shell::FigureLayout::kReport),
      frame::O2ContentsLine(frame::FillStage::kIntermediate, fill.oxygenStageO2Fraction,
                            shell::FigureLayout::kReport),
      shell::AdditionLine(" AIR    : Add ", p2 - p1, p2, s, shell::FigureLayout::kReport),
      frame::O2ContentsLine(frame::FillStage::kFinal, fill.mixed.fO2, shell::FigureLayout::kReport),
      "",
      " You have now mixed Nitrox : EAN" + Percent(fill.mixed.fO2, 4, 1),
      "",
      " Which gives : ppO2 =" + Fixed(fill.mixed.ppO2Bar, 6, 3) + " [bar]",
      "               EAD  =" + shell::DepthFigure(fill.mixed.eadMetres, s, 7, 2) + "[" +
          s.DepthUnit() + "]",
      "",
      " For a dive to " + shell::DepthFigure(fill.depthMetres, s, 7, 2) + "[" + s.DepthUnit() + "]",
  };
}

}  // namespace

shell::Lines NitroxReport(const NitroxRun& run) {
  shell::Lines report =
      shell::ReportHeader(3, "     NITROX   NITROX   NITROX   NITROX   NITROX     ");
  Append(report, {" Gas Model         = " + run.settings.GasModelLabel(),
                  " Narcotic Oxygen   = " + run.settings.NarcoticOxygenLabel(), "", ""});
  if (run.diveDefined) Append(report, DiveSection(run));
  if (run.alternativeShown) Append(report, AlternativeSection(run));
  if (run.fillCalculated) Append(report, FillSection(run.fill, run.settings));
  return report;
}

}  // namespace korval::nitrox
