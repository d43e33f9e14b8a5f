// The fill arithmetic of the three-gas Trimix calculators: a helium-carrying gas, oxygen and a
// last gas (air or nitrox) are added one after the other until the cylinder holds the goal amounts
// of helium, oxygen and nitrogen. The three calculators differ only in their source gases and hence
// in how each step's amounts follow from the goal; that is a FillPlanner.
//
// Units: pressures in kPa, amounts in kmol per m3 of cylinder, contents as fractions.
#pragma once

#include <array>
#include <vector>

#include "gas/bottle.h"
#include "gas/dive_mix.h"
#include "gas/drain.h"
#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::three_gas {

// The gas added in one step.
enum class StepGas { kHelium, kHeliox, kOxygen, kAir, kNitrox };

// Item 3 lets the blender add helium or oxygen first; air always comes last.
enum class FillOrder { kHeliumFirst, kOxygenFirst };

// What the fill starts from and aims at, and the source gases it uses.
struct ThreeGasFillInputs {
  gas::Bottle bottle = gas::Bottle::kEmpty;  // empty: initial pressure and contents 0
  gas::GasComposition initial;
  double initialPressureKpa = 0.0;
  gas::GasComposition goal;
  double goalPressureKpa = 0.0;
  FillOrder order = FillOrder::kHeliumFirst;
  double helioxO2Fraction = 0.0;  // oxygen in the heliox, where the first gas is heliox
  double nitroxO2Fraction = 0.0;  // oxygen in the nitrox, where the last gas is nitrox
};

// The amounts the steps are planned from: initial and goal, in total and per gas, and what
// is still missing of each gas.
struct FillAmounts {
  double nI = 0.0, nHeI = 0.0, nO2I = 0.0, nN2I = 0.0;
  double nG = 0.0, nHeG = 0.0, nO2G = 0.0, nN2G = 0.0;
  double addHe = 0.0, addO2 = 0.0, addN2 = 0.0;  // goal minus initial
};

// The amounts in the cylinder after one step, and their total.
struct StepAmounts {
  StepGas gas = StepGas::kHelium;
  double he = 0.0, o2 = 0.0, n2 = 0.0;
  double total = 0.0;
};

using StepPlan = std::array<StepAmounts, 3>;
// The three steps, in filling order, of one calculator. Throws gas::CalcError where a
// source gas makes a step impossible (a nitrox or heliox of 100 % oxygen).
using FillPlanner = StepPlan (*)(const FillAmounts& amounts, const ThreeGasFillInputs& inputs);

// Pure helium, pure oxygen, air; helium or oxygen first as `order` says.
StepPlan HeliumOxygenAirPlan(const FillAmounts& amounts, const ThreeGasFillInputs& inputs);
// Pure helium, pure oxygen, then nitrox.
StepPlan HeliumOxygenNitroxPlan(const FillAmounts& amounts, const ThreeGasFillInputs& inputs);
// Heliox, pure oxygen, then nitrox.
StepPlan HelioxOxygenNitroxPlan(const FillAmounts& amounts, const ThreeGasFillInputs& inputs);

// One step as the blender reads it: the contents after it and the pressure to fill to.
struct FillStep {
  StepGas gas = StepGas::kHelium;
  gas::GasComposition contents;
  double pressureKpa = 0.0;
};

// A complete fill: its inputs, its three steps and the mixed result at the depth it was
// evaluated for (the dive's, or 0 m when no dive was defined: atDive false).
struct ThreeGasFill {
  ThreeGasFillInputs inputs;  // as typed: the cylinder before any drain
  gas::FillOutcome outcome = gas::FillOutcome::kPlainFill;
  double startPressureKpa = 0.0;  // where the first step starts: after the drain
  std::array<FillStep, 3> steps;
  gas::MixAtDepthValues atDepth;
  double depthMetres = 0.0;
  bool atDive = false;
  const gas::GasComposition& Final() const { return steps[2].contents; }
};

// The fill in `gasModel` at the fill temperature: the initial and goal amounts from their
// pressures, the steps from `planner`, each step's pressure from its amount by
// SolveMixPressure. Nothing is checked: a goal that needs less of a gas than the cylinder
// or the last gas already brings gives a negative addition.
// Throws gas::CalcError: a step holding no gas, a pressure of 0 in the real-gas model, a
// pressure that does not settle, a source gas of 100 % oxygen.
ThreeGasFill CalculateThreeGasFill(const ThreeGasFillInputs& inputs, FillPlanner planner,
                                   double depthMetres, bool atDive, double narcoticOxygenFactor,
                                   gas::GasModel gasModel);

// What each step adds (the amount of its gas), kmol/m3, when `keptShare` of the cylinder's gas
// is kept.
std::vector<double> ThreeGasAdditions(const ThreeGasFillInputs& inputs, FillPlanner planner,
                                      double keptShare, gas::GasModel gasModel);

// The fill a blender can carry out: CalculateThreeGasFill as typed when every step adds gas;
// when one would add a negative amount, the drain to a whole display unit of `kpaPerUnit` kPa
// first and the fill from there; or kCannotBeMade (a helium content above what the heliox
// gives, say), with no steps. `inputs` stays the cylinder as typed.
// Throws gas::CalcError as CalculateThreeGasFill does.
ThreeGasFill PlanThreeGasFill(const ThreeGasFillInputs& inputs, FillPlanner planner,
                              double depthMetres, bool atDive, double narcoticOxygenFactor,
                              gas::GasModel gasModel, double kpaPerUnit);

}  // namespace korval::three_gas
