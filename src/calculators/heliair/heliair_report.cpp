#include <string>

#include "calculator/mix_lines.h"
#include "calculators/heliair/heliair.h"
#include "console/number_format.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::heliair {
namespace {

using console::Fixed;

using shell::Percent;

std::string Share(double share) { return Fixed(SharePercent(share), 4, 1); }

std::string Bar(double bar) { return Fixed(bar, 6, 2) + " [bar]"; }

// A depth in the user's unit, width 6 with 2 decimals, with a blank before its unit.
std::string Depth(double metres, const shell::Settings& s) {
  return shell::DepthFigure(metres, s, 6, 2) + " [" + s.DepthUnit + "]";
}

void Append(shell::Report& report, const shell::Report& lines) {
  report.insert(report.end(), lines.begin(), lines.end());
}

// A mix's contents in the report, each line led by `first` and then by as many blanks.
shell::Report ContentsLines(const std::string& first, const gas::GasComposition& mix, int width) {
  const std::string indent(first.size(), ' ');
  return {first + Percent(mix.fO2, width, 2) + " [%] O2 ",
          indent + Percent(mix.fHe, width, 2) + " [%] He ",
          indent + Percent(mix.fN2, width, 2) + " [%] N2 "};
}

// ppO2, ppHe, ppN2 and NAD, led by `first` and then by as many blanks.
shell::Report GivesLines(const std::string& first, double ppO2, double ppHe, double ppN2,
                         double nadMetres, const shell::Settings& s) {
  const std::string indent(first.size(), ' ');
  return {first + "ppO2 =" + Bar(ppO2), indent + "ppHe =" + Bar(ppHe),
          indent + "ppN2 =" + Bar(ppN2), indent + "NAD  =" + Depth(nadMetres, s)};
}

shell::Report DiveSection(const HeliairRun& run) {
  const shell::Settings& s = run.settings;
  const gas::DiveParticulars& dive = run.dive;
  shell::Report lines = {
      " Dive Particulars...",
      "",
      " Depth           : " + shell::DepthFigure(dive.depthMetres, s, 6, 2) + "[" + s.DepthUnit +
          "]",
      " Narcotic depth  : " + shell::DepthFigure(dive.narcoticDepthMetres, s, 6, 2) + "[" +
          s.DepthUnit + "]",
      " Max pO2         : " + Fixed(dive.maxPO2Bar, 6, 2) + "[bar]",
      "",
  };
  Append(lines, ContentsLines(" Ideal blend     : ", run.ideal.mix, 4));
  lines.emplace_back();
  const gas::MixAtDepthValues& ideal = run.ideal.atDepth;
  Append(lines, GivesLines(" Gives           : ", ideal.pO2Bar, ideal.pHeBar, ideal.pN2Bar,
                           ideal.nadMetres, s));
  Append(lines, {"", ""});
  const PossibleHeliair& h = run.possible;
  Append(lines, ContentsLines(" HeliAir blend   : ", h.mix, 6));
  lines.emplace_back();
  Append(lines, GivesLines(" Gives           : ", h.ppO2Bar, h.ppHeBar, h.ppN2Bar, h.nadMetres, s));
  lines.emplace_back();
  return lines;
}

shell::Report FillSection(const HeliairRun& run) {
  const shell::Settings& s = run.settings;
  const HeliairFillResult& fill = run.fill;
  const HeliairFillInputs& in = fill.inputs;
  const std::string unit = " [" + s.PressureUnit + "]";
  auto pressure = [&](double kpa, int width, int decimals) {
    return shell::PressureFigure(kpa, s, width, decimals);
  };
  const std::string indent(26, ' ');
  shell::Report lines = {" Filling Data...", ""};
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
             calculator::O2ContentsLine(calculator::FillStage::kIntermediate,
                                        fill.heliumStageO2Fraction, shell::FigureLayout::kReport),
             shell::AdditionLine(" AIR    : Add ", p2 - p1, p2, s, shell::FigureLayout::kReport),
             calculator::O2ContentsLine(calculator::FillStage::kFinal, fill.mixed.fO2,
                                        shell::FigureLayout::kReport),
             "",
             " You have now mixed HeliAir : " + Share(fill.mixed.fHe) + " [%] He /  " +
                 Share(1 - fill.mixed.fHe) + " [%] AIR",
             "",
         });
  if (run.DiveDefined == 1) {
    const gas::MixAtDepthValues& v = fill.atDepth;
    Append(lines, GivesLines(" Which gives               : ", v.pO2Bar, v.pHeBar, v.pN2Bar,
                             v.nadMetres, s));
    Append(lines, {"",
                   " For a dive to " + shell::DepthFigure(fill.depthMetres, s, 7, 2) + "[" +
                       s.DepthUnit + "]",
                   "", ""});
  }
  return lines;
}

}  // namespace

shell::Report PossibleHeliairLines(const PossibleHeliair& h, const shell::Settings& settings) {
  shell::Report lines = {
      " Possible blend...",
      "",
      " HeliAir : " + Share(h.heliumShare) + " % HELIUM  " + Share(h.airShare) + " % AIR",
      "",
      calculator::CompositionLine(h.mix),
      "",
  };
  Append(lines, GivesLines(" Gives  :  ", h.ppO2Bar, h.ppHeBar, h.ppN2Bar, h.nadMetres, settings));
  return lines;
}

shell::Report MixedHeliairLines(const HeliairFillResult& fill, const shell::Settings& settings) {
  shell::Report lines = {
      " You have now mixed...",
      "",
      " HeliAir : " + Share(fill.mixed.fHe) + " % HELIUM  " + Share(1 - fill.mixed.fHe) + " % AIR",
      "",
      calculator::CompositionLine(fill.mixed),
      "",
  };
  const gas::MixAtDepthValues& v = fill.atDepth;
  Append(lines, GivesLines(" Which gives : ", v.pO2Bar, v.pHeBar, v.pN2Bar, v.nadMetres, settings));
  Append(lines, {"", " For a dive to " + shell::DepthFigure(fill.depthMetres, settings, 7, 2) +
                         "[" + settings.DepthUnit + "]"});
  return lines;
}

shell::Report HeliairReport(const HeliairRun& run) {
  shell::Report report =
      shell::ReportHeader(2, "     HeliAir  HeliAir  HeliAir  HeliAir  HeliAir    ");
  Append(report, {" Gas Model         = " + run.settings.GasModelLabel,
                  " Narcotic Oxygen   = " + run.settings.NarcoticOxygenLabel, "", ""});
  if (run.DiveDefined == 1) Append(report, DiveSection(run));
  if (run.FillDone == 1) Append(report, FillSection(run));
  return report;
}

}  // namespace korval::heliair
