#include "gas/mix_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"

namespace korval::gas {
namespace {

using gas::CalcFault;
using gas::FillTemperature;
constexpr gas::GasModel kIdealGasModel = gas::GasModel::kIdealGas;

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;

// The fault of solving for the pressure of `amount` kmol/m3 of the mix; none if it has one.
std::optional<CalcFault> FaultOf(double amount, double fHe, double fO2, double fN2,
                                 gas::GasModel gasModel) {
  return testing::FaultOf([&] {
    SolveMixPressure(amount, {fO2, fHe, fN2}, FillTemperature, gasModel);
  });
}

TEST(MixPressureTest, IdealGasSettlesInOnePassAtNRT) {
  for (double amount : {0.0, 0.5, 8.2, 12.3}) {
    const MixPressureSolution s = SolveMixPressure(amount, {0.25, 0.25, 0.5}, 293, kIdealGasModel);
    EXPECT_EQ(s.PressureKpa, amount * 8.3144 * 293) << "case " << amount << " kmol/m3";
    EXPECT_EQ(s.Passes, 1) << "case " << amount << " kmol/m3";
  }
}

TEST(MixPressureTest, RealGasAmountSolvesBackToItsPressure) {
  struct Case {
    const char* name;
    double pressureKpa;
    double fHe, fO2, fN2;
  } cases[] = {
      {"air 1 bar", 100, 0, 0.209, 0.791},
      {"air 200 bar", 20000, 0, 0.209, 0.791},
      {"nitrox 32 at 232 bar", 23200, 0, 0.32, 0.68},
      {"oxygen 50 bar", 5000, 0, 1, 0},
      {"helium 150 bar", 15000, 1, 0, 0},
      {"trimix 18/45 at 300 bar", 30000, 0.45, 0.18, 0.37},
  };
  for (const Case& c : cases) {
    const double amount =
        gas::MixMolarDensity(c.pressureKpa, FillTemperature, {c.fO2, c.fHe, c.fN2}, kRealGas);
    const MixPressureSolution s =
        SolveMixPressure(amount, {c.fO2, c.fHe, c.fN2}, FillTemperature, kRealGas);
    EXPECT_NEAR(s.PressureKpa, c.pressureKpa, 0.01) << "case " << c.name;
    // The ideal start is off by the compressibility, so the real gas takes more passes.
    EXPECT_GT(s.Passes, 1) << "case " << c.name;
    EXPECT_LT(s.Passes, 100) << "case " << c.name;
  }
}

TEST(MixPressureTest, RealGasToTheLastDigit) {
  // Pressure and passes from a separate pass-by-pass evaluation in double precision: the
  // halfway steps, and the pressure at which Z was last taken rather than n R T Z.
  struct Case {
    const char* name;
    double amount;
    double fHe, fO2, fN2;
    double pressureKpa;
    int passes;
  } cases[] = {
      {"air", 10.0, 0, 0.209, 0.791, 25997.601661354438, 28},
      {"trimix 18/45", 12.0, 0.45, 0.18, 0.37, 33008.75673333609, 30},
  };
  for (const Case& c : cases) {
    const MixPressureSolution s =
        SolveMixPressure(c.amount, {c.fO2, c.fHe, c.fN2}, FillTemperature, kRealGas);
    EXPECT_EQ(s.PressureKpa, c.pressureKpa) << "case " << c.name;
    EXPECT_EQ(s.Passes, c.passes) << "case " << c.name;
  }
}

TEST(MixPressureTest, Faults) {
  struct Case {
    const char* name;
    double amount;
    double fO2;
    CalcFault fault;
  } cases[] = {
      {"empty cylinder, real gas", 0, 0.209, CalcFault::kDivisionByZero},
      {"amount NaN", std::numeric_limits<double>::quiet_NaN(), 0.209, CalcFault::kInvalidOperation},
      {"amount beyond a double", 1e306, 0.209, CalcFault::kOverflow},
      // Some 1500 bar of oxygen: its factor itself does not settle, and that propagates.
      {"oxygen far above blending", 50, 1, CalcFault::kDidNotSettle},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.amount, 0, c.fO2, 1 - c.fO2, kRealGas), c.fault) << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::gas
