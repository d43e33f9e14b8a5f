// The dive dialogue that the Trimix and Heliair calculators share: the dive, the ideal mix
// for it, and a check of another mix at the dive depth.
//
// Every dialogue works in the pane the caller has selected (the active window) and starts
// by clearing it, unless said otherwise. Numbers that are typed as text are asked again by
// the console. A calculation that cannot be done throws gas::CalcError, which the frame
// turns into the pane's message; nothing is stored by these: the caller keeps what they
// return.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "gas/dive_mix.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::frame {

// A dive the run holds: always together with its ideal mix, or not at all.
struct DefinedDive {
  gas::DiveParticulars particulars;
  gas::DiveMix ideal;
};

// The depth at which a fill's mixed result is evaluated: the dive's, or the surface (0 m)
// when no dive has been defined.
inline double FillDepthMetres(const std::optional<DefinedDive>& dive) {
  return dive ? dive->particulars.depthMetres : 0.0;
}

// The two wordings of the dive dialogue.
struct DiveDialogue {
  bool emptyLineBefore;  // an empty line above " Dive Particulars..."
  std::string_view maxPO2Prompt;
  console::Rest maxPO2Rest;  // kKeep: further numbers on the line answer later prompts
  bool emptyLineAfter;       // an empty line after the max pO2 answer
};
// The three-gas Trimix calculators and the Heliair calculator.
inline constexpr DiveDialogue kMaxPO2DiveDialogue{
    false, " Max pO2        [bar] : ", console::Rest::kDiscard, true};
// The blending calculators.
inline constexpr DiveDialogue kMaxPPO2DiveDialogue{
    true, " Max ppO2       [bar] : ", console::Rest::kKeep, false};

// Clears the pane and asks depth and narcotic depth (in the settings' depth unit) and max
// pO2 (bar). Returns them in metres and bar; nothing is checked.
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

// Clears the pane and computes the ideal mix of `dive`, then shows it (IdealMixLines).
// Throws gas::CalcError when it cannot be computed (a depth of -10 m), with the pane clear.
DefinedDive DefineDive(console::Console& con, const gas::DiveParticulars& dive,
                       const shell::Settings& settings, IdealMixFormat format);

// Clears the pane, asks oxygen and helium percentages of another mix (nitrogen is the
// rest), clears the pane again and shows the mix at the dive depth (AlternativeMixLines),
// which it returns. Throws gas::CalcError when the mix cannot be evaluated.
gas::DiveMix CheckAlternativeMix(console::Console& con, const DefinedDive& dive,
                                 const shell::Settings& settings);

}  // namespace korval::frame
