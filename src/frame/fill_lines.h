// The lines of a fill as the blender carries it out, on screen and in the report: one line
// per step with the pressure to add and the pressure to fill to, and the oxygen content the
// cylinder holds after it. Every calculator's fill is written by these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gas/drain.h"
#include "shell/figures.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::frame {

// Where in a fill an oxygen content stands: in the cylinder before, between two steps, or at
// the end.
enum class FillStage { kInitial, kIntermediate, kFinal };

// " Intermediate O2 contents :  32.00[%]" on screen, with the report's wider label and a blank
// before the unit: " Intermediate O2 contents   :  32.00 [%]".
std::string O2ContentsLine(FillStage stage, double fO2, shell::FigureLayout layout);

// " Initial pressure         :   50[bar]" on screen, " Initial pressure           :   50 [bar]"
// in the report: what the cylinder holds before the first step.
std::string InitialPressureLine(double pressureKpa, const shell::Settings& settings,
                                shell::FigureLayout layout);

// One step of a fill. The screen and the report spell the gas in fields of different widths.
// A drain lets gas out before the first gas goes in: its line says how much comes out and the
// pressure to let the cylinder down to, and no contents follow it (draining keeps the mix).
struct FillStepView {
  std::string_view screenHead;  // " OXYGEN: Add "
  std::string_view reportHead;  // " OXYGEN : Add "
  double fromKpa = 0.0;         // the pressure the step starts from
  double toKpa = 0.0;           // the pressure to fill to
  std::string sourceLine;       // the gas's own line, " ( Nitrox 32.0 [%] O2 ) ", or none
  double fO2After = 0.0;        // the oxygen content after the step
  bool drain = false;
};

// For every step its addition line, its source line where it has one, and the contents after
// it; the last step's contents are the final contents. A drain has its one line only.
shell::Lines FillStepLines(const std::vector<FillStepView>& steps, const shell::Settings& settings,
                           shell::FigureLayout layout);

// The drain before a fill, from the pressure the cylinder holds down to `toKpa`:
// " DRAIN : Out   53[bar] to :  147[bar]".
FillStepView DrainView(double fromKpa, double toKpa);

// " Cannot be made from these gases": said in place of the steps of a goal that no start, not
// even an empty cylinder, lets these gases make.
inline constexpr std::string_view kCannotBeMade = " Cannot be made from these gases";

// A fill as planned: its steps from `startKpa`, after a drain from `initialKpa` where the plan
// begins with one; or kCannotBeMade alone.
shell::Lines PlannedFillLines(gas::FillOutcome outcome, double initialKpa, double startKpa,
                              std::vector<FillStepView> steps, const shell::Settings& settings,
                              shell::FigureLayout layout);

}  // namespace korval::frame
