/*
 * Works out nitrox blends at depth and the oxygen-then-air fill of a cylinder. Pressures are
 * turned into amounts of gas, oxygen and nitrogen are balanced as amounts, and the sums are turned
 * back into pressures, because amounts add up where real-gas pressures do not. PlanNitroxFill is
 * the entry for a fill to be carried out: it lets the drain planner try kept shares through
 * NitroxAdditions, then has NitroxFill compute the stages from the chosen start.
 */
#include "calculators/nitrox/nitrox_fill.h"

#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/drain.h"
#include "gas/mix_pressure.h"

namespace korval::nitrox {
namespace {

using gas::Divide;
using gas::Showable;

// Amount of a nitrox in the cylinder at `pressureKpa`, its compressibility weighted by its
// oxygen and nitrogen.
double NitroxAmount(double pressureKpa, double fO2, double fN2, gas::GasModel gasModel) {
  return gas::MixMolarDensity(pressureKpa, gas::FillTemperature, {fO2, 0.0, fN2}, gasModel);
}

// The reverse of NitroxAmount. It has to be solved for, since the compressibility depends on the
// pressure being sought.
double NitroxPressureKpa(double amount, double fO2, double fN2, gas::GasModel gasModel) {
  return gas::SolveMixPressure(amount, {fO2, 0.0, fN2}, gas::FillTemperature, gasModel).PressureKpa;
}

}  // namespace

double EquivalentAirDepth(double depthMetres, double fN2) {
  // Adding 10 m turns the depth into absolute pressure in metres of water, and subtracting it
  // turns the result back. If air is 0.79 nitrogen, 0.68 nitrogen at 30 m gives 40 * 0.68 / 0.79 -
  // 10, about 24.4 m. With no nitrogen the result is -10.
  return Showable((depthMetres + 10) * fN2 / gas::AirNitrogenFraction - 10);
}

NitroxAtDepth NitroxAt(double depthMetres, double fO2) {
  const double ambientBar = depthMetres / 10 + 1;
  NitroxAtDepth n;
  n.fO2 = fO2;
  n.fN2 = 1 - fO2;
  n.ppN2Bar = Showable(ambientBar * n.fN2);
  n.ppO2Bar = Showable(ambientBar * n.fO2);
  n.eadMetres = EquivalentAirDepth(depthMetres, n.fN2);
  return n;
}

NitroxAtDepth IdealNitrox(const NitroxDive& dive) {
  const double ambientBar = dive.depthMetres / 10 + 1;
  // Ambient pressure at 30 m is 4 bar, so a max pO2 of 1.4 bar gives 0.35 oxygen.
  return NitroxAt(dive.depthMetres, Showable(Divide(dive.maxPO2Bar, ambientBar)));
}

double InitialNitroxAmount(const NitroxFillInputs& inputs, gas::GasModel gasModel) {
  // An empty cylinder is answered before its pressure of 0 can reach the real-gas model, which
  // throws for it.
  if (inputs.bottle != gas::Bottle::kHoldsGas) return 0.0;
  return NitroxAmount(inputs.initialPressureKpa, inputs.initialO2Fraction, inputs.initialN2Fraction,
                      gasModel);
}

NitroxFillResult NitroxFill(const NitroxFillInputs& inputs, double depthMetres,
                            gas::GasModel gasModel) {
  double nO2Initial = 0.0;
  double nN2Initial = 0.0;
  if (inputs.bottle == gas::Bottle::kHoldsGas) {
    const double nInitial = InitialNitroxAmount(inputs, gasModel);
    nO2Initial = inputs.initialO2Fraction * nInitial;
    nN2Initial = inputs.initialN2Fraction * nInitial;
  }
  const double nGoal =
      NitroxAmount(inputs.goalPressureKpa, inputs.goalO2Fraction, inputs.goalN2Fraction, gasModel);
  const double nO2Goal = inputs.goalO2Fraction * nGoal;
  const double nN2Goal = inputs.goalN2Fraction * nGoal;
  const double addO2 = nO2Goal - nO2Initial;
  const double addN2 = nN2Goal - nN2Initial;

  // Oxygen stage: all the oxygen still missing once the air has brought its share.
  const double nO2Stage1 = Showable(nO2Initial + addO2 - gas::AirOxygenRatio * addN2);
  const double nN2Stage1 = nN2Initial;
  const double nStage1 = nO2Stage1 + nN2Stage1;
  double xO2Stage1 = 1.0;
  double xN2Stage1 = 0.0;
  double pStage1 = 0.0;
  // An empty cylinder that the oxygen stage adds nothing to (a goal of air's own oxygen)
  // still holds nothing, at no pressure; its contents are the oxygen it would hold.
  if (!(std::fabs(nStage1) <= gas::NegativeAdditionTolerance(nGoal))) {
    xO2Stage1 = Showable(Divide(nO2Stage1, nStage1));
    xN2Stage1 = Showable(Divide(nN2Stage1, nStage1));
    pStage1 = Showable(NitroxPressureKpa(nStage1, xO2Stage1, xN2Stage1, gasModel));
  }

  // Air stage: exactly the missing nitrogen, with the oxygen air carries along.
  const double nO2Stage2 = Showable(gas::AirOxygenRatio * addN2 + nO2Stage1);
  const double nN2Stage2 = Showable(nN2Stage1 + addN2);
  const double nStage2 = nO2Stage2 + nN2Stage2;
  const double xO2Stage2 = Showable(Divide(nO2Stage2, nStage2));
  const double xN2Stage2 = Showable(Divide(nN2Stage2, nStage2));
  const double pStage2 = Showable(NitroxPressureKpa(nStage2, xO2Stage2, xN2Stage2, gasModel));

  NitroxFillResult result;
  result.inputs = inputs;
  // The pressure of the cylinder handed in, which for a planned drain is the drained one.
  result.startPressureKpa = inputs.initialPressureKpa;
  result.oxygenStagePressureKpa = pStage1;
  result.oxygenStageO2Fraction = xO2Stage1;
  result.airStagePressureKpa = pStage2;
  result.depthMetres = depthMetres;
  const double ambientBar = depthMetres / 10 + 1;
  result.mixed.fO2 = xO2Stage2;
  result.mixed.fN2 = xN2Stage2;
  result.mixed.eadMetres = EquivalentAirDepth(depthMetres, xN2Stage2);
  result.mixed.ppO2Bar = Showable(ambientBar * xO2Stage2);
  result.mixed.ppN2Bar = Showable(ambientBar * xN2Stage2);
  return result;
}

std::vector<double> NitroxAdditions(const NitroxFillInputs& inputs, double keptShare,
                                    gas::GasModel gasModel) {
  // Draining takes gas away without changing its contents, so one share scales oxygen and nitrogen
  // alike: 1 keeps everything, 0 leaves the cylinder empty.
  const double nKept = keptShare * InitialNitroxAmount(inputs, gasModel);
  const double nGoal =
      NitroxAmount(inputs.goalPressureKpa, inputs.goalO2Fraction, inputs.goalN2Fraction, gasModel);
  const double addO2 = inputs.goalO2Fraction * nGoal - inputs.initialO2Fraction * nKept;
  const double addN2 = inputs.goalN2Fraction * nGoal - inputs.initialN2Fraction * nKept;
  // A negative entry means that stage would have to remove gas. With the same air, a goal of 0.18
  // oxygen from an empty cylinder gives 0.18 - 0.218, about -0.038 per unit.
  return {Showable(addO2 - gas::AirOxygenRatio * addN2), Showable(addN2)};
}

NitroxFillResult PlanNitroxFill(const NitroxFillInputs& inputs, double depthMetres,
                                gas::GasModel gasModel, double kpaPerUnit) {
  const double nGoal =
      NitroxAmount(inputs.goalPressureKpa, inputs.goalO2Fraction, inputs.goalN2Fraction, gasModel);
  // NitroxFill treats a first stage as empty by this same tolerance of the goal amount, so the two
  // should be changed together.
  const gas::DrainPlan plan =
      gas::PlanDrain([&](double k) { return NitroxAdditions(inputs, k, gasModel); },
                     gas::NegativeAdditionTolerance(nGoal), InitialNitroxAmount(inputs, gasModel),
                     {inputs.initialO2Fraction, 0.0, inputs.initialN2Fraction},
                     inputs.initialPressureKpa, gas::FillTemperature, gasModel, kpaPerUnit);
  // The result for a goal that cannot be made: it carries the depth, and its stage figures stay 0.
  NitroxFillResult refused;
  refused.depthMetres = depthMetres;
  return gas::FillAsPlanned(
      plan, inputs,
      [&](const NitroxFillInputs& start) { return NitroxFill(start, depthMetres, gasModel); },
      refused);
}

}  // namespace korval::nitrox
