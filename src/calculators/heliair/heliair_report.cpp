#include <string>

#include "calculators/heliair/heliair.h"
#include "console/number_format.h"
#include "frame/mix_lines.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::heliair {
namespace {

using console::Fixed;

using shell::Percent;

std::string Share(double share) { return Fixed(SharePercent(share), 4, 1); }

using frame::ContentsLines;
using frame::GivesLines;
using shell::Append;

shell::Lines DiveSection(const HeliairRun& run) {
  const shell::Settings& s = run.settings;
  const gas::DiveParticulars& dive = run.dive;
  shell::Lines lines = {
      " Dive Particulars...",
      "",
      " Depth           : " + shell::DepthFigure(dive.depthMetres, s, 6, 2) + "[" + s.DepthUnit() +
          "]",
      " Narcotic depth  : " + shell::DepthFigure(dive.narcoticDepthMetres, s, 6, 2) + "[" +
          s.DepthUnit() + "]",
      " Max pO2         : " + Fixed(dive.maxPO2Bar, 6, 2) + "[bar]",
      "",
  };
  Append(lines, ContentsLines(" Ideal blend     : ", run.ideal.mix, 4));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives           : ", run.ideal.atDepth, s));
  Append(lines, {"", ""});
  const PossibleHeliair& h = run.possible;
  Append(lines, ContentsLines(" HeliAir blend   : ", h.mix, 6));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives           : ", h.atDepth, s));
  lines.emplace_back();
  return lines;
}

shell::Lines FillSection(const HeliairRun& run) {
  const shell::Settings& s = run.settings;
  const HeliairFillResult& fill = run.fill;
  const HeliairFillInputs& in = fill.inputs;
  const std::string unit = " [" + s.PressureUnit() + "]";
  auto pressure = [&](double kpa, int width, int decimals) {
    return shell::PressureFigure(kpa, s, width, decimals);
  };
  const std::string indent(26, ' ');
  shell::Lines lines = {" Filling Data...", ""};
  Append(lines, ContentsLines(" Goal contents        :   ", in.goal, 6));
  Append(lines, {indent + pressure(in.goalPressureKpa, 6, 2) + unit, ""});
  if (run.BottleState == 2) {
    Append(lines, ContentsLines(" Initial contents     :   ", in.initial, 6));
    Append(lines, {indent + pressure(in.initialPressureKpa, 6, 2) + unit, ""});
  } else {
    Append(lines, {" The bottle to be filled is empty", ""});
  }
  const double p1 = fill.heliumStagePressureKpa;
  const double p2 = fill.airStagePressureKpa;
  Append(lines,
         {
             shell::AdditionLine(" HELIUM : Add ", p1 - in.initialPressureKpa, p1, s,
                                 shell::FigureLayout::kReport),
             frame::O2ContentsLine(frame::FillStage::kIntermediate, fill.heliumStageO2Fraction,
                                   shell::FigureLayout::kReport),
             shell::AdditionLine(" AIR    : Add ", p2 - p1, p2, s, shell::FigureLayout::kReport),
             frame::O2ContentsLine(frame::FillStage::kFinal, fill.mixed.fO2,
                                   shell::FigureLayout::kReport),
             "",
             " You have now mixed HeliAir : " + Share(fill.mixed.fHe) + " [%] He /  " +
                 Share(1 - fill.mixed.fHe) + " [%] AIR",
             "",
         });
  if (run.DiveDefined == 1) {
    Append(lines, GivesLines(" Which gives               : ", fill.atDepth, s));
    Append(lines, {"",
                   " For a dive to " + shell::DepthFigure(fill.depthMetres, s, 7, 2) + "[" +
                       s.DepthUnit() + "]",
                   "", ""});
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
  Append(lines, {"", " For a dive to " + shell::DepthFigure(fill.depthMetres, settings, 7, 2) +
                         "[" + settings.DepthUnit() + "]"});
  return lines;
}

shell::Lines HeliairReport(const HeliairRun& run) {
  shell::Lines report =
      shell::ReportHeader(2, "     HeliAir  HeliAir  HeliAir  HeliAir  HeliAir    ");
  Append(report, {" Gas Model         = " + run.settings.GasModelLabel(),
                  " Narcotic Oxygen   = " + run.settings.NarcoticOxygenLabel(), "", ""});
  if (run.DiveDefined == 1) Append(report, DiveSection(run));
  if (run.FillDone == 1) Append(report, FillSection(run));
  return report;
}

}  // namespace korval::heliair
