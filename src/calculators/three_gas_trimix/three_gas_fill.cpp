#include "calculators/three_gas_trimix/three_gas_fill.h"

#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/drain.h"
#include "gas/mix_pressure.h"

namespace korval::three_gas {
namespace {

using gas::Divide;
using gas::Showable;

// A step whose total is the sum of what it holds.
StepAmounts Step(StepGas gas, double he, double o2, double n2) {
  return {gas, Showable(he), Showable(o2), Showable(n2), Showable((he + o2) + n2)};
}

// Helium to its goal, then oxygen, then a last gas that brings `ratio` mol of oxygen with
// every mol of nitrogen. The last gas supplies exactly the missing nitrogen; the oxygen
// step adds what is still missing after the last gas's share.
StepPlan HeliumFirst(const FillAmounts& a, double ratio, StepGas lastGas) {
  const StepAmounts helium = Step(StepGas::kHelium, a.nHeG, a.nO2I, a.nN2I);
  const StepAmounts oxygen =
      Step(StepGas::kOxygen, helium.he, (a.nO2I + a.addO2) - ratio * a.addN2, helium.n2);
  const StepAmounts last =
      Step(lastGas, oxygen.he, ratio * a.addN2 + oxygen.o2, oxygen.n2 + a.addN2);
  return {helium, oxygen, last};
}

StepPlan OxygenFirst(const FillAmounts& a, double ratio, StepGas lastGas) {
  const StepAmounts oxygen =
      Step(StepGas::kOxygen, a.nHeI, (a.nO2I + a.addO2) - ratio * a.addN2, a.nN2I);
  const StepAmounts helium = Step(StepGas::kHelium, a.nHeG, oxygen.o2, oxygen.n2);
  const StepAmounts last =
      Step(lastGas, helium.he, ratio * a.addN2 + helium.o2, helium.n2 + a.addN2);
  return {oxygen, helium, last};
}

FillAmounts AmountsOf(const ThreeGasFillInputs& in, gas::GasModel gasModel) {
  const double T = gas::FillTemperature;
  FillAmounts a;
  if (in.bottle == gas::Bottle::kHoldsGas) {
    const gas::GasComposition& f = in.initial;
    a.nI = gas::MixMolarDensity(in.initialPressureKpa, T, f, gasModel);
    a.nHeI = f.fHe * a.nI;
    a.nO2I = f.fO2 * a.nI;
    a.nN2I = f.fN2 * a.nI;
  }
  const gas::GasComposition& g = in.goal;
  a.nG = gas::MixMolarDensity(in.goalPressureKpa, T, g, gasModel);
  a.nHeG = g.fHe * a.nG;
  a.nO2G = g.fO2 * a.nG;
  a.nN2G = g.fN2 * a.nG;
  a.addHe = Showable(a.nHeG - a.nHeI);
  a.addO2 = Showable(a.nO2G - a.nO2I);
  a.addN2 = Showable(a.nN2G - a.nN2I);
  return a;
}

// What a step's gas is made of, for a step that adds it to an empty cylinder in no amount.
gas::GasComposition ContentsOf(StepGas gas, const ThreeGasFillInputs& in) {
  switch (gas) {
    case StepGas::kHelium:
      return {0.0, 1.0, 0.0};
    case StepGas::kHeliox:
      return {in.helioxO2Fraction, 1 - in.helioxO2Fraction, 0.0};
    case StepGas::kOxygen:
      return {1.0, 0.0, 0.0};
    case StepGas::kAir:
      return gas::kAir;
    case StepGas::kNitrox:
      return {in.nitroxO2Fraction, 0.0, 1 - in.nitroxO2Fraction};
  }
  return {};
}

FillStep Solve(const StepAmounts& s, const ThreeGasFillInputs& in, double tolerance,
               gas::GasModel gasModel) {
  FillStep step;
  step.gas = s.gas;
  // An empty cylinder that a step adds nothing to (no helium in the goal, say) still holds
  // nothing, at no pressure: not 0 divided by 0.
  if (std::fabs(s.total) <= tolerance) {
    step.contents = ContentsOf(s.gas, in);
    return step;
  }
  step.contents.fHe = Showable(Divide(s.he, s.total));
  step.contents.fO2 = Showable(Divide(s.o2, s.total));
  step.contents.fN2 = Showable(Divide(s.n2, s.total));
  step.pressureKpa = Showable(
      gas::SolveMixPressure(s.total, step.contents, gas::FillTemperature, gasModel).PressureKpa);
  return step;
}

}  // namespace

StepPlan HeliumOxygenAirPlan(const FillAmounts& amounts, const ThreeGasFillInputs& inputs) {
  if (inputs.order == FillOrder::kOxygenFirst) {
    return OxygenFirst(amounts, gas::AirOxygenRatio, StepGas::kAir);
  }
  return HeliumFirst(amounts, gas::AirOxygenRatio, StepGas::kAir);
}

StepPlan HeliumOxygenNitroxPlan(const FillAmounts& amounts, const ThreeGasFillInputs& inputs) {
  const double fNx = inputs.nitroxO2Fraction;
  const double fN2Nx = 1 - fNx;
  // The nitrox's own oxygen per mol of its nitrogen.
  const double nitroxRatio = Divide(fNx, fN2Nx);
  return HeliumFirst(amounts, nitroxRatio, StepGas::kNitrox);
}

StepPlan HelioxOxygenNitroxPlan(const FillAmounts& a, const ThreeGasFillInputs& inputs) {
  const double fHx = inputs.helioxO2Fraction;
  const double fNx = inputs.nitroxO2Fraction;
  // The heliox brings helium to its goal and its own oxygen with it; the nitrox brings the
  // missing nitrogen and its oxygen; the oxygen step adds what is missing between them.
  const double helioxO2 = Divide(a.addHe * fHx, 1 - fHx);
  const double nitroxO2 = Divide(a.addN2 * fNx, 1 - fNx);
  StepAmounts heliox = Step(StepGas::kHeliox, a.nHeG, helioxO2 + a.nO2I, a.nN2I);
  // The initial amount plus the heliox added: the sum of its amounts, as written.
  heliox.total = Showable(Divide(a.addHe, 1 - fHx) + a.nI);
  const StepAmounts oxygen = Step(StepGas::kOxygen, heliox.he, a.nO2G - nitroxO2, heliox.n2);
  const StepAmounts nitrox =
      Step(StepGas::kNitrox, oxygen.he, nitroxO2 + oxygen.o2, oxygen.n2 + a.addN2);
  return {heliox, oxygen, nitrox};
}

ThreeGasFill CalculateThreeGasFill(const ThreeGasFillInputs& inputs, FillPlanner planner,
                                   double depthMetres, bool atDive, double narcoticOxygenFactor,
                                   gas::GasModel gasModel) {
  const StepPlan plan = planner(AmountsOf(inputs, gasModel), inputs);
  ThreeGasFill result;
  result.inputs = inputs;
  const double tolerance = gas::NegativeAdditionTolerance(AmountsOf(inputs, gasModel).nG);
  for (size_t i = 0; i < plan.size(); ++i) {
    result.steps[i] = Solve(plan[i], inputs, tolerance, gasModel);
  }
  result.startPressureKpa = inputs.initialPressureKpa;
  result.depthMetres = depthMetres;
  result.atDive = atDive;
  result.atDepth = MixAtDepth(depthMetres, narcoticOxygenFactor, result.Final());
  return result;
}

std::vector<double> ThreeGasAdditions(const ThreeGasFillInputs& inputs, FillPlanner planner,
                                      double keptShare, gas::GasModel gasModel) {
  FillAmounts a = AmountsOf(inputs, gasModel);
  a.nI *= keptShare;
  a.nHeI *= keptShare;
  a.nO2I *= keptShare;
  a.nN2I *= keptShare;
  a.addHe = Showable(a.nHeG - a.nHeI);
  a.addO2 = Showable(a.nO2G - a.nO2I);
  a.addN2 = Showable(a.nN2G - a.nN2I);
  const StepPlan plan = planner(a, inputs);
  // Each step adds one gas: its amount is what the step's total adds to the one before.
  std::vector<double> additions;
  double before = a.nI;
  for (const StepAmounts& step : plan) {
    additions.push_back(Showable(step.total - before));
    before = step.total;
  }
  return additions;
}

ThreeGasFill PlanThreeGasFill(const ThreeGasFillInputs& inputs, FillPlanner planner,
                              double depthMetres, bool atDive, double narcoticOxygenFactor,
                              gas::GasModel gasModel, double kpaPerUnit) {
  const FillAmounts amounts = AmountsOf(inputs, gasModel);
  const gas::DrainPlan plan =
      gas::PlanDrain([&](double k) { return ThreeGasAdditions(inputs, planner, k, gasModel); },
                     gas::NegativeAdditionTolerance(amounts.nG), amounts.nI, inputs.initial,
                     inputs.initialPressureKpa, gas::FillTemperature, gasModel, kpaPerUnit);
  ThreeGasFill refused;
  refused.depthMetres = depthMetres;
  refused.atDive = atDive;
  return gas::FillAsPlanned(
      plan, inputs,
      [&](const ThreeGasFillInputs& start) {
        return CalculateThreeGasFill(start, planner, depthMetres, atDive, narcoticOxygenFactor,
                                     gasModel);
      },
      refused);
}

}  // namespace korval::three_gas
