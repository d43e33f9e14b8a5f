// The Nitrox calculator's arithmetic: the ideal nitrox for a dive, any nitrox at the dive
// depth, and the fill of a cylinder with oxygen first and air on top, in amounts of gas.
//
// Units: depths in metres, partial pressures in bar, cylinder pressures in kPa, amounts in
// kmol per m3 of cylinder, contents as fractions. Nothing here touches the screen.
#pragma once

#include <vector>

#include "gas/bottle.h"
#include "gas/drain.h"
#include "gas/gas_model.h"

namespace korval::nitrox {

// The dive a nitrox is meant for.
struct NitroxDive {
  double depthMetres = 0.0;
  double maxPO2Bar = 0.0;
};

// A nitrox and what it gives at a depth: oxygen partial pressure, nitrogen partial pressure
// and the equivalent air depth (EAD).
struct NitroxAtDepth {
  double fO2 = 0.0;
  double fN2 = 0.0;
  double ppO2Bar = 0.0;
  double ppN2Bar = 0.0;
  double eadMetres = 0.0;
};

// The depth at which air carries the nitrogen partial pressure that a nitrox with nitrogen
// fraction `fN2` has at `depthMetres`. Throws gas::CalcError on overflow.
double EquivalentAirDepth(double depthMetres, double fN2);

// The ideal nitrox: the oxygen that gives max pO2 at depth, nitrogen the rest. Not limited:
// a max pO2 above the ambient pressure gives more than 100 % oxygen.
// Throws gas::CalcError kDivisionByZero at -10 m (no ambient pressure).
NitroxAtDepth IdealNitrox(const NitroxDive& dive);

// A nitrox of oxygen fraction `fO2` (nitrogen 1 - fO2) at `depthMetres`.
NitroxAtDepth NitroxAt(double depthMetres, double fO2);

// What the fill starts from and aims at. An empty cylinder has pressure and contents 0.
struct NitroxFillInputs {
  gas::Bottle bottle = gas::Bottle::kEmpty;
  double initialO2Fraction = 0.0;
  double initialN2Fraction = 0.0;
  double initialPressureKpa = 0.0;
  double goalO2Fraction = 0.0;
  double goalN2Fraction = 0.0;
  double goalPressureKpa = 0.0;
};

// The two stages of the fill and the mixed nitrox at the depth the fill was evaluated for.
struct NitroxFillResult {
  NitroxFillInputs inputs;  // as typed: the cylinder before any drain
  gas::FillOutcome outcome = gas::FillOutcome::kPlainFill;
  double startPressureKpa = 0.0;  // where the oxygen stage starts: after the drain

  double oxygenStagePressureKpa = 0.0;  // P1: fill oxygen up to this
  double oxygenStageO2Fraction = 0.0;   // xO2 after the oxygen stage
  double airStagePressureKpa = 0.0;     // P2: then air up to this
  NitroxAtDepth mixed;                  // the final contents at depthMetres
  double depthMetres = 0.0;
};

// The amount of nitrox the cylinder holds before the fill (kmol/m3; 0 when it is empty),
// in `gasModel` at the fill temperature. Throws gas::CalcError for a pressure of 0 in the
// real-gas model.
double InitialNitroxAmount(const NitroxFillInputs& inputs, gas::GasModel gasModel);

// The fill in `gasModel` at the fill temperature: the goal amounts of oxygen and nitrogen,
// all the missing nitrogen from air (which brings its own oxygen), the rest of the oxygen
// first; each stage's pressure from its amount by SolveMixPressure. Nothing is checked: a
// goal leaner than air gives a negative oxygen stage.
// Throws gas::CalcError when a pressure of 0 meets the real-gas model, a stage holds no
// gas, or a pressure does not settle.
NitroxFillResult NitroxFill(const NitroxFillInputs& inputs, double depthMetres,
                            gas::GasModel gasModel);

// What the oxygen stage and the air add (the oxygen, and the nitrogen air brings), kmol/m3,
// when `keptShare` of the cylinder's nitrox is kept.
std::vector<double> NitroxAdditions(const NitroxFillInputs& inputs, double keptShare,
                                    gas::GasModel gasModel);

// The fill a blender can carry out: NitroxFill as typed when both stages add gas; when one
// would add a negative amount, the drain to a whole display unit of `kpaPerUnit` kPa first
// and NitroxFill from there; or kCannotBeMade (a goal leaner than air from an empty cylinder),
// with no stages. `inputs` stays the cylinder as typed.
// Throws gas::CalcError as NitroxFill does.
NitroxFillResult PlanNitroxFill(const NitroxFillInputs& inputs, double depthMetres,
                                gas::GasModel gasModel, double kpaPerUnit);

}  // namespace korval::nitrox
