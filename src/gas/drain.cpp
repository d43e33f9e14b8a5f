#include "gas/drain.h"

#include <algorithm>
#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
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

namespace {

bool EveryAdditionServes(const std::vector<double>& additions, double tolerance) {
  for (double add : additions) {
    if (!(add >= -tolerance)) return false;
  }
  return true;
}

}  // namespace

DrainPlan PlanDrain(const AdditionsAt& additionsAt, double tolerance, double initialAmount,
                    const GasComposition& initialMix, double initialPressureKpa,
                    double temperatureK, GasModel model, double kpaPerUnit) {
  const std::vector<double> asItIs = additionsAt(1.0);
  if (EveryAdditionServes(asItIs, tolerance)) {
    return {FillOutcome::kPlainFill, initialPressureKpa};
  }
  const std::vector<double> fromEmpty = additionsAt(0.0);
  std::vector<KeptLinear> linear;
  for (size_t i = 0; i < asItIs.size(); ++i) {
    linear.push_back({fromEmpty[i], Finite(asItIs[i] - fromEmpty[i])});
  }
  const std::optional<double> kept =
      initialAmount > 0.0 ? LargestKeptShare(linear, tolerance) : std::nullopt;
  if (!kept) return {FillOutcome::kCannotBeMade, initialPressureKpa};
  const double drainedKpa =
      DrainedPressureKpa(*kept, initialAmount, initialMix, temperatureK, model, kpaPerUnit);
  // What the shown pressure keeps, which is what the blender will fill from.
  const double keptAmount =
      drainedKpa > 0.0 ? MixMolarDensity(drainedKpa, temperatureK, initialMix, model) : 0.0;
  if (!EveryAdditionServes(additionsAt(keptAmount / initialAmount), tolerance)) {
    return {FillOutcome::kCannotBeMade, initialPressureKpa};
  }
  return {FillOutcome::kDrainFirst, drainedKpa};
}

}  // namespace korval::gas
