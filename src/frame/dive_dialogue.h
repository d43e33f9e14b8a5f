// The dive dialogue that the Trimix and Heliair calculators share: the dive, the ideal mix
// for it, and a check of another mix at the dive depth.
//
// Every dialogue works in the pane the caller has selected (the active window) and starts
// by clearing it, unless said otherwise. Numbers that are typed as text are asked again by
// the console; a calculation that cannot be done is reported in the pane with
// shell::ShowCalcError and leaves the run as it was.
#pragma once

#include <string_view>

#include "console/console.h"
#include "frame/blend_run.h"
#include "gas/dive_mix.h"
#include "shell/results_file.h"

namespace korval::frame {

// The two wordings of the dive dialogue.
struct DiveDialogue {
  bool emptyLineBefore;  // an empty line above " Dive Particulars..."
  std::string_view maxPO2Prompt;
  console::Rest maxPO2Rest;  // kKeep: further numbers on the line answer later prompts
  bool emptyLineAfter;       // an empty line after the max pO2 answer
};
// The top-up calculators and the Heliair calculator.
inline constexpr DiveDialogue kTopUpDiveDialogue{
    false, " Max pO2        [bar] : ", console::Rest::kDiscard, true};
// The blending calculators.
inline constexpr DiveDialogue kBlendingDiveDialogue{
    true, " Max ppO2       [bar] : ", console::Rest::kKeep, false};

// Clears the pane and asks depth and narcotic depth (in the settings' depth unit) and max
// pO2 (bar). Returns them in metres and bar; nothing is checked. Stores nothing: the run
// takes a dive only together with its ideal mix (ComputeIdealMix).
gas::DiveParticulars ReadDiveParticulars(console::Console& con, const shell::Settings& settings,
                                         const DiveDialogue& dialogue);

// The ideal mix's table on screen: the Trimix calculators show partial pressures with 3
// decimals, the Heliair calculator with 2 and its NAD in a narrower field.
enum class IdealMixFormat { kTrimix, kHeliair };

// The eight lines of the ideal-mix table for `ideal` (contents, empty line, pO2, pHe, pN2
// and NAD in the settings' depth unit).
shell::Lines IdealMixLines(const gas::DiveMix& ideal, const shell::Settings& settings,
                           IdealMixFormat format);
// The four lines of a mix's values at depth, as lines 5 to 8 of the ideal-mix table.
shell::Lines AtDepthLines(const gas::MixAtDepthValues& atDepth, const shell::Settings& settings,
                          IdealMixFormat format);
// The pane after an alternative mix has been checked: its contents and its values at depth.
shell::Lines AlternativeMixLines(const gas::DiveMix& alternative, const shell::Settings& settings);

// Clears the pane and computes the ideal mix of `dive`. On success the run takes `dive`,
// the ideal mix and DiveDefined = 1, the pane shows IdealMixLines, and the result is true.
// When it cannot be computed (a depth of -10 m) the pane says so and waits, the run keeps
// its earlier dive, and the result is false. To show the run's own dive again, pass
// run.dive.
bool ComputeIdealMix(console::Console& con, BlendRun& run, const gas::DiveParticulars& dive,
                     IdealMixFormat format);

// Clears the pane, asks oxygen and helium percentages of another mix (nitrogen is the
// rest), clears the pane again and shows the mix at the run's dive depth
// (AlternativeMixLines). On success the run takes it with AlternativeDefined = 1; a mix
// that cannot be evaluated is reported in the pane and leaves the run as it was. Meant for
// a run whose dive is defined.
void CheckAlternativeMix(console::Console& con, BlendRun& run);

}  // namespace korval::frame
