// Compressibility of helium, oxygen and nitrogen at cylinder pressures, and the amount of
// gas a cylinder holds. In the real-gas model the factors come from the Beattie - Bridgeman
// equation of state; in the ideal-gas model every factor is 1.
//
// Units: pressure kPa (gauge figure as typed, no atmosphere added), temperature K, molar
// volume m3/kmol, amount of gas kmol per m3 of cylinder.
#pragma once

#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::gas {

// Universal gas constant in kPa m3/(kmol K), to five figures: within one part in 100000 of
// the accepted 8.314463, far below anything a cylinder gauge can show, and the figure every
// fill is computed with, so that each result stays the same to its last digit.
inline constexpr double GasConstant = 8.3144;

// 20 degrees Celsius, taken as 293 K: the gas temperature of every fill calculation. A
// cylinder is filled, cooled and read at about room temperature, so that is where the
// amounts of gas have to agree.
inline constexpr double FillTemperature = 293.0;

// One gas's Beattie - Bridgeman constants: A0 in kPa m6/kmol2, a, B0 and b in m3/kmol,
// c in m3 K3/kmol.
struct BeattieBridgemanConstants {
  double A0;
  double a;
  double B0;
  double b;
  double c;
};

// Beattie and Bridgeman's own fits to measured pressure-volume-temperature data (Proc. Am.
// Acad. Arts Sci. 63, 1928), in the SI units above as engineering thermodynamics texts
// tabulate them (e.g. Cengel and Boles, "Thermodynamics: An Engineering Approach", table of
// Beattie - Bridgeman constants). The equation is held reasonably accurate up to about
// 0.8 of a gas's critical density, which oxygen and nitrogen reach at roughly 230 to 250 bar
// at room temperature and helium nowhere near blending pressures; at 300 bar the oxygen and
// nitrogen figures are a close extrapolation. Far above blending pressures the volume
// iteration below no longer settles.
inline constexpr BeattieBridgemanConstants kHeliumConstants{2.1886, 0.05984, 0.014, 0.0, 40};
inline constexpr BeattieBridgemanConstants kOxygenConstants{151.0857, 0.02562, 0.04624, 0.004208,
                                                            48000};
// Nitrogen's b is negative: its covolume grows as the gas is compressed.
inline constexpr BeattieBridgemanConstants kNitrogenConstants{136.2315, 0.02617, 0.05046, -0.00691,
                                                              42000};

// The most volume passes BeattieBridgemanSolve makes. Blending pressures settle in about
// ten, but close to where the iteration stops settling it slows down a great deal (oxygen
// at 1000 bar and 293 K takes 2798 passes), so the bound is set far above that; a cycle
// that will never settle is caught long before it.
inline constexpr int kMaxVolumePasses = 100000;

// A compressibility factor and the number of times the equation of state was evaluated
// to find it.
struct CompressibilitySolution {
  double Z = 1.0;
  int Passes = 0;
};

// The compressibility factor of one gas at `pressureKpa` and `temperatureK`: a fixed-point
// iteration on the molar volume, from the ideal-gas volume, until the equation of state
// gives back the pressure to within 0.01 kPa. The Z returned belongs to the last volume at
// which the equation was evaluated.
// Throws CalcError: kDivisionByZero at a pressure or temperature of 0, kOverflow when a
// pressure so near 0 gives a volume beyond a double, kInvalidOperation for a non-finite
// input, kDidNotSettle once the volumes go round a cycle, or after kMaxVolumePasses passes.
CompressibilitySolution BeattieBridgemanSolve(double pressureKpa, double temperatureK,
                                              const BeattieBridgemanConstants& gas);

// Z of the pure gas in `model`: exactly 1 in the ideal-gas model whatever the pressure and
// temperature, BeattieBridgemanSolve otherwise.
double CompressibilityHelium(double pressureKpa, double temperatureK, GasModel model);
double CompressibilityOxygen(double pressureKpa, double temperatureK, GasModel model);
double CompressibilityNitrogen(double pressureKpa, double temperatureK, GasModel model);

// Z of a mix at its total pressure: the mole-fraction-weighted sum
// fHe Z_He + fO2 Z_O2 + fN2 Z_N2, all at the same pressure and temperature. In the
// ideal-gas model this is the sum of the fractions. A gas with fraction 0 is left out
// unevaluated, which changes nothing but that its factor cannot fail the mix.
// Throws CalcError as the pure-gas factors do (the gases are solved helium, oxygen,
// nitrogen, so the first of them that fails gives the fault), and kInvalidOperation for a
// non-finite fraction.
double MixtureCompressibility(double pressureKpa, double temperatureK, const GasComposition& mix,
                              GasModel model);

// Amount of gas per m3 of cylinder (kmol/m3) at `pressureKpa` and `temperatureK` for a gas
// whose compressibility there is `z`: (P / (R T)) / Z.
// Throws CalcError kDivisionByZero for a temperature or Z of 0, kInvalidOperation for a
// non-finite input.
double MolarDensity(double pressureKpa, double temperatureK, double z);

// Amount of a mix per m3 of cylinder at `pressureKpa`: MolarDensity with the mix's own
// MixtureCompressibility at that pressure, P / (R T) / (fHe Z_He + fO2 Z_O2 + fN2 Z_N2).
double MixMolarDensity(double pressureKpa, double temperatureK, const GasComposition& mix,
                       GasModel model);

}  // namespace korval::gas
