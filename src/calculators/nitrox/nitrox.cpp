/*
 * Runs the Nitrox calculator's dialogue: it asks for figures in the panes, passes them to the
 * arithmetic in metres, bar, kPa and fractions, and shows what comes back. Each calculating action
 * leaves its result in `desk.run`, which is the state the actions share and the report is written
 * from. The alternative blend needs a dive defined first, while a fill can be worked out without
 * one. NitroxCalculator ties the menu numbers to the panes and actions.
 */
#include "calculators/nitrox/nitrox.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/fill_lines.h"
#include "frame/report.h"
#include "frame/two_stage_fill.h"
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

// The depth is converted to metres as soon as it is read, so everything after this works in metres
// whatever unit the settings show. The pO2 is taken as bar in either case.
NitroxDive ReadNitroxDive(Console& con, const shell::Settings& s) {
  con.Clear();
  con.WriteLine(" Dive Particulars...");
  con.LineEnd();
  NitroxDive dive;
  con.Write(" Depth           [" + s.DepthUnit() + "] : ");
  dive.depthMetres = shell::DepthToMetres(con.ReadReal(), s);
  con.Write(" Max pO2        [bar] : ");
  dive.maxPO2Bar = con.ReadReal();
  con.LineEnd();
  return dive;
}

// Rows 2 to 5 of the pane: the ideal blend, each row placed where it belongs.
void ShowIdealNitrox(Console& con, const NitroxAtDepth& ideal, const shell::Settings& s) {
  const shell::Lines lines = IdealNitroxLines(ideal, s);
  for (size_t i = 0; i < lines.size(); ++i) {
    con.GotoXY(1, static_cast<int>(i) + 2);
    con.Write(lines[i]);
  }
}

// Item 1: the dive in the input pane, its ideal blend in the result pane.
void DefineDive(frame::Desk<NitroxRun>& desk) {
  const NitroxDive dive = ReadNitroxDive(desk.con(), desk.settings);
  // The pane changes only after the dive has been read, so the questions stay in the input pane.
  Console& con = desk.Select(frame::Pane::kResult);
  con.Clear();
  // The blend is worked out before the run is touched: at -10 m IdealNitrox throws, and the run
  // keeps whatever dive it had.
  const NitroxDefinedDive defined{dive, IdealNitrox(dive)};
  desk.run.dive = defined;
  ShowIdealNitrox(con, defined.ideal, desk.settings);
}

// Item 2, in the result pane: the ideal blend again and another oxygen content at the depth.
void CheckAlternativeNitrox(frame::Desk<NitroxRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  // Dereferenced without a test, because the menu entry for this action has `needsDive` set.
  // Offering it without that flag would read an empty optional.
  const NitroxDefinedDive& dive = *desk.run.dive;
  con.Clear();
  ShowIdealNitrox(con, dive.ideal, s);
  con.GotoXY(1, 7);
  con.ClearToEndOfLine();
  con.Write(" Alternative Blend :");
  con.GotoXY(1, 8);
  con.Write(" Oxygen            [%] : ");
  // Typed as a percentage, kept as a fraction: 32 becomes 0.32, and NitroxAt makes the nitrogen
  // 0.68.
  const double fO2 = con.ReadReal() / 100;
  const NitroxAtDepth alternative = NitroxAt(dive.particulars.depthMetres, fO2);
  desk.run.alternative = alternative;
  // The contents replace the oxygen question and its answer on row 8, so the row has to be cleared
  // first.
  con.GotoXY(1, 8);
  con.ClearToEndOfLine();
  con.WriteLine(" ( " + Percent(alternative.fO2, 4, 1) + "% O2,  " +
                Percent(alternative.fN2, 4, 1) + "% N2 )");
  con.LineEnd();
  frame::WriteLines(con, GivesLines(alternative, s));
}

// The nitrox wording and conversions for the shared two-stage dialogue. One typed oxygen
// percentage fixes a whole composition, as the nitrogen is what remains.
const frame::TwoStageFillDialogue kFillDialogue{
    .bottle = frame::kNitroxBottleQuestion,
    .emptyLineBeforeInitialPrompt = true,
    .initialPrompt = " Oxygen             [%] : ",
    .initialPressure = " Pressure [",
    .goalPrompt = " Oxygen           [%] : ",
    .goalPressure = " Pressure  [",
    .initialOf = [](double o2Percent) -> gas::GasComposition {
      // The middle figure is helium, which a nitrox has none of: 32 gives 0.32, 0 and 0.68.
      return {o2Percent / 100, 0.0, (100 - o2Percent) / 100};
    },
    .initialLine =
        [](double o2Percent, const gas::GasComposition&) {
          return " ( " + Fixed(o2Percent, 4, 1) + "% O2,  " + Fixed(100 - o2Percent, 4, 1) +
                 "% N2 )";
        },
    .goalOf = [](double o2Percent) -> gas::GasComposition {
      const double fO2 = o2Percent / 100;
      return {fO2, 0.0, 1 - fO2};
    },
    .goalLine =
        [](const gas::GasComposition& goal) {
          return " ( " + Percent(goal.fO2, 4, 1) + "% O2,  " + Percent(goal.fN2, 4, 1) + "% N2 )";
        },
};

