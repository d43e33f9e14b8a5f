// What the depth table takes from the settings: the water temperature in the user's unit
// (degrees C for Metric, F for Imperial) and the table's inputs. The conversions of depth
// and pressure live in shell/units.h; the temperature is this item's alone so far.
#pragma once

#include "calculators/gas_at_depth/depth_table.h"
#include "gas/gas_composition.h"
#include "shell/settings.h"

namespace korval::gas_at_depth {

// 0 degrees C in kelvin. A water temperature is typed to a tenth, so the exact offset is
// used, not the whole 273 of the compressibility look-up.
inline constexpr double kCelsiusZeroK = 273.15;

// Imperial units show temperatures in degrees F, Metric in degrees C.
inline bool ShowsFahrenheit(const shell::Settings& s) { return s.UnitSystem == 2; }

// A typed water temperature in the user's unit, in K.
inline double TemperatureToKelvin(double typed, const shell::Settings& s) {
  const double celsius = ShowsFahrenheit(s) ? (typed - 32) * 5 / 9 : typed;
  return celsius + kCelsiusZeroK;
}

// A temperature in K, in the user's unit.
inline double KelvinToShown(double kelvin, const shell::Settings& s) {
  const double celsius = kelvin - kCelsiusZeroK;
  return ShowsFahrenheit(s) ? celsius * 9 / 5 + 32 : celsius;
}

// The table of `mix` in water at `waterTemperatureK` with the gas model, Narcotic Oxygen and
// depth unit in force.
inline DepthTableInputs TableInputs(const gas::GasComposition& mix, double waterTemperatureK,
                                    const shell::Settings& s) {
  return {mix, waterTemperatureK, s.NarcoticOxygenFactor, s.Model, s.DepthFactor};
}

}  // namespace korval::gas_at_depth
