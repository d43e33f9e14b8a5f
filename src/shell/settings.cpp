/*
 * Works out units, factors, labels and the gas model from the three numeric settings. The results
 * are stored, so Derive must run again after any of the three changes.
 */
#include "shell/settings.h"

namespace korval::shell {

void Settings::Derive() {
  // A number other than 1 or 2 matches neither branch and leaves the unit fields as they were.
  if (UnitSystem == 1) {
    DepthUnit = "m";
    PressureUnit = "bar";
    DepthFactor = 1;
    PressureFactor = 1;
    UnitSystemLabel = "Metric";
  } else if (UnitSystem == 2) {
    DepthUnit = "ft";
    PressureUnit = "psi";
    DepthFactor = 0.3048;
    PressureFactor = 0.069;  // bar per psi as every figure is computed, not 0.0689476
    UnitSystemLabel = "Imperial";
  }
  NarcoticOxygenFactor = static_cast<double>(NarcoticOxygen);
  if (GasModel == 1) {
    Model = gas::GasModel::kRealGas;
    GasModelLabel = "Real Gas";
  }
  if (GasModel == 2) {
    Model = gas::GasModel::kIdealGas;
    GasModelLabel = "Ideal Gas";
  }
  if (NarcoticOxygen == 0) NarcoticOxygenLabel = "No";
  if (NarcoticOxygen == 1) NarcoticOxygenLabel = "Yes";
}

Settings Settings::Defaults() {
  Settings s;
  s.UnitSystem = 1;
  s.GasModel = 1;
  s.NarcoticOxygen = 0;
  s.Derive();
  return s;
}

}  // namespace korval::shell
