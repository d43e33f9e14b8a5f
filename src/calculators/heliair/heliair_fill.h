// The Heliair calculator's arithmetic: the heliair (pure helium topped up with air) that
// suits a dive, and the fill of a cylinder with helium first and air on top, in amounts of
// gas.
//
// Units: depths in metres, partial pressures in bar, cylinder pressures in kPa, amounts in
// kmol per m3 of cylinder, contents and shares as fractions. Nothing here touches the screen.
#pragma once

#include <vector>

#include "gas/bottle.h"
#include "gas/dive_mix.h"
#include "gas/drain.h"
#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::heliair {

// `x` to the nearest thousandth, halves away from zero: the heliair contents are blended
// to a tenth of a per cent.
double Round3(double x);

// A helium or air share as the percentage shown: to the nearest tenth of a per cent.
double SharePercent(double share);

// The heliair for a dive: the share of helium gas and of air, the contents they give
// (each to the thousandth), and what the mix gives at the dive depth.
struct PossibleHeliair {
  double heliumShare = 0.0;  // s: may be negative when air alone has too little oxygen
  double airShare = 0.0;     // 1 - s
  gas::GasComposition mix;
  gas::MixAtDepthValues atDepth;
};

// The heliair whose oxygen gives max pO2 at depth; when that one is more narcotic than the
// narcotic depth allows, the one whose narcotic depth is that limit. Oxygen counts as
// narcotic when `narcoticOxygenFactor` (k) is 1. The shares are not limited.
// Throws gas::CalcError kDivisionByZero for a depth of -10 m.
PossibleHeliair ComputePossibleHeliair(const gas::DiveParticulars& dive,
                                       double narcoticOxygenFactor);

// What the fill starts from and aims at. An empty cylinder has pressure and contents 0.
struct HeliairFillInputs {
  gas::Bottle bottle = gas::Bottle::kEmpty;
  gas::GasComposition initial;
  double initialPressureKpa = 0.0;
  gas::GasComposition goal;
  double goalPressureKpa = 0.0;
};

// The two stages of the fill and the mixed heliair at the depth the fill was evaluated for.
struct HeliairFillResult {
  HeliairFillInputs inputs;  // as typed: the cylinder before any drain
  gas::FillOutcome outcome = gas::FillOutcome::kPlainFill;
  double startPressureKpa = 0.0;        // where the helium stage starts: after the drain
  double heliumStagePressureKpa = 0.0;  // P1: fill helium up to this
  double heliumStageO2Fraction = 0.0;   // xO2 after the helium stage
  double airStagePressureKpa = 0.0;     // P2: then air up to this
  gas::GasComposition mixed;            // contents after the air stage
  gas::MixAtDepthValues atDepth;        // of the mixed heliair at depthMetres
  double depthMetres = 0.0;
};

// The contents of a heliair given by its oxygen: nitrogen in air's ratio to it, helium the
// rest.
gas::GasComposition HeliairFromOxygen(double fO2);
// The contents of a heliair given by its helium: the rest is air.
gas::GasComposition HeliairFromHelium(double fHe);

// The amount of heliair the cylinder holds before the fill (kmol/m3; 0 when it is empty),
// in `gasModel` at the fill temperature. Throws gas::CalcError for a pressure of 0 in the
// real-gas model.
double InitialHeliairAmount(const HeliairFillInputs& inputs, gas::GasModel gasModel);

// The fill in `gasModel` at the fill temperature: the goal's helium first, then exactly the
// nitrogen the goal lacks from air, which brings its own oxygen; each stage's pressure from
// its amount by SolveMixPressure. Nothing is checked: a goal with less helium than the
// cylinder holds gives a negative helium stage.
// Throws gas::CalcError when a pressure of 0 meets the real-gas model, a stage holds no
// gas, or a pressure does not settle.
HeliairFillResult HeliairFill(const HeliairFillInputs& inputs, double depthMetres,
                              double narcoticOxygenFactor, gas::GasModel gasModel);

// What the helium stage and the air add (the helium, and the nitrogen air brings), kmol/m3,
// when `keptShare` of the cylinder's heliair is kept.
std::vector<double> HeliairAdditions(const HeliairFillInputs& inputs, double keptShare,
                                     gas::GasModel gasModel);

// The fill a blender can carry out: HeliairFill as typed when both stages add gas; when one
// would add a negative amount (more helium or more pressure than the goal), the drain to a
// whole display unit of `kpaPerUnit` kPa first and HeliairFill from there; or kCannotBeMade,
// with no stages. `inputs` stays the cylinder as typed.
// Throws gas::CalcError as HeliairFill does.
HeliairFillResult PlanHeliairFill(const HeliairFillInputs& inputs, double depthMetres,
                                  double narcoticOxygenFactor, gas::GasModel gasModel,
                                  double kpaPerUnit);

}  // namespace korval::heliair
