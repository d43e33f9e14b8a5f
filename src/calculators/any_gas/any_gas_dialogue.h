// The questions of "Blend from any gases". Each works in the pane the caller has selected
// (the active window), from its top, and clears it first. Numbers typed as text are asked
// again by the console; nothing here computes a fill or stores anything.
#pragma once

#include <optional>
#include <vector>

#include "calculators/any_gas/any_gas.h"
#include "console/console.h"
#include "shell/settings.h"

namespace korval::any_gas {

// Rows 1 to 5 of the input pane: the pressure now (0: empty) and, for a cylinder that
// holds gas, its oxygen and helium, folded into one contents line; then the goal's pressure
// and contents the same way. No answer is asked on the pane's last row, whose line end
// would scroll the pane.
CylinderAndGoal AskCylinderAndGoal(console::Console& con, const shell::Settings& settings);

// Two or three source gases in the order they are filled, each by its oxygen and helium,
// each then shown by its name and contents.
std::vector<gas::GasComposition> AskSourceGases(console::Console& con);

// What the fill needs besides the cylinder and the gases.
struct FillConditions {
  bool temperatureCorrected = false;
  double fillTemperatureK = gas::FillTemperature;
  double useTemperatureK = gas::FillTemperature;
  // The cylinder's size for the gas used and its cost; none: not wanted (0 typed).
  std::optional<double> waterVolumeCubicMetres;
  std::optional<CylinderRating> rating;  // imperial: the size as it was given
  // Per gas, the price per m3 of free gas typed now; none: the one shown was kept.
  std::vector<std::optional<double>> typedPricesPerCubicMetre;
};

// Whether to correct for temperature (asked again until 1 or 2), then, in a cleared pane,
// the fill and use temperatures in C or F, the water volume in litres (in imperial the
// rated capacity in cubic feet and the rated pressure), and for a cylinder of known size
// the price per m3 (per cubic foot) of each gas. A gas's prompt shows the price
// `remembered` holds for its mix; a figure below 0 keeps it.
// Throws gas::CalcError for a rated pressure of 0 (no water volume follows from it).
FillConditions AskFillConditions(console::Console& con, const shell::Settings& settings,
                                 const std::vector<gas::GasComposition>& gases,
                                 const shell::GasPrices& remembered);

}  // namespace korval::any_gas
