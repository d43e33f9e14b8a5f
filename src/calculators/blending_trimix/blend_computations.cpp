#include "calculators/blending_trimix/blend_computations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/drain.h"
#include "gas/mix_pressure.h"

namespace korval::blending {
namespace {

using gas::AirNitrogenFraction;
using gas::AirOxygenFraction;
using gas::CalcError;
using gas::CalcFault;
using gas::Divide;
using gas::Finite;

// The ideal-gas amount at the goal pressure: where every pass over the goal amount starts.
double IdealGasAmount(double pressureKpa) {
  return Divide(pressureKpa, gas::GasConstant * gas::FillTemperature);
}

bool Settled(double previousAmount, double amount) {
  return std::fabs(previousAmount - amount) < kGoalAmountTolerance;
}

void CountPass(int& passes) {
  if (++passes > kMaxGoalAmountPasses) throw CalcError(CalcFault::kDidNotSettle);
}

// Which final fraction a possible-blend pass holds at its target instead of taking it from
// the amounts.
enum class HeldFraction { kNone, kOxygen, kHelium };

// Passes of a possible blend over the goal amount, from the ideal-gas amount at the goal
// pressure.
struct PossiblePasses {
  explicit PossiblePasses(const PossibleBlendInputs& inputs)
      : in(inputs), goalAmount(IdealGasAmount(inputs.goalPressureKpa)) {}

  const PossibleBlendInputs& in;
  double goalAmount;
  double addedAmount = 0.0;
  Additions added;
  GasComposition finalMix;
  int passes = 0;

