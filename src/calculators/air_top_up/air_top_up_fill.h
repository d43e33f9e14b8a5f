// The air top-up arithmetic: what a cylinder holds at a pressure, the amount of a gas that
// takes it to a higher pressure, and the table of mixes that topping up with air gives, with
// the depth each may be used to.
//
// Units: cylinder pressures in kPa, amounts in kmol per m3 of cylinder, depths in metres,
// partial pressures in bar, contents as fractions. Nothing here touches the screen.
#pragma once

#include <vector>

#include "gas/gas_composition.h"
#include "gas/gas_model.h"

namespace korval::air_top_up {

// What the cylinder holds at one moment of the top-up: its pressure, the amount of each gas
// and their total, and the contents as fractions.
struct CylinderContents {
  double pressureKpa = 0.0;
  double nHe = 0.0;
  double nO2 = 0.0;
  double nN2 = 0.0;
  double n = 0.0;
  gas::GasComposition fractions;
};

// A cylinder holding `mix` at `pressureKpa`, at the fill temperature in `gasModel`.
// Throws gas::CalcError kDivisionByZero for a pressure of 0 in the real-gas model.
CylinderContents ContentsAtPressure(const gas::GasComposition& mix, double pressureKpa,
                                    gas::GasModel gasModel);

// The most passes SolveAddedAmount makes. Blending pressures settle in a handful; an amount
// still moving after this many never settles.
inline constexpr int kMaxAddedAmountPasses = 10000;

// A gas added to a cylinder: how much of it went in, and what the cylinder then holds.
struct AddedAmount {
  double addedAmount = 0.0;  // kmol/m3 of the gas added
  CylinderContents contents;
  int passes = 0;
};

// The amount of a gas with contents `added` that takes the cylinder from `start` to
// `pressureKpa`. From the ideal-gas amount, each pass takes the amount the mix it gives
// holds at that pressure, with the compressibility of that mix, until two passes agree to
// within 0.001 kmol/m3. Undamped, as a top-up by a few bar moves the mix very little.
// Throws gas::CalcError when the cylinder would hold no gas, a pressure of 0 meets the
// real-gas model, or the amount does not settle within kMaxAddedAmountPasses.
AddedAmount SolveAddedAmount(const CylinderContents& start, const gas::GasComposition& added,
                             double pressureKpa, gas::GasModel gasModel);

// The limits a topped-up mix is judged by.
struct TopUpLimits {
  double maxNarcoticDepthMetres = 0.0;  // MND
  double maxPO2Bar = 0.0;
};

// One row of the top-up table: the mix at a pressure, and the deepest depth at which it
// keeps within both limits, with its ppO2 and narcotic depth there.
struct TopUpRow {
  double pressureKpa = 0.0;
  gas::GasComposition fractions;
  double depthMetres = 0.0;
  double ppO2Bar = 0.0;
  double nadMetres = 0.0;
};

// The row for `start` topped up with air to `pressureKpa`. The oxygen limit (MOD) and the
// narcotic limit (the depth as narcotic as air at MND; oxygen counts when
// `narcoticOxygenFactor` is 1) are both worked out; the shallower governs.
// Throws gas::CalcError as SolveAddedAmount does, and kDivisionByZero for a mix without
// oxygen (no MOD) or without narcotic gas.
TopUpRow AirTopUpRow(const CylinderContents& start, double pressureKpa, const TopUpLimits& limits,
                     double narcoticOxygenFactor, gas::GasModel gasModel);

// The pressure the table counts up from: `pressureKpa` cut down to whole tens of the user's
// pressure unit (bar per unit `pressureFactor`), judged on its decimal figure, so that a
// typed 1230 psi stays 1230.
double TopUpStartPressureKpa(double pressureKpa, double pressureFactor);

// Everything a top-up table is computed from, kept so that its rows can be computed again.
struct AirTopUpTable {
  CylinderContents start;  // what air is added to
  TopUpLimits limits;
  int pressureStep = 0;  // in the user's pressure unit
  double pressureFactor = 1.0;
  double narcoticOxygenFactor = 0.0;
  gas::GasModel gasModel = gas::GasModel::kRealGas;
  double startPressureKpa = 0.0;  // P0: the first row is one step above it
};

// The table set up from `start`: P0 from its pressure.
AirTopUpTable MakeAirTopUpTable(const CylinderContents& start, const TopUpLimits& limits,
                                int pressureStep, double pressureFactor,
                                double narcoticOxygenFactor, gas::GasModel gasModel);

// Rows `firstRow` to `firstRow + rowCount - 1` (from 0) of the table. Each row's pressure is
// the one before it plus one step, counted up from P0, so a row has the same pressure
// whichever page asks for it.
// Throws gas::CalcError as AirTopUpRow does.
std::vector<TopUpRow> AirTopUpRows(const AirTopUpTable& table, int firstRow, int rowCount);

}  // namespace korval::air_top_up
