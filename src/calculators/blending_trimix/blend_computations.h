// The computations of the blending calculators, apart from any screen: the ideal and the
// alternative blend for a dive, the fill pressures, and the possible blend that a
// cylinder's present contents allow.
//
// All throw gas::CalcError for what cannot be computed: a division by zero, a result that
// is not a number, or passes over the goal amount that do not settle.
#pragma once

#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blend_values.h"

namespace korval::blending {

// The passes over the goal amount end when it changes by less than this (kmol/m3).
inline constexpr double kGoalAmountTolerance = 0.001;
// Ordinary fills settle in two to five passes; amounts that still move after this many
// (from input far outside blending pressures) never will.
inline constexpr int kMaxGoalAmountPasses = 1000;

// Fn: the share of the mix that is narcotic (nitrogen, and oxygen when k = 1) for which
// the mix at the dive depth is as narcotic as air at the narcotic depth.
double TargetNarcoticFraction(const DiveParticulars& dive, double narcoticOxygenFactor);

// `gases` with the heliox whose oxygen content the diver typed in percent, its helium
// taken as `reading` says.
SourceGases WithTypedHeliox(SourceGases gases, double typedPercent, HelioxReading reading);
// `gases` with the nitrox whose oxygen content the diver typed in percent.
SourceGases WithTypedNitrox(SourceGases gases, double typedPercent);

// Amount of the mix `mix` at `pressureKpa`, at the fill temperature.
double AmountAtPressure(double pressureKpa, const GasComposition& mix, gas::GasModel gasModel);

// A cylinder holding `mix` at `pressureKpa`: its amount and the amount of each gas in it.
// In the real-gas model a pressure of 0 cannot be computed.
InitialContents InitialContentsAt(double pressureKpa, const GasComposition& mix,
                                  gas::GasModel gasModel);

// The ideal blend for `dive` from the `available` gases: the ideal Trimix of the dive with
// the shares that make it.
IdealBlend ComputeIdealBlend(const DiveParticulars& dive, double narcoticOxygenFactor,
                             const SourceGases& available, const BlendFormulas& formulas);

// The blend that `gases` (one of them typed by the diver) make for `dive`, held against
// the oxygen of `ideal`.
AlternativeBlend ComputeAlternativeBlend(const DiveParticulars& dive, double narcoticOxygenFactor,
                                         const IdealBlend& ideal, const SourceGases& gases,
                                         const BlendFormulas& formulas);

struct BlendFillInputs {
  InitialContents initial;  // all 0 for an empty cylinder
  SourceGases gases;
  double goalPressureKpa = 0.0;
  double goalHelium = 0.0;  // fraction
  gas::GasModel gasModel = gas::GasModel::kRealGas;
  double depthMetres = 0.0;  // where the final mix is evaluated
  double narcoticOxygenFactor = 0.0;
};

// The fill: heliox first up to the helium of the goal, the nitrox after it up to the
// goal pressure, in passes over the goal amount until the amount settles. The pressure
// after the heliox is solved for; the one after the nitrox is the goal pressure.
BlendFillResult CalculateBlendFill(const BlendFillInputs& inputs);

// The fill a blender can carry out: CalculateBlendFill as typed when the heliox and the
// nitrox both add gas; when one would add a negative amount (more helium in the cylinder than
// the goal holds, more pressure than the goal), the drain to a whole display unit of
// `kpaPerUnit` kPa first and the fill from there (its `initial` is then what is kept); or
// kCannotBeMade, with no steps.
// Throws gas::CalcError as CalculateBlendFill does.
BlendFillResult PlanBlendFill(const BlendFillInputs& inputs, double kpaPerUnit);

// What a possible blend aims at.
enum class PossibleGoal {
  kDive,          // the narcotic depth, then the ideal oxygen when that gives too much
  kTargetOxygen,  // a final oxygen content
  kTargetHelium,  // a final helium content
};

struct PossibleBlendInputs {
  InitialContents initial;
  SourceGases gases;
  double goalPressureKpa = 0.0;
  gas::GasModel gasModel = gas::GasModel::kRealGas;
  PossibleGoal goal = PossibleGoal::kDive;
  // For kDive.
  DiveParticulars dive;
  double narcoticOxygenFactor = 0.0;
  IdealBlend ideal;
  // For the targets: the target fraction.
  double target = 0.0;
};

// The possible blend for `inputs`, by the family's formulas. kTargetHelium needs a family
// with a helium formula.
PossibleBlend FindPossibleBlend(const PossibleBlendInputs& inputs, const BlendFormulas& formulas);

}  // namespace korval::blending
