// The three persisted settings and what follows from them. Every calculator receives a
// copy when it is started from the main menu and does not see later changes.
#pragma once

#include <string>

#include "gas/gas_model.h"

namespace korval::shell {

struct Settings {
  // Persisted in DEFAULT.DAT.
  int UnitSystem = 0;      // 1 Metric, 2 Imperial
  int GasModel = 0;        // 1 Real Gas (Beattie - Bridgeman), 2 Ideal Gas
  int NarcoticOxygen = 0;  // 0 No, 1 Yes

  // Derived by Derive(); a value outside its set leaves its fields as they were.
  gas::GasModel Model = gas::GasModel::kRealGas;  // the GasModel setting, for the physics
  double NarcoticOxygenFactor = 0.0;              // k: 0.0 or 1.0
  std::string DepthUnit;                          // "m" or "ft"
  std::string PressureUnit;                       // "bar" or "psi"
  double DepthFactor = 0.0;                       // metres per depth unit: 1 or 0.3048
  double PressureFactor = 0.0;                    // bar per pressure unit: 1 or 0.069
  std::string UnitSystemLabel;
  std::string GasModelLabel;
  std::string NarcoticOxygenLabel;

  // Sets the derived fields from the three persisted ones.
  void Derive();
  // Metric, Real Gas, oxygen not narcotic: what a new DEFAULT.DAT holds.
  static Settings Defaults();
};

}  // namespace korval::shell
