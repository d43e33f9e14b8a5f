// Letting gas out of a cylinder before a fill, when the goal cannot be reached by adding gas
// alone: too much of a gas already in it, or a goal pressure below the present one.
//
// Draining keeps the cylinder's mix, so keeping a share k (0..1) of its present gas scales
// every amount it holds by k. Every step of a fill is a mole balance of those amounts, so
// each step's addition is linear in k: add(k) = atEmpty + perKept * k. The drain is the
// largest k at which every step adds a non-negative amount.
//
// Units: pressures in kPa, temperatures in K, amounts in kmol per m3 of cylinder.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "gas/bottle.h"
#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::gas {

// One step's addition as a function of the share k of the present gas that is kept.
struct KeptLinear {
  double atEmpty = 0.0;  // the addition when the cylinder is emptied first (k = 0)
  double perKept = 0.0;  // what keeping all of the present gas changes it by
  double At(double keptShare) const { return atEmpty + perKept * keptShare; }
};

// A step counts as adding a negative amount only below minus this share of the goal
// amount: the mole balances of a goal that a gas meets exactly (air's own oxygen from
// oxygen and air) leave rounding residues of about 1e-17, which are a plain fill, while a
// true shortfall of a gauge's smallest reading is some 1e-4 of the goal.
inline constexpr double kNegativeAdditionShare = 1e-9;

// The most a residue may be, kmol/m3: some 2e-5 bar, far below a gauge's smallest reading.
// A goal of absurd pressure would otherwise make its share hide whole bars of gas that the
// cylinder already holds too much of.
inline constexpr double kLargestResidue = 1e-6;

// The tolerance that LargestKeptShare and the fills take for a goal of `goalAmount`.
inline double NegativeAdditionTolerance(double goalAmount) {
  const double share = kNegativeAdditionShare * goalAmount;
  return share < kLargestResidue ? share : kLargestResidue;
}

// The largest k in [0, 1] at which every addition is at least -tolerance: 1 when nothing
// needs draining. nullopt when there is none, that is when even an empty cylinder (or one
// kept to any share) cannot reach the goal with these steps.
// Throws CalcError kOverflow or kInvalidOperation for an addition that is not a finite number.
std::optional<double> LargestKeptShare(std::span<const KeptLinear> additions, double tolerance);

// The pressure to drain to: the one at which `keptShare` of `initialAmount` of `initialMix`
// stands at `temperatureK` in `model` (SolveMixPressure), rounded DOWN to a whole display
// unit of `kpaPerUnit` kPa (100 for bar; 6.9 for psi, at 0.069 bar per psi), so that
// draining to the figure shown never keeps too much. A value within 1e-9 of a unit below a
// whole unit counts as that unit: a share computed to land on one is not taken one lower.
// 0 means the cylinder is emptied (its amount is then 0; the real-gas solve is not asked
// for the pressure of no gas, which it cannot give).
// Throws CalcError as SolveMixPressure does, and for a share or amount that is not finite.
double DrainedPressureKpa(double keptShare, double initialAmount, const GasComposition& initialMix,
                          double temperatureK, GasModel model, double kpaPerUnit);

// How a fill starts, once its goal and gases are known.
enum class FillOutcome {
  kPlainFill,     // every gas is added to the cylinder as it is
  kDrainFirst,    // the cylinder is let down to a pressure first
  kCannotBeMade,  // no start, not even an empty cylinder, reaches the goal with these gases
};

struct DrainPlan {
  FillOutcome outcome = FillOutcome::kPlainFill;
  double startPressureKpa = 0.0;  // the cylinder's own pressure, or the one to drain to
};

// What a fill's steps add, each of them, when `keptShare` of the cylinder's present gas is
// kept: mole balances, so linear in the share.
using AdditionsAt = std::function<std::vector<double>(double keptShare)>;

// The start of a fill whose steps add `additionsAt(k)` from a cylinder holding `initialAmount`
// of `initialMix` at `initialPressureKpa`: as it is when every step adds a non-negative amount
// (within `tolerance`); else drained to DrainedPressureKpa, whose share kept is checked once
// more, since it is rounded down to a whole display unit; else, or when that share no longer
// serves, kCannotBeMade. An empty cylinder (amount 0) is never drained.
// Throws CalcError as DrainedPressureKpa and MixMolarDensity do.
DrainPlan PlanDrain(const AdditionsAt& additionsAt, double tolerance, double initialAmount,
                    const GasComposition& initialMix, double initialPressureKpa,
                    double temperatureK, GasModel model, double kpaPerUnit);

// The fill `plan` leads to: `fill` of the cylinder from where the plan starts (the cylinder
// as typed, or what the drain leaves, an empty cylinder at 0), or `refused` when the goal
// cannot be made. Either way the result keeps `inputs` as typed, for the lines that say what
// the cylinder held, and how it starts. Inputs have an initialPressureKpa and a bottle;
// results their inputs, an outcome and a startPressureKpa.
template <class Inputs, class Result, class Fill>
Result FillAsPlanned(const DrainPlan& plan, const Inputs& inputs, const Fill& fill,
                     Result refused) {
  Result result = refused;
  if (plan.outcome != FillOutcome::kCannotBeMade) {
    Inputs start = inputs;
    start.initialPressureKpa = plan.startPressureKpa;
    if (start.initialPressureKpa == 0.0) start.bottle = Bottle::kEmpty;
    result = fill(start);
  }
  result.inputs = inputs;
  result.outcome = plan.outcome;
  result.startPressureKpa = plan.startPressureKpa;
  return result;
}

}  // namespace korval::gas
