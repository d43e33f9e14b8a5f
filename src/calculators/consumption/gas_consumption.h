// Main-menu item 10, the gas consumption calculator: a dive profile of keypoints, kept for
// the whole program run, and the gas each segment of it takes at a surface consumption rate.
// It works in metres, minutes and litres whatever the unit system, and writes no report.
#pragma once

#include "calculators/consumption/keypoints.h"
#include "frame/calculator.h"

namespace korval::consumption {

// Keypoints the table shows at once, on rows 4 to 10 of its pane: a longer profile is
// shown a page of this many at a time, so each keypoint is read on its own labelled row.
inline constexpr int kKeypointsPerPage = 7;

// What the calculator works on: the profile that the program keeps for the whole run, so
// that it outlives every visit.
struct ConsumptionRun {
  KeypointStore* keypoints = nullptr;
};

// Main-menu item 10. It reads no settings: depths are always metres.
const frame::Calculator<ConsumptionRun>& GasConsumptionCalculator();

}  // namespace korval::consumption