// Helium is not carried over; the conversions in kFillDialogue set it to 0, so nothing is lost.
// The pressures are already in kPa here.
NitroxFillInputs InputsOf(const frame::TwoStageFillStart& start) {
  NitroxFillInputs in;
  in.bottle = start.bottle;
  in.initialO2Fraction = start.initial.fO2;
  in.initialN2Fraction = start.initial.fN2;
  in.initialPressureKpa = start.initialPressureKpa;
  in.goalO2Fraction = start.goal.fO2;
  in.goalN2Fraction = start.goal.fN2;
  in.goalPressureKpa = start.goalPressureKpa;
  return in;
}

// The steps form a chain: oxygen runs from the start pressure, after any drain, to P1, and air
// from P1 to P2. Each step ends with the oxygen fraction reached by then, so their order must
// match the order of filling.
std::vector<frame::FillStepView> StepViews(const NitroxFillResult& fill) {
  return {
      {" OXYGEN: Add ", " OXYGEN : Add ", fill.startPressureKpa, fill.oxygenStagePressureKpa, "",
       fill.oxygenStageO2Fraction},
      {" AIR   : Add ", " AIR    : Add ", fill.oxygenStagePressureKpa, fill.airStagePressureKpa, "",
       fill.mixed.fO2},
  };
}

// Meant for a fill that was made; CalculateNitroxFill returns before this for a refused one.
void ShowNitroxMixed(Console& con, const NitroxFillResult& fill, const shell::Settings& s) {
  con.Clear();
  frame::WriteLines(con, {
                             " You have now mixed...",
                             "",
                             " Nitrox : EAN" + Percent(fill.mixed.fO2, 4, 1),
                             "",
                             " Which gives : ppO2 =" + Fixed(fill.mixed.ppO2Bar, 6, 3) + " [bar]",
                             "               EAD  =" + Depth(fill.mixed.eadMetres, s, 7),
                             "",
                             frame::ForADiveTo(fill.depthMetres, s),
                         });
}

// Item 3: the fill in the work pane, the mixed nitrox in the result pane.
void CalculateNitroxFill(frame::Desk<NitroxRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  const NitroxFillInputs inputs = InputsOf(frame::AskTwoStageFill(con, s, kFillDialogue));
  // With no dive defined the mix is evaluated at the surface, where the ambient pressure is 1 bar
  // and a nitrox with 0.32 oxygen has a ppO2 of 0.320 bar.
  const double depthMetres = desk.run.dive ? desk.run.dive->particulars.depthMetres : 0.0;
  const NitroxFillResult fill =
      PlanNitroxFill(inputs, depthMetres, s.model, 100 * s.BarPerPressureUnit());
  // A refused fill is stored as well, replacing any earlier one, so the run reflects the latest
  // goal.
  desk.run.fill = fill;
  con.LineEnd();
  frame::WriteLines(con, NitroxFillLines(fill, s, shell::FigureLayout::kScreen), false);
  Console& result = desk.Select(frame::Pane::kResult);
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) {
    result.Clear();  // no mix was made, so none is described
    return;
  }
  ShowNitroxMixed(result, fill, s);
}

shell::Lines MenuLines(const NitroxRun&) { return frame::DiveMenuLines(); }

}  // namespace

// Gives four lines, two for the contents and two from GivesLines. ShowIdealNitrox puts them from
// row 2 on, so more than five would run into row 7, where CheckAlternativeNitrox writes.
shell::Lines IdealNitroxLines(const NitroxAtDepth& ideal, const shell::Settings& settings) {
  shell::Lines lines = {
      " Ideal blend :  ",
      " ( " + Percent(ideal.fO2, 4, 1) + "% O2, " + Percent(ideal.fN2, 4, 1) + "% N2 )",
  };
  for (const std::string& line : GivesLines(ideal, settings)) lines.push_back(line);
  return lines;
}

shell::Lines NitroxFillLines(const NitroxFillResult& fill, const shell::Settings& settings,
                             shell::FigureLayout layout) {
  // Both the typed pressure and the pressure where oxygen starts are passed on; they differ when
  // the fill begins with a drain.
  return frame::PlannedFillLines(fill.outcome, fill.inputs.initialPressureKpa,
                                 fill.startPressureKpa, StepViews(fill), settings, layout);
}

const frame::Calculator<NitroxRun>& NitroxCalculator() {
  // Built once, on the first call, and shared by reference afterwards, so it must hold no data of
  // a particular visit; that belongs in NitroxRun. `hasDive` tells whether an item marked
  // `needsDive` has its dive. Item 3 goes without the mark because it falls back to a depth of 0.
  static const frame::Calculator<NitroxRun> calculator{
      .introduction = kIntroduction,
      .menuLines = MenuLines,
      .exitItem = 5,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineDive},
              {.number = 2,
               .pane = frame::Pane::kResult,
               .needsDive = true,
               .action = CheckAlternativeNitrox},
              {.number = 3, .pane = frame::Pane::kWork, .action = CalculateNitroxFill},
              {.number = 4, .action = frame::WriteReport<NitroxRun>},
          },
      .report = NitroxReport,
      .hasDive = [](const NitroxRun& run) { return run.dive.has_value(); },
  };
  return calculator;
}

}  // namespace korval::nitrox
