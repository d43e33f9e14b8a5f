// The three persisted settings and what follows from them. Every calculator receives a
// copy when it is started from the main menu and does not see later changes.
#pragma once

#include <string>

#include "gas/gas_model.h"

namespace korval::shell {

// Depths in metres and pressures in bar, or depths in feet and pressures in psi.
enum class UnitSystem { kMetric, kImperial };

struct Settings {
  UnitSystem units = UnitSystem::kMetric;
  gas::GasModel model = gas::GasModel::kRealGas;
  // Whether oxygen counts as narcotic in the narcotic depth (NAD), as nitrogen does.
  bool narcoticOxygen = false;

  // k of the narcotic-depth formulas: 1 when oxygen is narcotic, else 0.
  double NarcoticOxygenFactor() const { return narcoticOxygen ? 1.0 : 0.0; }
  bool Imperial() const { return units == UnitSystem::kImperial; }
  std::string DepthUnit() const { return Imperial() ? "ft" : "m"; }
  std::string PressureUnit() const { return Imperial() ? "psi" : "bar"; }
  // Degrees Celsius or Fahrenheit, as the screens write them after the degree sign.
  std::string TemperatureUnit() const { return Imperial() ? "F" : "C"; }
  double MetresPerDepthUnit() const { return Imperial() ? 0.3048 : 1.0; }
  // Bar per psi as every figure is computed, not 0.0689476.
  double BarPerPressureUnit() const { return Imperial() ? 0.069 : 1.0; }
  std::string UnitSystemLabel() const { return Imperial() ? "Imperial" : "Metric"; }
  std::string GasModelLabel() const {
    return model == gas::GasModel::kIdealGas ? "Ideal Gas" : "Real Gas";
  }
  std::string NarcoticOxygenLabel() const { return narcoticOxygen ? "Yes" : "No"; }

  // Metric, Real Gas, oxygen not narcotic: what a new DEFAULT.DAT holds.
  static Settings Defaults() { return {}; }
};

}  // namespace korval::shell
