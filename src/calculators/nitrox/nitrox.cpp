#include "calculators/nitrox/nitrox.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_questions.h"
#include "frame/menu_frame.h"
#include "frame/mix_lines.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/panes.h"
#include "shell/units.h"

namespace korval::nitrox {
namespace {

using console::Console;
using console::Fixed;

const std::vector<std::string_view> kIntroduction = {
    " NITROX ",
    " *******",
    "",
    "",
    " The PROCEDURE finds the ideal NITROX blend to suit depth and ppO2 given  ",
    " by the user. ",
    "",
    " The PROCEDURE may also be used to calculate fill pressures for Oxygen    ",
    " and Air. The PROCEDURE allows the bottle to contain some Nitrox before  ",
    " filling starts ",
    "",
    "",
};

using shell::Percent;

std::string Depth(double metres, const shell::Settings& s, int width) {
  return shell::DepthFigure(metres, s, width, 2) + "[" + s.DepthUnit() + "]";
}

shell::Lines GivesLines(const NitroxAtDepth& blend, const shell::Settings& s) {
  return {" Gives :        ppO2 =" + Fixed(blend.ppO2Bar, 6, 3) + " [bar]",
          "                 EAD =" + Depth(blend.eadMetres, s, 7)};
}

void ReadNitroxDive(Console& con, const shell::Settings& s, NitroxDive& dive) {
  con.Clear();
  con.WriteLine(" Dive Particulars...");
  con.LineEnd();
  con.Write(" Depth           [" + s.DepthUnit() + "] : ");
  dive.depthMetres = shell::DepthToMetres(con.ReadReal(), s);
  con.Write(" Max pO2        [bar] : ");
  dive.maxPO2Bar = con.ReadReal();
  con.LineEnd();
}

// Rows 2 to 5 of the pane: the ideal blend, each row placed where it belongs.
void ShowIdealNitrox(Console& con, const NitroxAtDepth& ideal, const shell::Settings& s) {
  const shell::Lines lines = IdealNitroxLines(ideal, s);
  for (size_t i = 0; i < lines.size(); ++i) {
    con.GotoXY(1, static_cast<int>(i) + 2);
    con.Write(lines[i]);
  }
}

void ComputeIdealNitrox(Console& con, NitroxRun& run, const NitroxDive& dive) {
  con.Clear();
  run.ideal = IdealNitrox(dive);
  run.dive = dive;
  run.diveDefined = true;
  ShowIdealNitrox(con, run.ideal, run.settings);
}

void CheckAlternativeNitrox(Console& con, NitroxRun& run) {
  const shell::Settings& s = run.settings;
  con.Clear();
  ShowIdealNitrox(con, run.ideal, s);
  con.GotoXY(1, 7);
  con.ClearToEndOfLine();
  con.Write(" Alternative Blend :");
  con.GotoXY(1, 8);
  con.Write(" Oxygen            [%] : ");
  const double fO2 = con.ReadReal() / 100;
  const NitroxAtDepth alternative = NitroxAt(run.dive.depthMetres, fO2);
  run.alternative = alternative;
  run.alternativeShown = true;
  con.GotoXY(1, 8);
  con.ClearToEndOfLine();
  con.WriteLine(" ( " + Percent(alternative.fO2, 4, 1) + "% O2,  " +
                Percent(alternative.fN2, 4, 1) + "% N2 )");
  con.LineEnd();
  for (const std::string& line : GivesLines(alternative, s)) con.WriteLine(line);
}

// The start of the fill and the goal, as typed; pressures in kPa.
NitroxFillInputs ReadNitroxFillInputs(Console& con, const shell::Settings& s) {
  NitroxFillInputs in;
  in.BottleState = frame::AskBottleState(con, frame::kNitroxBottleQuestion);
  con.Clear();
  if (in.BottleState == 2) {
    con.WriteLine(" Initial contents...");
    con.LineEnd();
    con.Write(" Oxygen             [%] : ");
    const double o2Percent = con.ReadReal();
    const double n2Percent = 100 - o2Percent;
    in.initialO2Fraction = o2Percent / 100;
    in.initialN2Fraction = n2Percent / 100;
    con.Clear();
    con.WriteLine(" Initial contents...");
    con.WriteLine(" ( " + Fixed(o2Percent, 4, 1) + "% O2,  " + Fixed(n2Percent, 4, 1) + "% N2 )");
    con.Write(" Pressure [" + s.PressureUnit() + "] : ");
    in.initialPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
    // What the cylinder holds is worked out as soon as it is known, so that a pressure it
    // cannot be worked out at (0 in the real-gas model) is refused before the goal is asked.
    InitialNitroxAmount(in, s.model);
  }
  con.LineEnd();
  con.GotoXY(1, 5);
  con.WriteLine(" Goal contents....");
  con.GotoXY(1, 6);
  con.Write(" Oxygen           [%] : ");
  in.goalO2Fraction = con.ReadReal() / 100;
  in.goalN2Fraction = 1 - in.goalO2Fraction;
  con.GotoXY(1, 6);
  con.ClearToEndOfLine();
  con.WriteLine(" ( " + Percent(in.goalO2Fraction, 4, 1) + "% O2,  " +
                Percent(in.goalN2Fraction, 4, 1) + "% N2 )");
  con.Write(" Pressure  [" + s.PressureUnit() + "] : ");
  in.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  return in;
}

void ShowNitroxFill(Console& con, const NitroxFillResult& fill, const shell::Settings& s) {
  const double p1 = fill.oxygenStagePressureKpa;
  const double p2 = fill.airStagePressureKpa;
  con.LineEnd();
  con.WriteLine(shell::AdditionLine(" OXYGEN: Add ", p1 - fill.inputs.initialPressureKpa, p1, s,
                                    shell::FigureLayout::kScreen));
  con.WriteLine(frame::O2ContentsLine(frame::FillStage::kIntermediate, fill.oxygenStageO2Fraction,
                                      shell::FigureLayout::kScreen));
  con.WriteLine(shell::AdditionLine(" AIR   : Add ", p2 - p1, p2, s, shell::FigureLayout::kScreen));
  con.Write(frame::O2ContentsLine(frame::FillStage::kFinal, fill.mixed.fO2,
                                  shell::FigureLayout::kScreen));
}

void ShowNitroxMixed(Console& con, const NitroxFillResult& fill, const shell::Settings& s) {
  con.Clear();
  for (const std::string& line : {
           std::string(" You have now mixed..."),
           std::string(),
           " Nitrox : EAN" + Percent(fill.mixed.fO2, 4, 1),
           std::string(),
           " Which gives : ppO2 =" + Fixed(fill.mixed.ppO2Bar, 6, 3) + " [bar]",
           "               EAD  =" + Depth(fill.mixed.eadMetres, s, 7),
           std::string(),
           " For a dive to " + Depth(fill.depthMetres, s, 7),
       }) {
    con.WriteLine(line);
  }
}

void CalculateNitroxFill(shell::Context& ctx, NitroxRun& run) {
  Console& con = ctx.console;
  const NitroxFillInputs inputs = ReadNitroxFillInputs(con, run.settings);
  const double depthMetres = run.diveDefined ? run.dive.depthMetres : 0.0;
  run.fill = NitroxFill(inputs, depthMetres, run.settings.model);
  run.fillCalculated = true;
  ShowNitroxFill(con, run.fill, run.settings);
  shell::SelectPane(con, ctx.panes.PaneBottomRight);
  ShowNitroxMixed(con, run.fill, run.settings);
}

}  // namespace

shell::Lines IdealNitroxLines(const NitroxAtDepth& ideal, const shell::Settings& settings) {
  shell::Lines lines = {
      " Ideal blend :  ",
      " ( " + Percent(ideal.fO2, 4, 1) + "% O2, " + Percent(ideal.fN2, 4, 1) + "% N2 )",
  };
  for (const std::string& line : GivesLines(ideal, settings)) lines.push_back(line);
  return lines;
}

void NitroxCalculator(shell::Context& ctx, const shell::Settings& settings) {
  NitroxRun run(settings);
  Console& con = ctx.console;
  const shell::Panes& panes = ctx.panes;
  const frame::CalculatorMenu menu{
      .lines = frame::StandardMenuLines,
      .exitItem = 5,
      .items =
          {
              {1,
               [&] {
                 shell::SelectPane(con, panes.PaneTopLeft);
                 NitroxDive dive;
                 ReadNitroxDive(con, run.settings, dive);
                 shell::SelectPane(con, panes.PaneBottomRight);
                 ComputeIdealNitrox(con, run, dive);
               }},
              {2,
               [&] {
                 if (!run.diveDefined) return;
                 shell::SelectPane(con, panes.PaneBottomRight);
                 CheckAlternativeNitrox(con, run);
               }},
              {3,
               [&] {
                 shell::SelectPane(con, panes.PaneBottomLeft);
                 CalculateNitroxFill(ctx, run);
               }},
              {4, [&] { shell::AppendReport(ctx, NitroxReport(run)); }},
          },
  };
  frame::RunCalculator(
      ctx, kIntroduction,
      [&] {
        run.diveDefined = false;
        run.alternativeShown = false;
        run.fillCalculated = false;
      },
      menu);
}

}  // namespace korval::nitrox
