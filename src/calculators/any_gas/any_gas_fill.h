// The fill arithmetic of "Blend from any gases": two or three source gases of any contents,
// added in a chosen order to what the cylinder holds, in amounts of gas.
//
// Three gases meet the goal's oxygen, helium and nitrogen exactly: a 3 x 3 system of mole
// balances. Two gases meet the goal's pressure and its oxygen; the helium is whatever they
// give, and the goal amount is that of the mix they give (in Real Gas not quite that of
// the mix asked for, when its helium differs). When some gas would have to be added in a
// negative amount, the cylinder is drained first (gas::LargestKeptShare) to a whole
// display unit, and the fill is computed again from that pressure, so the plan is exactly
// what the blender will do.
//
// Temperatures: the goal and the contents before the fill belong to the temperature of
// use (the cylinder is read before the fill warms it, and the goal is what it must hold
// once settled); every step's pressure is the gauge reading at the fill temperature. With
// both at gas::FillTemperature the figures are those of the fixed fills.
//
// Free gas: each step's amount (the real-gas amount in Real Gas) as the volume it takes at
// 1 atm (101.325 kPa) and 15 C (288.15 K), where every gas is ideal to well within a tenth
// of a per cent, by the ideal-gas law with gas::GasConstant. Prices are per m3 of that free
// gas.
//
// Units: pressures in kPa, temperatures in K, amounts in kmol per m3 of cylinder, contents
// as fractions, water volume in m3, free gas in litres. Nothing here touches the screen.
#pragma once

#include <optional>
#include <vector>

#include "gas/compressibility.h"
#include "gas/drain.h"
#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::any_gas {

// The reference state of free gas, and the international foot cubed.
inline constexpr double kFreeGasPressureKpa = 101.325;              // 1 standard atmosphere
inline constexpr double kFreeGasTemperatureK = 288.15;              // 15 C
inline constexpr double kCubicMetresPerCubicFoot = 0.028316846592;  // 0.3048 m cubed

// One source gas, with its price per m3 of free gas where one is known.
struct SourceGas {
  gas::GasComposition mix;
  std::optional<double> pricePerCubicMetre;
};

// What the cylinder holds, what it should hold, and the gases to fill it with. Each mix is
// taken as given, its nitrogen being whatever the caller reckons the rest.
struct AnyGasInputs {
  double initialPressureKpa = 0.0;  // 0: the cylinder is empty
  gas::GasComposition initial;
  double goalPressureKpa = 0.0;
  gas::GasComposition goal;
  std::vector<SourceGas> sources;  // two or three, in the order they are filled
  gas::GasModel model = gas::GasModel::kRealGas;
  double useTemperatureK = gas::FillTemperature;
  double fillTemperatureK = gas::FillTemperature;
  double kpaPerUnit = 100.0;  // one display unit of pressure: 100 for bar, 6.9 for psi
  std::optional<double> waterVolumeCubicMetres;  // free gas and cost only when known
};

// As every fill says how it starts: kDrainFirst lets the cylinder down to drainedPressureKpa.
using gas::FillOutcome;

// The cylinder after one source gas has been added.
struct FillStep {
  double addedAmount = 0.0;  // of this step's source gas: never negative, 0 for a residue
  double amount = 0.0;       // all the cylinder holds after the step
  gas::GasComposition contents;
  double pressureKpa = 0.0;             // the gauge reading at the fill temperature
  std::optional<double> freeGasLitres;  // with a water volume
  std::optional<double> cost;           // with a water volume and a price for this gas
};

struct AnyGasFill {
  FillOutcome outcome = FillOutcome::kCannotBeMade;
  // The pressure the steps start from: the initial one in a plain fill, the one to drain
  // to (a whole display unit, at the temperature of use) in a drain first.
  double drainedPressureKpa = 0.0;
  // The gauge as the first step starts: drainedPressureKpa read at the fill temperature.
  double startGaugeKpa = 0.0;
  std::vector<FillStep> steps;  // one per source gas, in its order; none when it cannot be made
  gas::GasComposition finalContents;
  std::optional<double> heliumFromTwoGases;  // the final helium fraction, with two gases
  std::optional<double> freeGasLitres;       // all the steps', with a water volume
  std::optional<double> cost;  // all the steps', when every gas that is added has a price
};

// The fill of `inputs` (see the top of this file). Two gases of one mix, three that span no
// helium or no nitrogen, or any set whose mole balances have no single solution, cannot
// make the goal: an outcome, not an error.
// Throws gas::CalcError when a figure cannot be computed: a pressure of 0 for the goal in
// Real Gas, a pressure that does not settle, an overflow. Throws std::invalid_argument for
// other than two or three source gases.
AnyGasFill CalculateAnyGasFill(const AnyGasInputs& inputs);

// The free gas, in litres at 1 atm and 15 C, of `amount` kmol per m3 of a cylinder of
// `waterVolumeCubicMetres`.
double FreeGasLitres(double amount, double waterVolumeCubicMetres);

// The water volume (m3) of a cylinder sold as holding `ratedFreeGasCubicFeet` of free gas
// (1 atm, 15 C) at `ratedPressureKpa`: the volume in which that pressure of air at
// gas::FillTemperature holds that amount, in `model`. US cylinders are rated this way
// rather than by their water volume.
// Throws gas::CalcError for a rated pressure of 0 and as MixMolarDensity does.
double WaterVolumeFromRating(double ratedFreeGasCubicFeet, double ratedPressureKpa,
                             gas::GasModel model);

}  // namespace korval::any_gas
