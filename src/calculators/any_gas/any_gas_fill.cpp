#include "calculators/any_gas/any_gas_fill.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "gas/calc_error.h"
#include "gas/drain.h"
#include "gas/mix_pressure.h"

namespace korval::any_gas {
namespace {

using gas::Divide;
using gas::GasComposition;
using gas::Showable;

// Oxygen, helium and nitrogen amounts.
struct Amounts {
  double o2 = 0.0, he = 0.0, n2 = 0.0;
  double Total() const { return (o2 + he) + n2; }
};

Amounts AmountsOf(const GasComposition& mix, double amount) {
  return {mix.fO2 * amount, mix.fHe * amount, mix.fN2 * amount};
}

Amounts Plus(const Amounts& a, const Amounts& b) {
  return {Showable(a.o2 + b.o2), Showable(a.he + b.he), Showable(a.n2 + b.n2)};
}

// A pivot below this means the gases do not span the goal: contents are typed to a tenth
// of a per cent, so every pivot of gases that differ is 1e-9 or more.
constexpr double kSingularPivot = 1e-12;

template <size_t N>
using Matrix = std::array<std::array<double, N>, N>;
template <size_t N>
using Vector = std::array<double, N>;

// a x = b by Gaussian elimination with partial pivoting; nullopt when a is singular.
template <size_t N>
std::optional<Vector<N>> SolveLinear(Matrix<N> a, Vector<N> b) {
  for (size_t col = 0; col < N; ++col) {
    size_t pivot = col;
    for (size_t row = col + 1; row < N; ++row) {
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    }
    if (!(std::fabs(a[pivot][col]) >= kSingularPivot)) return std::nullopt;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (size_t row = col + 1; row < N; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (size_t k = col; k < N; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  Vector<N> x{};
  for (size_t col = N; col-- > 0;) {
    double sum = b[col];
    for (size_t k = col + 1; k < N; ++k) sum -= a[col][k] * x[k];
    x[col] = Showable(sum / a[col][col]);
  }
  return x;
}

// Each source gas's addition, linear in the share of the present gas kept, for the goal
// amount `goalAmount`; nullopt when the gases cannot balance the goal.
std::optional<std::vector<gas::KeptLinear>> Additions(const AnyGasInputs& in,
                                                      const Amounts& present, double goalAmount) {
  const Amounts goal = AmountsOf(in.goal, goalAmount);
  std::vector<gas::KeptLinear> additions;
  if (in.sources.size() == 3) {
    Matrix<3> a;
    for (size_t j = 0; j < 3; ++j) {
      const GasComposition& s = in.sources[j].mix;
      a[0][j] = s.fO2;
      a[1][j] = s.fHe;
      a[2][j] = s.fN2;
    }
    const auto forGoal = SolveLinear<3>(a, {goal.o2, goal.he, goal.n2});
    const auto forPresent = SolveLinear<3>(a, {present.o2, present.he, present.n2});
    if (!forGoal || !forPresent) return std::nullopt;
    for (size_t j = 0; j < 3; ++j) additions.push_back({(*forGoal)[j], -(*forPresent)[j]});
  } else {
    // Two gases: the goal's oxygen and its total amount; helium and nitrogen follow.
    Matrix<2> a;
    for (size_t j = 0; j < 2; ++j) {
      const GasComposition& s = in.sources[j].mix;
      a[0][j] = s.fO2;
      a[1][j] = (s.fO2 + s.fHe) + s.fN2;
    }
    const auto forGoal = SolveLinear<2>(a, {goal.o2, goalAmount});
    const auto forPresent = SolveLinear<2>(a, {present.o2, present.Total()});
    if (!forGoal || !forPresent) return std::nullopt;
    for (size_t j = 0; j < 2; ++j) additions.push_back({(*forGoal)[j], -(*forPresent)[j]});
  }
  return additions;
}

// What the cylinder holds once `keptShare` of `present` is kept and every addition made.
Amounts Filled(const AnyGasInputs& in, const Amounts& present, double keptShare,
               const std::vector<gas::KeptLinear>& additions) {
  Amounts held{present.o2 * keptShare, present.he * keptShare, present.n2 * keptShare};
  for (size_t j = 0; j < additions.size(); ++j) {
    held = Plus(held, AmountsOf(in.sources[j].mix, additions[j].At(keptShare)));
  }
  return held;
}

// The balance of a fill that starts from `startPressureKpa` of the initial mix: what the
// cylinder holds, the goal amount, each gas's addition and the largest share that may be
// kept (none: the goal cannot be made).
struct Balance {
  Amounts present;
  double presentAmount = 0.0;
  double goalAmount = 0.0;
  double tolerance = 0.0;
  std::vector<gas::KeptLinear> additions;
  std::optional<double> keptShare;
};

// Two gases need not give the helium asked for, so their goal amount is that of the mix
// they do give, at the goal pressure: in Real Gas its compressibility is not the asked
// mix's. It is found by a few passes, each taking the mix of the last (in Ideal Gas, and
// when the gases give the helium asked for, the first pass settles it).
constexpr int kMaxGoalAmountPasses = 100;
constexpr double kGoalAmountSettled = 1e-12;

Balance BalanceFrom(const AnyGasInputs& in, double startPressureKpa) {
  const double T = in.useTemperatureK;
  Balance b;
  // An empty cylinder holds nothing; the real-gas density of a pressure of 0 cannot be asked.
  if (startPressureKpa > 0) {
    b.presentAmount = gas::MixMolarDensity(startPressureKpa, T, in.initial, in.model);
  }
  b.present = AmountsOf(in.initial, b.presentAmount);
  b.goalAmount = gas::MixMolarDensity(in.goalPressureKpa, T, in.goal, in.model);
  b.tolerance = gas::NegativeAdditionTolerance(b.goalAmount);
  for (int pass = 1; pass <= kMaxGoalAmountPasses; ++pass) {
    auto additions = Additions(in, b.present, b.goalAmount);
    if (!additions) return b;
    b.additions = std::move(*additions);
    b.keptShare = gas::LargestKeptShare(b.additions, b.tolerance);
    if (in.sources.size() == 3 || !b.keptShare) return b;
    const Amounts held = Filled(in, b.present, *b.keptShare, b.additions);
    const double total = held.Total();
    if (!(total > 0)) return b;  // a goal of no gas: no mix to take the amount of
    const GasComposition mix{Divide(held.o2, total), Divide(held.he, total),
                             Divide(held.n2, total)};
    const double next = gas::MixMolarDensity(in.goalPressureKpa, T, mix, in.model);
    if (std::fabs(next - b.goalAmount) <= kGoalAmountSettled * b.goalAmount) return b;
    b.goalAmount = next;
  }
  throw gas::CalcError(gas::CalcFault::kDidNotSettle);
}

// Every addition non-negative beyond the tolerance, with all of the present gas kept.
bool IsPlainFill(const Balance& b) {
  for (const gas::KeptLinear& add : b.additions) {
    if (add.At(1.0) < -b.tolerance) return false;
  }
  return true;
}

AnyGasFill Steps(const AnyGasInputs& in, const Balance& b, FillOutcome outcome,
                 double startPressureKpa) {
  AnyGasFill fill;
  fill.outcome = outcome;
  fill.drainedPressureKpa = startPressureKpa;
  Amounts held = b.present;
  bool everyCostKnown = true;
  double litres = 0.0;
  double cost = 0.0;
  // The gauge as the first step starts, at the fill temperature: the start itself when the
  // cylinder is filled at the temperature it was read at, else what the gas kept reads warm
  // (or cool), so that every step adds what the gauge shows it add.
  fill.startGaugeKpa = startPressureKpa;
  if (in.fillTemperatureK != in.useTemperatureK && b.present.Total() > 0) {
    fill.startGaugeKpa =
        Showable(gas::SolveMixPressure(b.present.Total(), in.initial, in.fillTemperatureK, in.model)
                     .PressureKpa);
  }
  std::optional<double> readingBefore = fill.startGaugeKpa;
  for (size_t j = 0; j < in.sources.size(); ++j) {
    const SourceGas& source = in.sources[j];
    FillStep step;
    // What lies within the tolerance of 0 is a rounding residue of adding nothing; taken
    // as it is, a residue would be solved for a pressure of no gas, or shown as "-0".
    const double addition = b.additions[j].At(1.0);
    step.addedAmount = addition > b.tolerance ? addition : 0.0;
    held = Plus(held, AmountsOf(source.mix, step.addedAmount));
    step.amount = held.Total();
    if (step.amount > 0) {
      step.contents = {Showable(Divide(held.o2, step.amount)),
                       Showable(Divide(held.he, step.amount)),
                       Showable(Divide(held.n2, step.amount))};
      // A step that adds nothing leaves the gauge where it stood, where that reading is at
      // the fill temperature; solved again it could land a rounding below and show "-0".
      step.pressureKpa = step.addedAmount == 0 && readingBefore
                             ? *readingBefore
                             : Showable(gas::SolveMixPressure(step.amount, step.contents,
                                                              in.fillTemperatureK, in.model)
                                            .PressureKpa);
    } else {
      // Nothing added to an empty cylinder: it holds, as far as it holds anything, the gas
      // that was to be added, at no pressure.
      step.contents = source.mix;
    }
    if (in.waterVolumeCubicMetres) {
      step.freeGasLitres = FreeGasLitres(step.addedAmount, *in.waterVolumeCubicMetres);
      litres += *step.freeGasLitres;
      if (source.pricePerCubicMetre) {
        step.cost = Showable(*step.freeGasLitres / 1000 * *source.pricePerCubicMetre);
        cost += *step.cost;
      } else if (step.addedAmount > 0) {
        everyCostKnown = false;
      }
    }
    readingBefore = step.pressureKpa;
    fill.steps.push_back(step);
  }
  fill.finalContents = fill.steps.back().contents;
  if (in.sources.size() == 2) fill.heliumFromTwoGases = fill.finalContents.fHe;
  if (in.waterVolumeCubicMetres) {
    fill.freeGasLitres = Showable(litres);
    if (everyCostKnown) fill.cost = Showable(cost);
  }
  return fill;
}

AnyGasFill CannotBeMade() { return AnyGasFill{}; }

}  // namespace

AnyGasFill CalculateAnyGasFill(const AnyGasInputs& in) {
  if (in.sources.size() != 2 && in.sources.size() != 3) {
    throw std::invalid_argument("a fill from any gases takes two or three source gases");
  }
  const Balance now = BalanceFrom(in, in.initialPressureKpa);
  if (!now.keptShare) return CannotBeMade();
  if (IsPlainFill(now)) return Steps(in, now, FillOutcome::kPlainFill, in.initialPressureKpa);
  const double drainedKpa = gas::DrainedPressureKpa(*now.keptShare, now.presentAmount, in.initial,
                                                    in.useTemperatureK, in.model, in.kpaPerUnit);
  // The steps from the figure the blender drains to. It keeps a little less than the
  // largest share, which a step that needs the kept gas may not allow: then no whole
  // figure works.
  const Balance drained = BalanceFrom(in, drainedKpa);
  if (!drained.keptShare || !IsPlainFill(drained)) return CannotBeMade();
  return Steps(in, drained, FillOutcome::kDrainFirst, drainedKpa);
}

double FreeGasLitres(double amount, double waterVolumeCubicMetres) {
  const double kmol = amount * waterVolumeCubicMetres;
  return Showable(kmol * gas::GasConstant * kFreeGasTemperatureK / kFreeGasPressureKpa * 1000);
}

double WaterVolumeFromRating(double ratedFreeGasCubicFeet, double ratedPressureKpa,
                             gas::GasModel model) {
  const double freeKmol = ratedFreeGasCubicFeet * kCubicMetresPerCubicFoot * kFreeGasPressureKpa /
                          (gas::GasConstant * kFreeGasTemperatureK);
  const double perCubicMetre =
      gas::MixMolarDensity(ratedPressureKpa, gas::FillTemperature, gas::kAir, model);
  return Showable(Divide(freeKmol, perCubicMetre));
}

}  // namespace korval::any_gas
