/*
 * Computes the heliair that suits a dive, and the helium and air stages that fill a cylinder with
 * a chosen heliair. The two calculations are independent. For a fill, PlanHeliairFill first has
 * the drain planned from HeliairAdditions, which tells what must be added for a given share of the
 * old gas kept, and then passes HeliairFill on to compute the stages. Pressures are turned into
 * amounts, balanced gas by gas, and turned back into pressures with the same gas model and fill
 * temperature.
 */
#include "calculators/heliair/heliair_fill.h"

#include <cmath>

#include "base/rounding.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/drain.h"
#include "gas/mix_pressure.h"

namespace korval::heliair {
namespace {

using gas::AirNitrogenFraction;
using gas::AirOxygenFraction;
using gas::Divide;
using gas::Showable;

// The amount is a molar density, so the size of the cylinder drops out. Amounts of different gases
// can be added and subtracted because they share one volume and one temperature.
double HeliairAmount(double pressureKpa, const gas::GasComposition& x, gas::GasModel gasModel) {
  return gas::MixMolarDensity(pressureKpa, gas::FillTemperature, x, gasModel);
}

double HeliairPressureKpa(double amount, const gas::GasComposition& x, gas::GasModel gasModel) {
  return gas::SolveMixPressure(amount, x, gas::FillTemperature, gasModel).PressureKpa;
}

}  // namespace

// Rounds a fraction to three decimals: 0.2333 becomes 233.3, then 233, then 0.233.
double Round3(double x) { return base::RoundDecimal(x * 1000, 0) / 1000; }

// Percent with one decimal: 0.2347 becomes 234.7, then 235, then 23.5.
double SharePercent(double share) { return base::RoundDecimal(share * 1000, 0) / 10; }

// Tries the richest oxygen the maximum pO2 allows, and falls back on the narcotic depth if that
// mix is too narcotic. For 70 m and 1.4 bar the ambient pressure is 8 bar and the oxygen 1.4 / 8 =
// 0.175, which takes a helium share of 0.034 / 0.209, about 0.163.
PossibleHeliair ComputePossibleHeliair(const gas::DiveParticulars& dive,
                                       double narcoticOxygenFactor) {
  const double D = dive.depthMetres;
  const double k = narcoticOxygenFactor;
  const double ambientBar = D / 10 + 1;
  // Oxygen counts with weight k beside nitrogen: with k = 0 only nitrogen is narcotic, with k = 1
  // both count in full.
  const double airNarcotic = AirOxygenFraction * k + AirNitrogenFraction;
  PossibleHeliair h;
  // The typed max pO2 is what is shown, not the pO2 of the rounded oxygen.
  h.atDepth.pO2Bar = dive.maxPO2Bar;
  h.mix.fO2 = Round3(Divide(dive.maxPO2Bar, ambientBar));
  // Helium has no oxygen and air 0.209: the share of helium that thins air to fO2.
  h.heliumShare = Showable((h.mix.fO2 - AirOxygenFraction) / (0 - AirOxygenFraction));
  h.airShare = 1 - h.heliumShare;
  h.mix.fN2 = Round3(h.airShare * AirNitrogenFraction);
  h.atDepth.pN2Bar = Showable(ambientBar * h.mix.fN2);
  // D + 10 is the ambient pressure in metres of water. Scaled by how narcotic the mix is compared
  // with air, less the 10 m of the surface, it gives the depth at which air is equally narcotic;
  // air itself would give back D.
  h.atDepth.nadMetres = Showable(((D + 10) * (h.mix.fO2 * k + h.mix.fN2)) / airNarcotic - 10);
  // The 1 is the helium content of pure helium, as the 0 further down is its oxygen content. The
  // three fractions are rounded one by one, so their sum may miss 1 by a thousandth or so.
  h.mix.fHe = Round3(h.heliumShare * 1);
  h.atDepth.pHeBar = Showable(ambientBar * h.mix.fHe);
  if (h.atDepth.nadMetres > dive.narcoticDepthMetres) {
    // Too narcotic: the nitrogen (with k = 1, and the oxygen air brings along) of air at the
    // narcotic depth, scaled to the dive depth.
    h.atDepth.nadMetres = dive.narcoticDepthMetres;
    // Uses the narcotic depth set just above. For 70 m and a narcotic depth of 30 m the factor is
    // 40 / 80, so the mix is about half air and half helium, whatever k is.
    h.mix.fN2 = Round3(Divide(h.atDepth.nadMetres + 10, D + 10) * airNarcotic /
                       (gas::AirOxygenRatio * k + 1));
    h.atDepth.pN2Bar = Showable(ambientBar * h.mix.fN2);
    // Here the shares follow from the rounded nitrogen, the reverse of the first attempt, where
    // nitrogen followed from the air share.
    h.airShare = h.mix.fN2 / AirNitrogenFraction;
    h.heliumShare = 1 - h.airShare;
    h.mix.fO2 = Round3(h.heliumShare * 0 + h.airShare * AirOxygenFraction);
    // Less air also brings less oxygen, so the typed maximum no longer holds as the pO2 shown: in
    // the example it drops to about 0.84 bar.
    h.atDepth.pO2Bar = Showable(ambientBar * h.mix.fO2);
    h.mix.fHe = Round3(h.heliumShare * 1);
    h.atDepth.pHeBar = Showable(ambientBar * h.mix.fHe);
  }
  return h;
}

gas::GasComposition HeliairFromOxygen(double fO2) {
  gas::GasComposition x;
  x.fO2 = fO2;
  // Nitrogen follows oxygen in the proportion of air and helium is the rest. The oxygen must lie
  // between 0 and that of air, or the helium falls outside 0 to 1.
  x.fN2 = x.fO2 * AirNitrogenFraction / AirOxygenFraction;
  x.fHe = 1 - x.fO2 - x.fN2;
  return x;
}

gas::GasComposition HeliairFromHelium(double fHe) {
  gas::GasComposition x;
  x.fHe = fHe;
  // What is not helium is air: 0.4 helium leaves 0.6 air, with 0.6 x 0.209 = 0.1254 oxygen.
  x.fO2 = (1 - x.fHe) * AirOxygenFraction;
  x.fN2 = (1 - x.fHe) * AirNitrogenFraction;
  return x;
}

double InitialHeliairAmount(const HeliairFillInputs& inputs, gas::GasModel gasModel) {
  // For any other state of the bottle the initial pressure and mix are not read.
  if (inputs.bottle != gas::Bottle::kHoldsGas) return 0.0;
  return HeliairAmount(inputs.initialPressureKpa, inputs.initial, gasModel);
}

// Nitrogen decides the air stage, because air is its only source; the oxygen is not solved for but
// comes with it. The function expects inputs whose additions are not negative, which is why
// PlanHeliairFill plans the drain first.
HeliairFillResult HeliairFill(const HeliairFillInputs& inputs, double depthMetres,
                              double narcoticOxygenFactor, gas::GasModel gasModel) {
  double nO2Initial = 0.0;
  double nN2Initial = 0.0;
  if (inputs.bottle == gas::Bottle::kHoldsGas) {
    const double nInitial = InitialHeliairAmount(inputs, gasModel);
    nO2Initial = inputs.initial.fO2 * nInitial;
    nN2Initial = inputs.initial.fN2 * nInitial;
  }
  const double nGoal = HeliairAmount(inputs.goalPressureKpa, inputs.goal, gasModel);
  const double nHeGoal = inputs.goal.fHe * nGoal;
  const double nN2Goal = inputs.goal.fN2 * nGoal;
  const double addN2 = nN2Goal - nN2Initial;

  // Helium stage: all the goal's helium; what the cylinder held stays.
  const double nHe1 = nHeGoal;
  const double nO21 = nO2Initial;
  const double nN21 = nN2Initial;
  const double n1 = Showable(nHe1 + nO21 + nN21);
  // The order is oxygen, helium, nitrogen: pure helium.
  gas::GasComposition x1{0.0, 1.0, 0.0};
  double p1 = 0.0;
  // An empty cylinder that the helium stage adds nothing to (a goal without helium) still
  // holds nothing, at no pressure; its contents are the helium it would hold.
  if (!(std::fabs(n1) <= gas::NegativeAdditionTolerance(nGoal))) {
    // The negated comparison also sends a NaN amount here instead of letting it pass for an empty
    // cylinder.
    x1 = {Divide(nO21, n1), Divide(nHe1, n1), Divide(nN21, n1)};
    p1 = HeliairPressureKpa(n1, x1, gasModel);
  }

  // Air stage: exactly the missing nitrogen, with the oxygen air carries along.
  const double nHe2 = nHe1;
  // For 100 parts of a goal with 40 % helium in an empty cylinder, the nitrogen of 60 parts of air
  // is added, and the ratio brings in their oxygen, 60 x 0.209 = 12.54.
  const double nO22 = Showable(gas::AirOxygenRatio * addN2 + nO21);
  const double nN22 = Showable(nN21 + addN2);
  const double n2 = Showable((n1 + addN2) + gas::AirOxygenRatio * addN2);
  const gas::GasComposition x2{Divide(nO22, n2), Divide(nHe2, n2), Divide(nN22, n2)};
  // Solved from the amounts actually present, not copied from the goal pressure.
  const double p2 = HeliairPressureKpa(n2, x2, gasModel);

  HeliairFillResult result;
  result.inputs = inputs;
  result.startPressureKpa = inputs.initialPressureKpa;
  result.heliumStagePressureKpa = p1;
  result.heliumStageO2Fraction = x1.fO2;
  result.airStagePressureKpa = p2;
  result.mixed = x2;
  result.depthMetres = depthMetres;
  // Describes the mix the stages produce, not the goal typed.
  result.atDepth = gas::MixAtDepth(depthMetres, narcoticOxygenFactor, x2);
  return result;
}

std::vector<double> HeliairAdditions(const HeliairFillInputs& inputs, double keptShare,
                                     gas::GasModel gasModel) {
  // A kept share of 1 means nothing is drained, 0 that the cylinder is emptied. The additions are
  // helium, then nitrogen, and a negative one means too much is left in: with 50 of helium held
  // and 40 wanted, a share of 1 gives -10 and 0.8 gives 0.
  const double nKept = keptShare * InitialHeliairAmount(inputs, gasModel);
  const double nGoal = HeliairAmount(inputs.goalPressureKpa, inputs.goal, gasModel);
  return {Showable(inputs.goal.fHe * nGoal - inputs.initial.fHe * nKept),
          Showable(inputs.goal.fN2 * nGoal - inputs.initial.fN2 * nKept)};
}

HeliairFillResult PlanHeliairFill(const HeliairFillInputs& inputs, double depthMetres,
                                  double narcoticOxygenFactor, gas::GasModel gasModel,
                                  double kpaPerUnit) {
  // Needed only for the tolerance, which is taken from the amount of the goal.
  const double nGoal = HeliairAmount(inputs.goalPressureKpa, inputs.goal, gasModel);
  const gas::DrainPlan plan = gas::PlanDrain(
      [&](double k) { return HeliairAdditions(inputs, k, gasModel); },
      gas::NegativeAdditionTolerance(nGoal), InitialHeliairAmount(inputs, gasModel), inputs.initial,
      inputs.initialPressureKpa, gas::FillTemperature, gasModel, kpaPerUnit);
  // Only the depth is set; stage pressures and mix keep their defaults, since no fill was computed
  // for it.
  HeliairFillResult refused;
  refused.depthMetres = depthMetres;
  return gas::FillAsPlanned(
      plan, inputs,
      [&](const HeliairFillInputs& start) {
        return HeliairFill(start, depthMetres, narcoticOxygenFactor, gasModel);
      },
      refused);
}

}  // namespace korval::heliair
