/*
 * Turns typed gas contents into a table of partial pressures, narcotic depth, density and limit
 * marks against depth, plus the figures for a cylinder label. Typed percentages go through
 * CheckMix and then MixOfContents, and the resulting fractions go into MakeDepthTable, which adds
 * rows until one is past a hard limit or the table is full. The label depths are solved from the
 * same inputs, not read from the rows: the oxygen ones by a closed formula, the density ones by
 * bisection over the DensityAtDepth that the rows use. Nothing is kept between calls.
 */
#include "calculators/gas_at_depth/depth_table.h"

#include <algorithm>
#include <cmath>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "gas/dive_mix.h"

namespace korval::gas_at_depth {
namespace {

// A sum of typed contents may miss 100 in its last binary digits; nothing typed to a few
// decimals is this close to 100 % without meaning it.
constexpr double kWholeTolerancePercent = 1e-9;

// Rows every 3 m, or every 10 ft when a depth unit is not a metre.
constexpr double kMetricStepUnits = 3;
constexpr double kImperialStepUnits = 10;

// 10 metres of sea water per bar, one bar of atmosphere at the surface.
double AmbientBar(double depthMetres) { return depthMetres / 10 + 1; }

bool Above(double value, double limit) { return value > limit + kLimitTolerance; }
bool Below(double value, double limit) { return value < limit - kLimitTolerance; }

// The hard limit must be tested first: 1.7 bar is also above the working limit and would otherwise
// get the milder mark.
OxygenMark OxygenMarkOf(double ppO2Bar) {
  if (Above(ppO2Bar, kHardOxygenLimitBar)) return OxygenMark::kAboveHard;
  if (Above(ppO2Bar, kWorkingOxygenLimitBar)) return OxygenMark::kAboveWorking;
  if (Below(ppO2Bar, kHypoxicLimitBar)) return OxygenMark::kHypoxic;
  return OxygenMark::kNone;
}

DensityMark DensityMarkOf(double gramsPerLitre) {
  if (Above(gramsPerLitre, kHardDensityLimitGramsPerLitre)) return DensityMark::kAboveHard;
  if (Above(gramsPerLitre, kAdvisedDensityLimitGramsPerLitre)) return DensityMark::kAboveAdvised;
  return DensityMark::kNone;
}

DepthRow RowAt(double depthMetres, const DepthTableInputs& in) {
  const gas::MixAtDepthValues v = gas::MixAtDepth(depthMetres, in.narcoticOxygenFactor, in.mix);
  DepthRow row;
  row.depthMetres = depthMetres;
  row.ambientBar = AmbientBar(depthMetres);
  row.ppO2Bar = v.pO2Bar;
  row.ppHeBar = v.pHeBar;
  row.endMetres = v.nadMetres;
  row.densityGramsPerLitre = DensityAtDepth(depthMetres, in.waterTemperatureK, in.mix, in.model);
  row.oxygenMark = OxygenMarkOf(row.ppO2Bar);
  row.densityMark = DensityMarkOf(row.densityGramsPerLitre);
  return row;
}

LabelFigures LabelsOf(const DepthTableInputs& in) {
  const gas::GasComposition& mix = in.mix;
  LabelFigures labels;
  labels.mod14Metres = DepthAtOxygenPressure(kWorkingOxygenLimitBar, mix.fO2);
  labels.mod16Metres = DepthAtOxygenPressure(kHardOxygenLimitBar, mix.fO2);
  labels.density52Metres =
      DepthAtDensity(kAdvisedDensityLimitGramsPerLitre, in.waterTemperatureK, mix, in.model)
          .depthMetres;
  labels.density62Metres =
      DepthAtDensity(kHardDensityLimitGramsPerLitre, in.waterTemperatureK, mix, in.model)
          .depthMetres;
  labels.hypoxic = Below(mix.fO2 * AmbientBar(0), kHypoxicLimitBar);
  // With 10 % oxygen this gives (0.16 / 0.10 - 1) x 10 = 6 m. A mix with no oxygen is hypoxic too,
  // but its minimum depth stays empty.
  if (labels.hypoxic) labels.minimumDepthMetres = DepthAtOxygenPressure(kHypoxicLimitBar, mix.fO2);
  return labels;
}

}  // namespace

MixProblem CheckMix(double oxygenPercent, double heliumPercent) {
  // Signs are checked before the sum, since 110 and -20 would otherwise pass as 90 %.
  if (oxygenPercent < 0 || heliumPercent < 0) return MixProblem::kNegativeContent;
  if (oxygenPercent + heliumPercent > 100 + kWholeTolerancePercent) return MixProblem::kAboveWhole;
  return MixProblem::kNone;
}

gas::GasComposition MixOfContents(double oxygenPercent, double heliumPercent) {
  // CheckMix lets a sum exceed 100 by a rounding error, which would leave nitrogen slightly
  // negative without the max.
  const double nitrogenPercent = std::max(0.0, 100 - oxygenPercent - heliumPercent);
  return {oxygenPercent / 100, heliumPercent / 100, nitrogenPercent / 100};
}

double MixMolarMass(const gas::GasComposition& mix) {
  return mix.fO2 * kOxygenMolarMass + mix.fN2 * kNitrogenMolarMass + mix.fHe * kHeliumMolarMass;
}

double DensityAtDepth(double depthMetres, double temperatureK, const gas::GasComposition& mix,
                      gas::GasModel model) {
  const double pressureKpa = AmbientBar(depthMetres) * 100;
  // kmol/m3 times kg/kmol: kg/m3, which is g/L.
  return gas::Showable(MixMolarMass(mix) *
                       gas::MixMolarDensity(pressureKpa, temperatureK, mix, model));
}

std::optional<double> DepthAtOxygenPressure(double ppO2Bar, double fO2) {
  if (fO2 == 0) return std::nullopt;
  return gas::Showable((gas::Divide(ppO2Bar, fO2) - 1) * 10);
}

DepthSolution DepthAtDensity(double gramsPerLitre, double temperatureK,
                             const gas::GasComposition& mix, gas::GasModel model) {
  DepthSolution solution;
  auto reached = [&](double depthMetres) {
    ++solution.passes;
    return DensityAtDepth(depthMetres, temperatureK, mix, model) >= gramsPerLitre;
  };
  if (reached(0)) return solution;
  // Deepen until the density is reached; the depth before is where it was not.
  double shallow = 0;
  double deep = 100;
  // The bracket doubles from 100 m up to 6400 m; the next step, 12800 m, is beyond the search
  // limit and throws before it is evaluated.
  while (!reached(deep)) {
    shallow = deep;
    deep *= 2;
    if (deep > kDeepestSearchMetres) throw gas::CalcError(gas::CalcFault::kDidNotSettle);
  }
  // The density is not reached at shallow and is reached at deep, and each halving keeps it so. A
  // bracket 100 m wide takes 27 halvings to come within the tolerance.
  while (deep - shallow > kDepthToleranceMetres) {
    const double middle = (shallow + deep) / 2;
    if (reached(middle)) {
      deep = middle;
    } else {
      shallow = middle;
    }
  }
  solution.depthMetres = (shallow + deep) / 2;
  return solution;
}

DepthTable MakeDepthTable(const DepthTableInputs& in) {
  // Written as a negated comparison so that NaN is refused along with zero and negative
  // temperatures.
  if (!(in.waterTemperatureK > 0) || !std::isfinite(in.waterTemperatureK)) {
    throw gas::CalcError(gas::CalcFault::kInvalidOperation);
  }
  const double stepUnits = in.metresPerDepthUnit == 1 ? kMetricStepUnits : kImperialStepUnits;
  DepthTable table;
  table.inputs = in;
  for (int i = 0; i < kMaxRows; ++i) {
    // Each depth from its row number, so that 39 steps of 3.048 m add no rounding.
    const DepthRow row = RowAt(i * stepUnits * in.metresPerDepthUnit, in);
    table.rows.push_back(row);
    // Tested after the row is stored, so the row past the limit is the last one in the table.
    // EAN40 is at 1.60 bar at 30 m, which does not count as past, and at 1.72 bar at 33 m, which
    // ends the table.
    if (row.oxygenMark == OxygenMark::kAboveHard || row.densityMark == DensityMark::kAboveHard) {
      break;
    }
  }
  table.labels = LabelsOf(in);
  return table;
}

}  // namespace korval::gas_at_depth
