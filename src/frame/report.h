// What every calculator's report has alike: its head with the settings in force, the dive
// particulars, and the depth the mixed gas was evaluated for. Each calculator adds only its
// own sections. Formatting only: the figures come from the run.
#pragma once

#include <string>
#include <string_view>

#include "gas/dive_mix.h"
#include "shell/lines.h"
#include "shell/settings.h"

namespace korval::frame {

// `emptyLines` empty lines, the box around `title` (52 characters), an empty line, the gas
// model and narcotic oxygen in force, and two empty lines.
shell::Lines ReportHead(int emptyLines, std::string_view title, const shell::Settings& settings);

// How a calculator's report labels the dive: the labels are padded to `labelWidth` before
// their ": ", the narcotic depth is left out where the calculator has none, and the oxygen
// limit is called " Max pO2" or " Max ppO2".
struct DiveLabels {
  size_t labelWidth;
  bool narcoticDepth;
  std::string_view maxPO2;
};
inline constexpr DiveLabels kNitroxDiveLabels{17, false, " Max ppO2"};
inline constexpr DiveLabels kHeliairDiveLabels{17, true, " Max pO2"};
inline constexpr DiveLabels kTrimixDiveLabels{21, true, " Max pO2"};

// " Dive Particulars...", an empty line, the depth, (the narcotic depth,) the max pO2 and an
// empty line: " Depth               :  50.00[m]".
shell::Lines DiveParticularsLines(const gas::DiveParticulars& dive, const shell::Settings& settings,
                                  const DiveLabels& labels);

// " For a dive to   50.00[m]": the depth the mixed gas's values belong to.
std::string ForADiveTo(double depthMetres, const shell::Settings& settings);

}  // namespace korval::frame
