/*
 * Runs the Heliair calculator's dialogue: asks for a dive or a fill, has it computed, stores the
 * result and writes it to the panes. HeliairCalculator hands the menu, the item actions and the
 * report to the frame. The items share the HeliairRun in the desk: DefineDive stores a dive and
 * drops the fill, and CalculateHeliairFill reads the depth of that dive, if there is one, and
 * stores a new fill. The report is then made from what the run holds.
 */
#include "calculators/heliair/heliair.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/mix_lines.h"
#include "frame/two_stage_fill.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/panes.h"
#include "shell/units.h"

namespace korval::heliair {
namespace {

using console::Console;
using console::Fixed;

const std::vector<std::string_view> kIntroduction = {
    " HELIAIR ",
    " *******",
    "",
    "",
    " The PROCEDURE finds the ideal TRIMIX blend to suit Depth, NAD and ppO2   ",
    " given by the user and calculates a HELIAIR composition which satisfies  ",
    " the input. ",
    "",
    " The PROCEDURE may also be used to calculate fill pressures for Helium    ",
    " and Air. The PROCEDURE allows the bottle to contain some Heliair before  ",
    " filling starts ",
    "",
    "",
};

// The run is ignored because the menu stays the same whatever has been computed. The numbers in
// the text must match the item numbers and exitItem in HeliairCalculator.
shell::Lines HeliairMenuLines(const HeliairRun&) {
  return {" 1 : Define Dive Particulars ", " 2 : Calculate Fill Pressures ",
          " 3 : Write results to file ", " 4 : EXIT "};
}

// Item 1: the dive in the input pane, its ideal trimix in the work pane and the heliair that
// suits it in the result pane. A new dive drops the fill of the one before, once it could be
// computed itself.
void DefineDive(frame::Desk<HeliairRun>& desk) {
  const shell::Settings& s = desk.settings;
  const gas::DiveParticulars dive =
      frame::ReadDiveParticulars(desk.con(), s, frame::kMaxPO2DiveDialogue);
  Console& con = desk.Select(frame::Pane::kWork);
  con.Clear();
  const PossibleHeliair possible = ComputePossibleHeliair(dive, s.NarcoticOxygenFactor());
  const frame::DefinedDive defined =
      frame::DefineDive(con, dive, s, frame::IdealMixFormat::kHeliair);
  // The run is changed only after both parts are complete. An exception on the way here leaves the
  // earlier dive and its fill as they were.
  desk.run.dive = HeliairDive{defined, possible};
  desk.run.fill.reset();
  desk.Select(frame::Pane::kResult).Clear();
  frame::WriteLines(con, PossibleHeliairLines(possible, s));
}

// One content is enough to fix a heliair, as the rest is helium or air in its fixed proportion.
// The cylinder's gas is therefore asked for by its oxygen and the goal by its helium, both typed
// in percent and divided by 100 for the mix functions.
const frame::TwoStageFillDialogue kFillDialogue{
    .bottle = frame::kHeliairBottleQuestion,
    .emptyLineBeforeInitialPrompt = false,
    .initialPrompt = " Oxygen       [%] : ",
    .initialPressure = " Pressure   [",
    .goalPrompt = " Helium       [%] : ",
    .goalPressure = " Pressure   [",
    .initialOf = [](double o2Percent) { return HeliairFromOxygen(o2Percent / 100); },
    .initialLine = [](double,
                      const gas::GasComposition& mix) { return frame::CompositionLine(mix); },
    .goalOf = [](double hePercent) { return HeliairFromHelium(hePercent / 100); },
    .goalLine = frame::CompositionLine,
};

// Item 2: the fill in the work pane, the mixed heliair in the result pane.
void CalculateHeliairFill(frame::Desk<HeliairRun>& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  const frame::TwoStageFillStart start = frame::AskTwoStageFill(con, s, kFillDialogue);
  HeliairFillInputs inputs;
  inputs.bottle = start.bottle;
  inputs.initial = start.initial;
  inputs.initialPressureKpa = start.initialPressureKpa;
  inputs.goal = start.goal;
  inputs.goalPressureKpa = start.goalPressureKpa;
  // A fill may be calculated without a dive; its mix is then described at the surface, 0 m.
  const double depthMetres = desk.run.dive ? desk.run.dive->defined.particulars.depthMetres : 0.0;
  // The last argument is the number of kPa in one of the user's pressure units: 100 kPa to the
  // bar, times the bars in the unit.
  const HeliairFillResult fill = PlanHeliairFill(inputs, depthMetres, s.NarcoticOxygenFactor(),
                                                 s.model, 100 * s.BarPerPressureUnit());
  // A goal that cannot be made is stored as well, in place of any earlier fill.
  desk.run.fill = fill;
  con.LineEnd();
  frame::WriteLines(con, HeliairFillLines(fill, s, shell::FigureLayout::kScreen), false);
  // Cleared before the test below, so that the mix of an earlier fill does not stay beside a
  // refusal.
  desk.Select(frame::Pane::kResult).Clear();
  // No mix was made of a goal that cannot be, so none is described.
  if (fill.outcome == gas::FillOutcome::kCannotBeMade) return;
  frame::WriteLines(con, MixedHeliairLines(fill, s));
}

}  // namespace

shell::Lines HeliairFillLines(const HeliairFillResult& fill, const shell::Settings& settings,
                              shell::FigureLayout layout) {
  // Each step starts at the pressure where the one before ended: with 20 bar at the start, 80
  // after helium and 200 after air, the steps run 20 to 80 and 80 to 200. The oxygen fraction is
  // that of the contents after the step.
  const std::vector<frame::FillStepView> steps = {
      {" HELIUM: Add ", " HELIUM : Add ", fill.startPressureKpa, fill.heliumStagePressureKpa, "",
       fill.heliumStageO2Fraction},
      {" AIR   : Add ", " AIR    : Add ", fill.heliumStagePressureKpa, fill.airStagePressureKpa, "",
       fill.mixed.fO2},
  };
  return frame::PlannedFillLines(fill.outcome, fill.inputs.initialPressureKpa,
                                 fill.startPressureKpa, steps, settings, layout);
}

const frame::Calculator<HeliairRun>& HeliairCalculator() {
  // Built on the first call and shared by later ones. Item 2 sets no needsDive, since a fill works
  // without a dive, and 4 has no entry because it is the exit.
  static const frame::Calculator<HeliairRun> calculator{
      .introduction = kIntroduction,
      .menuLines = HeliairMenuLines,
      .exitItem = 4,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineDive},
              {.number = 2, .pane = frame::Pane::kWork, .action = CalculateHeliairFill},
              {.number = 3, .action = frame::WriteReport<HeliairRun>},
          },
      .report = HeliairReport,
  };
  return calculator;
}

}  // namespace korval::heliair
