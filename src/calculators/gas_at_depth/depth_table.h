// What a mix is at depth, as a blender labels a cylinder from it: ppO2, ppHe, END and gas
// density every 3 m (10 ft) down to the first depth past a hard limit, and the label figures
// (MOD, the depths of the density limits, the minimum depth of a hypoxic mix).
//
// Units: depths in metres, pressures in bar (ambient: D / 10 + 1, absolute), temperatures in
// K, contents as fractions 0..1, densities in g/L (the same figure as kg/m3).
#pragma once

#include <optional>
#include <vector>

#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::gas_at_depth {

// The limits a row is marked against: a working and a hard limit for oxygen (CNS toxicity),
// an advised and a hard limit for density (work of breathing, CO2 retention), and the
// oxygen below which a mix does not keep a diver conscious.
inline constexpr double kWorkingOxygenLimitBar = 1.4;
inline constexpr double kHardOxygenLimitBar = 1.6;
inline constexpr double kAdvisedDensityLimitGramsPerLitre = 5.2;
inline constexpr double kHardDensityLimitGramsPerLitre = 6.2;
inline constexpr double kHypoxicLimitBar = 0.16;

// A figure passes a limit only when it is beyond it by more than this: a row exactly at a
// limit, 30 m of EAN40 at ppO2 1.60, has not passed it, whatever the last binary digit of
// (D / 10 + 1) x fO2 says.
inline constexpr double kLimitTolerance = 1e-9;

// The table never has more rows than this, limit passed or not (117 m or 390 ft).
inline constexpr int kMaxRows = 40;

// Molar masses in g/mol (= kg/kmol), from the standard atomic weights (IUPAC: O 15.999,
// N 14.007, He 4.002602), to the five figures a density in g/L needs.
inline constexpr double kOxygenMolarMass = 31.998;
inline constexpr double kNitrogenMolarMass = 28.014;
inline constexpr double kHeliumMolarMass = 4.0026;

// Why typed contents are refused. The words belong to the screen that shows them.
enum class MixProblem { kNone, kNegativeContent, kAboveWhole };

// Checks typed contents in percent: none may be negative, and oxygen and helium together may
// not exceed 100 % (beyond the last digits of a sum like 20.9 + 79.1).
MixProblem CheckMix(double oxygenPercent, double heliumPercent);

// The mix of typed contents CheckMix accepted, nitrogen the rest (never below 0).
gas::GasComposition MixOfContents(double oxygenPercent, double heliumPercent);

// What the table is computed for. The row step is 3 m when a depth unit is a metre and
// 10 units (10 ft, 3.048 m) otherwise.
struct DepthTableInputs {
  gas::GasComposition mix;
  double waterTemperatureK = 0.0;
  double narcoticOxygenFactor = 0.0;  // k: 0 or 1, as NAD is computed elsewhere
  gas::GasModel model = gas::GasModel::kRealGas;
  double metresPerDepthUnit = 1.0;  // 1 or 0.3048
};

// The oxygen limit a row is past, the most serious one only.
enum class OxygenMark { kNone, kHypoxic, kAboveWorking, kAboveHard };
// The density limit a row is past, the most serious one only.
enum class DensityMark { kNone, kAboveAdvised, kAboveHard };

struct DepthRow {
  double depthMetres = 0.0;
  double ambientBar = 0.0;
  double ppO2Bar = 0.0;
  double ppHeBar = 0.0;
  double endMetres = 0.0;
  double densityGramsPerLitre = 0.0;
  OxygenMark oxygenMark = OxygenMark::kNone;
  DensityMark densityMark = DensityMark::kNone;
};

// The figures a cylinder label needs. A mix without oxygen has no MOD, and no depth at which
// a hypoxic mix becomes breathable.
struct LabelFigures {
  std::optional<double> mod14Metres;
  std::optional<double> mod16Metres;
  double density52Metres = 0.0;
  double density62Metres = 0.0;
  bool hypoxic = false;                      // ppO2 below 0.16 bar at the surface
  std::optional<double> minimumDepthMetres;  // for a hypoxic mix that holds oxygen
};

struct DepthTable {
  DepthTableInputs inputs;
  std::vector<DepthRow> rows;
  LabelFigures labels;
};

// Molar mass of a mix in g/mol: the contents' molar masses weighted by their fractions.
double MixMolarMass(const gas::GasComposition& mix);

// Density of `mix` in g/L at `depthMetres` in water at `temperatureK`: M P / (Z R T), P the
// absolute ambient pressure in kPa, Z the mix's compressibility there in `model` (1 in the
// ideal-gas model).
// Throws gas::CalcError as gas::MixtureCompressibility does.
double DensityAtDepth(double depthMetres, double temperatureK, const gas::GasComposition& mix,
                      gas::GasModel model);

// The depth at which the mix's ppO2 is `ppO2Bar`: (pp / fO2 - 1) x 10 m. None for a mix
// without oxygen.
std::optional<double> DepthAtOxygenPressure(double ppO2Bar, double fO2);

// A depth found by bisection, with the number of densities it evaluated.
struct DepthSolution {
  double depthMetres = 0.0;
  int passes = 0;
};

// Bisection ends when the depth is known to within this; every depth is shown to 0.1.
inline constexpr double kDepthToleranceMetres = 1e-6;
// No mix in water needs more than about 400 m to reach 6.2 g/L (pure helium, 40 C); the
// search gives up beyond this, where the real-gas factors stop settling anyway.
inline constexpr double kDeepestSearchMetres = 10000.0;

// The shallowest depth at which the density of `mix` reaches `gramsPerLitre`: bisection on
// depth, since in the real-gas model Z moves with the pressure. 0 when it is reached at the
// surface already. Density grows with depth in both models, so the first bracket found holds
// the one answer.
// Throws gas::CalcError kDidNotSettle when not reached above kDeepestSearchMetres, and as
// DensityAtDepth throws.
DepthSolution DepthAtDensity(double gramsPerLitre, double temperatureK,
                             const gas::GasComposition& mix, gas::GasModel model);

// The table for `in`: rows from the surface every step down to and including the first row
// past ppO2 1.6 bar or 6.2 g/L, at most kMaxRows, and the label figures. `in.mix` must be one
// CheckMix accepted.
// Throws gas::CalcError kInvalidOperation for a temperature that is not above 0 K, and as
// DensityAtDepth and DepthAtDensity throw.
DepthTable MakeDepthTable(const DepthTableInputs& in);

}  // namespace korval::gas_at_depth
