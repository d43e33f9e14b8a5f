#include "gas/drain.h"

#include <algorithm>
#include <cmath>

#include "gas/calc_error.h"
#include "gas/mix_pressure.h"

namespace korval::gas {
namespace {

// How far below a whole display unit a pressure may fall and still count as that unit.
constexpr double kWholeUnitSlack = 1e-9;

}  // namespace

std::optional<double> LargestKeptShare(std::span<const KeptLinear> additions, double tolerance) {
  // Each addition bounds k on one side: from below when keeping gas helps the step (a
  // cylinder's own gas that the other steps would otherwise have to bring), from above
  // when the kept gas already holds too much of what the step brings.
  double lowest = 0.0;
  double highest = 1.0;
  for (const KeptLinear& add : additions) {
    Finite(add.atEmpty);
    Finite(add.perKept);
    if (add.perKept == 0.0) {
      if (add.atEmpty < -tolerance) return std::nullopt;
      continue;
    }
    // An addition that hardly changes with k gives a bound far outside 0..1, up to infinity.
    const double bound = (-tolerance - add.atEmpty) / add.perKept;
    if (add.perKept > 0.0) {
      lowest = std::max(lowest, bound);
    } else {
      highest = std::min(highest, bound);
    }
  }
  if (lowest > highest) return std::nullopt;
  return highest;
}

double DrainedPressureKpa(double keptShare, double initialAmount, const GasComposition& initialMix,
                          double temperatureK, GasModel model, double kpaPerUnit) {
  const double kept = Finite(keptShare * initialAmount);
  if (kept <= 0.0) return 0.0;
  const double pressureKpa = SolveMixPressure(kept, initialMix, temperatureK, model).PressureKpa;
  const double units = std::floor(Divide(pressureKpa, kpaPerUnit) + kWholeUnitSlack);
  return units > 0.0 ? units * kpaPerUnit : 0.0;
}

}  // namespace korval::gas