  template <typename AdditionsOf>
  void Run(AdditionsOf additionsOf, HeldFraction held, double target) {
    const InitialContents& i = in.initial;
    int loopPasses = 0;
    for (;;) {
      CountPass(loopPasses);
      ++passes;
      addedAmount = Finite(goalAmount - i.amount);
      added = additionsOf(PassInputs{i, in.gases, goalAmount, addedAmount});
      const double helium = Finite(i.helium + added.helium);
      const double oxygen = Finite(i.oxygen + added.oxygen);
      const double nitrogen = Finite(i.nitrogen + added.nitrogen);
      finalMix.fHe = held == HeldFraction::kHelium ? target : Divide(helium, goalAmount);
      finalMix.fO2 = held == HeldFraction::kOxygen ? target : Divide(oxygen, goalAmount);
      finalMix.fN2 = Divide(nitrogen, goalAmount);
      const double previousAmount = goalAmount;
      goalAmount = AmountAtPressure(in.goalPressureKpa, finalMix, in.gasModel);
      if (Settled(previousAmount, goalAmount)) return;
    }
  }
};

// Every figure a result shows is at most multiplied by 100 (a percentage) or divided by a
// unit factor; a result too large for that is refused rather than shown as garbage.
void RequireShowable(std::initializer_list<double> shown) {
  for (double value : shown) gas::Showable(value);
}

void RequireShowable(const GasComposition& mix) { RequireShowable({mix.fO2, mix.fHe, mix.fN2}); }

void RequireShowable(const MixAtDepthValues& v) {
  RequireShowable({v.pO2Bar, v.pHeBar, v.pN2Bar, v.nadMetres});
}

void RequireShowable(const SourceGases& g) {
  RequireShowable({g.helioxOxygen, g.helioxHelium, g.nitroxOxygen});
}

}  // namespace

double TargetNarcoticFraction(const DiveParticulars& dive, double narcoticOxygenFactor) {
  const double D = dive.depthMetres;
  const double N = dive.narcoticDepthMetres;
  const double k = narcoticOxygenFactor;
  return Finite(Divide(N + 10, D + 10) * (AirOxygenFraction * k + AirNitrogenFraction));
}

SourceGases WithTypedHeliox(SourceGases gases, double typedPercent, HelioxReading reading) {
  switch (reading) {
    case HelioxReading::kNone:
      break;
    case HelioxReading::kHeliumOneMinusOxygen:
      gases.helioxOxygen = typedPercent / 100;
      gases.helioxHelium = 1 - gases.helioxOxygen;
      break;
    case HelioxReading::kHeliumFromPercent:
      gases.helioxHelium = (100 - typedPercent) / 100;
      gases.helioxOxygen = typedPercent / 100;
      break;
  }
  return gases;
}

SourceGases WithTypedNitrox(SourceGases gases, double typedPercent) {
  gases.nitroxOxygen = typedPercent / 100;
  gases.nitroxNitrogen = 1 - gases.nitroxOxygen;
  return gases;
}

double AmountAtPressure(double pressureKpa, const GasComposition& mix, gas::GasModel gasModel) {
  return gas::MixMolarDensity(pressureKpa, gas::FillTemperature, mix, gasModel);
}

InitialContents InitialContentsAt(double pressureKpa, const GasComposition& mix,
                                  gas::GasModel gasModel) {
  InitialContents c;
  c.pressureKpa = pressureKpa;
  c.mix = mix;
  c.amount = AmountAtPressure(pressureKpa, mix, gasModel);
  c.helium = Finite(mix.fHe * c.amount);
  c.oxygen = Finite(mix.fO2 * c.amount);
  c.nitrogen = Finite(mix.fN2 * c.amount);
  return c;
}

IdealBlend ComputeIdealBlend(const DiveParticulars& dive, double narcoticOxygenFactor,
                             const SourceGases& available, const BlendFormulas& formulas) {
  IdealBlend ideal;
  ideal.blend = gas::IdealMix(dive, narcoticOxygenFactor);
  const IdealShares shares = formulas.idealShares(ideal.blend.mix, available);
  ideal.helioxShare = shares.helioxShare;
  ideal.nitroxShare = shares.nitroxShare;
  ideal.gases = shares.gases;
  RequireShowable(ideal.blend.mix);
  RequireShowable(ideal.blend.atDepth);
  RequireShowable({ideal.helioxShare, ideal.nitroxShare});
  RequireShowable(ideal.gases);
  return ideal;
}

AlternativeBlend ComputeAlternativeBlend(const DiveParticulars& dive, double narcoticOxygenFactor,
                                         const IdealBlend& ideal, const SourceGases& gases,
                                         const BlendFormulas& formulas) {
  const AlternativeBlend a = formulas.alternativeBlend(dive, narcoticOxygenFactor, ideal, gases);
  RequireShowable(a.blend.mix);
  RequireShowable(a.blend.atDepth);
  RequireShowable({a.helioxShare, a.nitroxShare});
  RequireShowable(a.gases);
  return a;
}

BlendFillResult CalculateBlendFill(const BlendFillInputs& in) {
  BlendFillResult r;
  r.initial = in.initial;
  r.gases = in.gases;
  r.goalPressureKpa = in.goalPressureKpa;
  const InitialContents& i = in.initial;
  const double h = in.gases.helioxOxygen;
  const double x = in.gases.nitroxOxygen;
  const double xN2 = in.gases.nitroxNitrogen;

  r.finalMix.fHe = in.goalHelium;
  double goalAmount = IdealGasAmount(in.goalPressureKpa);
  for (;;) {
    CountPass(r.passes);
    r.finalHelium = Finite(goalAmount * r.finalMix.fHe);
    const double heliumToAdd = Finite(r.finalHelium - i.helium);

    // The heliox brings its oxygen along with the helium the goal needs.
    r.intermediateAmount = Finite(Divide(heliumToAdd, 1 - h) + i.amount);
    r.intermediateHelium = r.finalHelium;
    r.intermediateOxygen = Finite(Divide(heliumToAdd * h, 1 - h) + i.oxygen);
    r.intermediateNitrogen = i.nitrogen;
    if (std::fabs(r.intermediateAmount) <= gas::NegativeAdditionTolerance(goalAmount)) {
      // An empty cylinder that the heliox adds nothing to (a goal without helium) still
      // holds nothing, at no pressure; its contents are the heliox it would hold.
      r.intermediate = {h, 1 - h, 0.0};
      r.intermediatePressureKpa = 0.0;
    } else {
      r.intermediate.fHe = Divide(r.intermediateHelium, r.intermediateAmount);
      r.intermediate.fO2 = Divide(r.intermediateOxygen, r.intermediateAmount);
      r.intermediate.fN2 = Divide(r.intermediateNitrogen, r.intermediateAmount);
      r.intermediatePressureKpa = gas::SolveMixPressure(r.intermediateAmount, r.intermediate,
                                                        gas::FillTemperature, in.gasModel)
                                      .PressureKpa;
    }

    // The nitrox fills the rest of the goal amount.
    const double nitroxAdded = Finite(goalAmount - r.intermediateAmount);
    r.finalOxygen = Finite(r.intermediateOxygen + nitroxAdded * x);
    r.finalNitrogen = Finite(r.intermediateNitrogen + nitroxAdded * xN2);
    r.finalMix.fHe = Divide(r.finalHelium, goalAmount);
    r.finalMix.fO2 = Divide(r.finalOxygen, goalAmount);
    r.finalMix.fN2 = Divide(r.finalNitrogen, goalAmount);

    const double previousAmount = goalAmount;
    goalAmount = AmountAtPressure(in.goalPressureKpa, r.finalMix, in.gasModel);
    if (Settled(previousAmount, goalAmount)) break;
  }
  r.goalAmount = goalAmount;
  r.typedPressureKpa = i.pressureKpa;

  r.helioxAddedKpa = Finite(r.intermediatePressureKpa - i.pressureKpa);
  r.nitroxAddedKpa = Finite(r.goalPressureKpa - r.intermediatePressureKpa);
  r.initialShare = Divide(i.amount, r.goalAmount);
  r.helioxShare = Divide(r.intermediateAmount - i.amount, r.goalAmount);
  r.nitroxShare = Divide(r.goalAmount - r.intermediateAmount, r.goalAmount);
  r.atDepth = gas::MixAtDepth(in.depthMetres, in.narcoticOxygenFactor, r.finalMix);
  RequireShowable(r.initial.mix);
  RequireShowable(r.intermediate);
  RequireShowable(r.finalMix);
  RequireShowable(r.atDepth);
  RequireShowable(r.gases);
  RequireShowable({r.initial.pressureKpa, r.intermediatePressureKpa, r.goalPressureKpa,
                   r.helioxAddedKpa, r.nitroxAddedKpa, r.initialShare, r.helioxShare,
                   r.nitroxShare});
  return r;
}

namespace {

// What the heliox and the nitrox of `fill` add, kmol/m3.
std::vector<double> AdditionsOf(const BlendFillResult& fill) {
  return {fill.intermediateAmount - fill.initial.amount, fill.goalAmount - fill.intermediateAmount};
}

bool EveryAdditionServes(const BlendFillResult& fill) {
  const double tolerance = gas::NegativeAdditionTolerance(fill.goalAmount);
  for (double add : AdditionsOf(fill)) {
    if (!(add >= -tolerance)) return false;
  }
  return true;
}

// How often the drain is worked out again: the goal amount moves a little with the start,
// since the final oxygen does, and the whole-unit drain almost always covers that at once.
constexpr int kDrainRounds = 8;

}  // namespace

BlendFillResult PlanBlendFill(const BlendFillInputs& in, double kpaPerUnit) {
  BlendFillResult fill = CalculateBlendFill(in);
  const InitialContents& typed = in.initial;
  BlendFillInputs start = in;
  for (int round = 0; round < kDrainRounds; ++round) {
    if (EveryAdditionServes(fill)) {
      fill.outcome = round == 0 ? gas::FillOutcome::kPlainFill : gas::FillOutcome::kDrainFirst;
      fill.typedPressureKpa = typed.pressureKpa;
      return fill;
    }
    // The heliox brings the goal's helium less what is kept, the nitrox the rest of the goal
    // amount: both linear in the share kept, at this fill's goal amount.
    const double goalAmount = fill.goalAmount;
    const double h = in.gases.helioxOxygen;
    const auto additionsAt = [&](double k) -> std::vector<double> {
      const double heliox = Divide(goalAmount * in.goalHelium - k * typed.helium, 1 - h);
      return {heliox, goalAmount - (heliox + k * typed.amount)};
    };
    gas::DrainPlan plan =
        gas::PlanDrain(additionsAt, gas::NegativeAdditionTolerance(goalAmount), typed.amount,
                       typed.mix, typed.pressureKpa, gas::FillTemperature, in.gasModel, kpaPerUnit);
    if (plan.outcome == gas::FillOutcome::kCannotBeMade) break;
    // Each round lets down to less than the one before, a whole unit at least.
    if (plan.startPressureKpa >= start.initial.pressureKpa) {
      plan.startPressureKpa = std::max(0.0, start.initial.pressureKpa - kpaPerUnit);
    }
    start.initial = plan.startPressureKpa > 0.0
                        ? InitialContentsAt(plan.startPressureKpa, typed.mix, in.gasModel)
                        : InitialContents{0.0, typed.mix, 0.0, 0.0, 0.0, 0.0};
    fill = CalculateBlendFill(start);
  }
  BlendFillResult refused;
  refused.outcome = gas::FillOutcome::kCannotBeMade;
  refused.initial = typed;
  refused.typedPressureKpa = typed.pressureKpa;
  refused.gases = in.gases;
  refused.goalPressureKpa = in.goalPressureKpa;
  refused.finalMix.fHe = in.goalHelium;
  return refused;
}

PossibleBlend FindPossibleBlend(const PossibleBlendInputs& in, const BlendFormulas& formulas) {
  PossiblePasses p(in);

  PossibleBlend out;
  switch (in.goal) {
    case PossibleGoal::kDive: {
      const double k = in.narcoticOxygenFactor;
      p.Run([&](const PassInputs& pass) { return formulas.narcoticPass(pass, in.dive, k); },
            HeldFraction::kNone, 0.0);
      out.atDepth = gas::MixAtDepth(in.dive.depthMetres, k, p.finalMix);
      // The narcotic depth alone would give more oxygen than the dive allows: hold the
      // ideal blend's oxygen content instead and let the narcotic depth come out of it.
      if (out.atDepth.pO2Bar > in.ideal.blend.atDepth.pO2Bar) {
        const double idealOxygen = in.ideal.blend.mix.fO2;
        p.Run([&](const PassInputs& pass) { return formulas.oxygenPass(pass, idealOxygen); },
              HeldFraction::kNone, 0.0);
        out.atDepth = gas::MixAtDepth(in.dive.depthMetres, k, p.finalMix);
        out.oxygenLimited = true;
      }
      out.hasAtDepth = true;
      break;
    }
    case PossibleGoal::kTargetOxygen:
      p.Run([&](const PassInputs& pass) { return formulas.oxygenPass(pass, in.target); },
            HeldFraction::kOxygen, in.target);
      break;
    case PossibleGoal::kTargetHelium:
      p.Run([&](const PassInputs& pass) { return formulas.heliumPass(pass, in.target); },
            HeldFraction::kHelium, in.target);
      break;
  }

  out.goalPressureKpa = in.goalPressureKpa;
  out.finalMix = p.finalMix;
  out.initial = in.initial;
  out.gases = in.gases;
  out.passes = p.passes;
  out.initialShare = Divide(in.initial.amount, p.goalAmount);
  const AddedShares shares = formulas.possibleShares(p.added, p.addedAmount, p.goalAmount);
  out.helioxShare = shares.helioxShare;
  out.nitroxShare = shares.nitroxShare;
  RequireShowable(out.finalMix);
  RequireShowable(out.atDepth);
  RequireShowable(out.initial.mix);
  RequireShowable(out.gases);
  RequireShowable({out.initial.pressureKpa, out.goalPressureKpa, out.initialShare, out.helioxShare,
                   out.nitroxShare});
  return out;
}

}  // namespace korval::blending
