#include "calculators/air_top_up/air_top_up_fill.h"

#include <cmath>

#include "base/rounding.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"

namespace korval::air_top_up {
namespace {

using gas::Divide;
using gas::FillTemperature;
using gas::GasConstant;
using gas::Showable;

// Two passes of SolveAddedAmount that agree this closely end it (kmol/m3).
constexpr double kAmountTolerance = 0.001;

const gas::GasComposition kAir{gas::AirOxygenFraction, 0.0, gas::AirNitrogenFraction};

// `start` with `addedAmount` of a gas of contents `added` put in, at `pressureKpa`.
CylinderContents WithAdded(const CylinderContents& start, const gas::GasComposition& added,
                           double addedAmount, double pressureKpa) {
  CylinderContents c;
  c.pressureKpa = pressureKpa;
  c.nHe = Showable(start.nHe + addedAmount * added.fHe);
  c.nO2 = Showable(start.nO2 + addedAmount * added.fO2);
  c.nN2 = Showable(start.nN2 + addedAmount * added.fN2);
  c.n = Showable(c.nHe + c.nO2 + c.nN2);
  c.fractions.fHe = Divide(c.nHe, c.n);
  c.fractions.fO2 = Divide(c.nO2, c.n);
  c.fractions.fN2 = Divide(c.nN2, c.n);
  return c;
}

}  // namespace

CylinderContents ContentsAtPressure(const gas::GasComposition& mix, double pressureKpa,
                                    gas::GasModel gasModel) {
  CylinderContents c;
  c.pressureKpa = pressureKpa;
  c.fractions = mix;
  c.n = gas::MixMolarDensity(pressureKpa, FillTemperature, mix, gasModel);
  c.nHe = mix.fHe * c.n;
  c.nO2 = mix.fO2 * c.n;
  c.nN2 = mix.fN2 * c.n;
  return c;
}

AddedAmount SolveAddedAmount(const CylinderContents& start, const gas::GasComposition& added,
                             double pressureKpa, gas::GasModel gasModel) {
  AddedAmount result;
  // The amount the pressure rise would take if every gas were ideal.
  result.addedAmount = Divide(pressureKpa - start.pressureKpa, GasConstant * FillTemperature);
  result.contents = WithAdded(start, added, result.addedAmount, pressureKpa);
  while (result.passes < kMaxAddedAmountPasses) {
    ++result.passes;
    const double previous = result.addedAmount;
    const gas::GasComposition& x = result.contents.fractions;
    // What the cylinder holds at the target pressure with the mix this amount gives,
    // less what was in it before.
    result.addedAmount =
        Showable(gas::MixMolarDensity(pressureKpa, FillTemperature, x, gasModel) - start.n);
    result.contents = WithAdded(start, added, result.addedAmount, pressureKpa);
    if (std::fabs(previous - result.addedAmount) < kAmountTolerance) return result;
  }
  throw gas::CalcError(gas::CalcFault::kDidNotSettle);
}

TopUpRow AirTopUpRow(const CylinderContents& start, double pressureKpa, const TopUpLimits& limits,
                     double narcoticOxygenFactor, gas::GasModel gasModel) {
  const double k = narcoticOxygenFactor;
  const gas::GasComposition x =
      SolveAddedAmount(start, kAir, pressureKpa, gasModel).contents.fractions;
  const double mnd = limits.maxNarcoticDepthMetres;
  const double airNarcotic = gas::AirOxygenFraction * k + gas::AirNitrogenFraction;
  // The depth at which the oxygen reaches max pO2 (10 metres of water per bar).
  const double modMetres = Showable((Divide(limits.maxPO2Bar, x.fO2) - 1) * 10);
  // The depth at which the mix is as narcotic as air at MND.
  const double narcoticLimitMetres =
      Showable(Divide((mnd + 10) * airNarcotic, x.fO2 * k + x.fN2) - 10);
  TopUpRow row;
  row.pressureKpa = pressureKpa;
  row.fractions = x;
  if (narcoticLimitMetres > modMetres) {
    row.depthMetres = modMetres;
    row.ppO2Bar = limits.maxPO2Bar;
    row.nadMetres = Showable(((modMetres + 10) * (x.fO2 * k + x.fN2)) / airNarcotic - 10);
  } else {
    row.depthMetres = narcoticLimitMetres;
    row.ppO2Bar = Showable((narcoticLimitMetres / 10 + 1) * x.fO2);
    row.nadMetres = mnd;
  }
  return row;
}

double TopUpStartPressureKpa(double pressureKpa, double pressureFactor) {
  // Tens of the user's unit: kPa / factor is hundredths of a unit, so / 1000 counts tens.
  const double tens = base::TruncateDecimal(Showable(pressureKpa / pressureFactor / 1000), 0);
  return tens * 1000 * pressureFactor;
}

AirTopUpTable MakeAirTopUpTable(const CylinderContents& start, const TopUpLimits& limits,
                                int pressureStep, double pressureFactor,
                                double narcoticOxygenFactor, gas::GasModel gasModel) {
  AirTopUpTable table;
  table.start = start;
  table.limits = limits;
  table.pressureStep = pressureStep;
  table.pressureFactor = pressureFactor;
  table.narcoticOxygenFactor = narcoticOxygenFactor;
  table.gasModel = gasModel;
  table.startPressureKpa = TopUpStartPressureKpa(start.pressureKpa, pressureFactor);
  return table;
}

std::vector<TopUpRow> AirTopUpRows(const AirTopUpTable& table, int firstRow, int rowCount) {
  // The step times 100 in real arithmetic, whatever its size, then into kPa.
  const double stepKpa = static_cast<double>(table.pressureStep) * 100 * table.pressureFactor;
  double pressureKpa = table.startPressureKpa;
  for (int i = 0; i < firstRow; ++i) pressureKpa = pressureKpa + stepKpa;
  std::vector<TopUpRow> rows;
  for (int i = 0; i < rowCount; ++i) {
    pressureKpa = Showable(pressureKpa + stepKpa);
    rows.push_back(AirTopUpRow(table.start, pressureKpa, table.limits, table.narcoticOxygenFactor,
                               table.gasModel));
  }
  return rows;
}

}  // namespace korval::air_top_up
