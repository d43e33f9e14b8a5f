#include "gas/compressibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "gas/calc_error.h"
#include "support/calc_fault.h"

namespace korval::gas {
namespace {

constexpr GasModel kRealGas = GasModel::kRealGas;
constexpr GasModel kIdealGasModel = GasModel::kIdealGas;

using Factor = double (*)(double, double, GasModel);

struct PureGas {
  const char* name;
  Factor factor;
  const BeattieBridgemanConstants* constants;
};

const PureGas kGases[] = {
    {"helium", CompressibilityHelium, &kHeliumConstants},
    {"oxygen", CompressibilityOxygen, &kOxygenConstants},
    {"nitrogen", CompressibilityNitrogen, &kNitrogenConstants},
};

// The fault of the real-gas factor at `pressureKpa` and `temperatureK`; none if it has one.
std::optional<CalcFault> FaultOf(Factor factor, double pressureKpa, double temperatureK) {
  return testing::FaultOf([&] { factor(pressureKpa, temperatureK, kRealGas); });
}

TEST(CompressibilityTest, FactorsAtRoomTemperatureToThreeDecimals) {
  struct Case {
    double pressureKpa;
    Factor factor;
    const char* gas;
    double expected;
  } cases[] = {
      {100, CompressibilityOxygen, "O2", 0.999},     {100, CompressibilityNitrogen, "N2", 1.000},
      {100, CompressibilityHelium, "He", 1.001},     {10000, CompressibilityOxygen, "O2", 0.948},
      {10000, CompressibilityNitrogen, "N2", 1.000}, {10000, CompressibilityHelium, "He", 1.052},
      {20000, CompressibilityOxygen, "O2", 0.945},   {20000, CompressibilityNitrogen, "N2", 1.050},
      {20000, CompressibilityHelium, "He", 1.101},   {30000, CompressibilityOxygen, "O2", 0.984},
      {30000, CompressibilityNitrogen, "N2", 1.127}, {30000, CompressibilityHelium, "He", 1.147},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.factor(c.pressureKpa, FillTemperature, kRealGas), c.expected, 0.0005)
        << "case " << c.gas << " at " << c.pressureKpa << " kPa";
  }
}

TEST(CompressibilityTest, VolumeIterationToTheLastDigit) {
  // Z to the last bit and the passes, from a separate pass-by-pass evaluation of the
  // equation in double precision, each formula in the order it is written. A rearranged
  // formula, or the Z of the volume after the last evaluation, changes the last digits.
  struct Case {
    double pressureKpa;
    const BeattieBridgemanConstants* constants;
    const char* gas;
    double z;
    int passes;
  } cases[] = {
      {20000, &kOxygenConstants, "O2", 0.9451542024499998, 5},
      {20000, &kNitrogenConstants, "N2", 1.0496485807471314, 8},
      {20000, &kHeliumConstants, "He", 1.1006986072565665, 7},
      {30000, &kOxygenConstants, "O2", 0.9839498328562155, 8},
      {30000, &kNitrogenConstants, "N2", 1.1274822656626013, 12},
      {30000, &kHeliumConstants, "He", 1.1468602067558125, 8},
  };
  for (const Case& c : cases) {
    const CompressibilitySolution s =
        BeattieBridgemanSolve(c.pressureKpa, FillTemperature, *c.constants);
    EXPECT_EQ(s.Z, c.z) << "case " << c.gas << " at " << c.pressureKpa << " kPa";
    EXPECT_EQ(s.Passes, c.passes) << "case " << c.gas << " at " << c.pressureKpa << " kPa";
  }
}

TEST(CompressibilityTest, TheRealGasModelIsTheBeattieBridgemanSolve) {
  for (const PureGas& g : kGases) {
    const double real = BeattieBridgemanSolve(25000, 300, *g.constants).Z;
    EXPECT_NE(real, 1.0) << "case " << g.name;
    EXPECT_EQ(g.factor(25000, 300, kRealGas), real) << "case " << g.name;
  }
}

TEST(CompressibilityTest, ShapeOfTheCurvesAtRoomTemperature) {
  // Helium is always stiffer than ideal; oxygen dips below 1 and comes back above it
  // between 300 and 400 bar.
  for (double p : {1.0, 500.0, 5000.0, 25000.0, 40000.0}) {
    EXPECT_GT(CompressibilityHelium(p, FillTemperature, kRealGas), 1.0) << "case " << p << " kPa";
  }
  EXPECT_LT(CompressibilityOxygen(30000, FillTemperature, kRealGas), 1.0);
  EXPECT_GT(CompressibilityOxygen(40000, FillTemperature, kRealGas), 1.0);
  // A negative pressure is not refused: a negative volume, and Z near 1.
  EXPECT_NEAR(CompressibilityOxygen(-100, FillTemperature, kRealGas), 1.0, 0.01);
}

TEST(CompressibilityTest, AirAtTwoHundredBar) {
  EXPECT_NEAR(MixtureCompressibility(20000, FillTemperature, {0.21, 0, 0.79}, kRealGas), 1.028,
              0.0005);
}

TEST(CompressibilityTest, MixtureWeighsEachGasByItsOwnFraction) {
  // Trimix 18/45 at 200 bar: distinct fractions, so a swapped gas or fraction shows. The
  // figure is 0.45 Z_He + 0.18 Z_O2 + 0.37 Z_N2 from the same separate evaluation.
  EXPECT_EQ(MixtureCompressibility(20000, FillTemperature, {0.18, 0.45, 0.37}, kRealGas),
            1.0538121045828934);
}

TEST(CompressibilityTest, IdealGasIsExactlyOneWithoutComputing) {
  struct Case {
    const char* name;
    double pressureKpa;
    double temperatureK;
  } cases[] = {
      {"200 bar", 20000, FillTemperature},
      {"pressure 0", 0, FillTemperature},
      {"0 K", 20000, 0},
      {"far above blending", 1e6, 200},
  };
  for (const Case& c : cases) {
    for (const PureGas& g : kGases) {
      EXPECT_EQ(g.factor(c.pressureKpa, c.temperatureK, kIdealGasModel), 1.0)
          << "case " << c.name << ", " << g.name;
    }
    EXPECT_EQ(
        MixtureCompressibility(c.pressureKpa, c.temperatureK, {0.25, 0.25, 0.5}, kIdealGasModel),
        1.0)
        << "case " << c.name;
  }
  // The mix's factor is then the sum of the fractions it is given.
  EXPECT_EQ(MixtureCompressibility(20000, FillTemperature, {0.25, 0, 0.5}, kIdealGasModel), 0.75);
}

TEST(CompressibilityTest, RealGasFaults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double pressureKpa;
    double temperatureK;
    CalcFault fault;
  } cases[] = {
      {"pressure 0", 0, FillTemperature, CalcFault::kDivisionByZero},
      {"0 K", 20000, 0, CalcFault::kDivisionByZero},
      {"pressure NaN", nan, FillTemperature, CalcFault::kInvalidOperation},
      {"temperature infinite", 20000, inf, CalcFault::kInvalidOperation},
  };
  for (const Case& c : cases) {
    for (const PureGas& g : kGases) {
      EXPECT_EQ(FaultOf(g.factor, c.pressureKpa, c.temperatureK), c.fault)
          << "case " << c.name << ", " << g.name;
    }
  }
}

TEST(CompressibilityTest, VolumesThatAlternateDoNotSettle) {
  struct Case {
    const char* name;
    Factor factor;
    double pressureKpa;
    double temperatureK;
  } cases[] = {
      {"oxygen 1325 bar", CompressibilityOxygen, 132500, FillTemperature},
      {"nitrogen 1100 bar", CompressibilityNitrogen, 110000, FillTemperature},
      {"nitrogen 1175 bar, a cycle of four", CompressibilityNitrogen, 117500, FillTemperature},
      {"oxygen 500 bar at -50 C", CompressibilityOxygen, 50000, 223},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.factor, c.pressureKpa, c.temperatureK), CalcFault::kDidNotSettle)
        << "case " << c.name;
  }
}

TEST(CompressibilityTest, SlowVolumesNearTheEdgeStillSettle) {
  // Just below where the volumes start to alternate, they creep towards the answer for
  // thousands of passes; that is a result, not a fault.
  struct Case {
    const char* name;
    const BeattieBridgemanConstants* constants;
    double pressureKpa;
    double temperatureK;
    int passes;
  } cases[] = {
      {"oxygen 1000 bar", &kOxygenConstants, 100000, FillTemperature, 2798},
      {"oxygen 675 bar at -20 C", &kOxygenConstants, 67500, 253, 5278},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeattieBridgemanSolve(c.pressureKpa, c.temperatureK, *c.constants).Passes, c.passes)
        << "case " << c.name;
  }
}

TEST(CompressibilityTest, AGasTheMixDoesNotHoldCannotFailIt) {
  // At 1500 bar oxygen's volumes never settle, but pure helium has a factor there.
  EXPECT_EQ(FaultOf(CompressibilityOxygen, 150000, FillTemperature), CalcFault::kDidNotSettle);
  EXPECT_EQ(MixtureCompressibility(150000, FillTemperature, {0, 1, 0}, kRealGas),
            CompressibilityHelium(150000, FillTemperature, kRealGas));
}

TEST(CompressibilityTest, MolarDensity) {
  const double idealAmount = 20000 / (8.3144 * 293.0);
  EXPECT_EQ(MolarDensity(20000, FillTemperature, 1.0), idealAmount);
  const double zAir = MixtureCompressibility(20000, FillTemperature, {0.21, 0, 0.79}, kRealGas);
  EXPECT_EQ(MixMolarDensity(20000, FillTemperature, {0.21, 0, 0.79}, kRealGas), idealAmount / zAir);

  struct Case {
    const char* name;
    double temperatureK;
    double z;
    CalcFault fault;
  } faults[] = {
      {"Z 0", FillTemperature, 0, CalcFault::kDivisionByZero},
      {"0 K", 0, 1, CalcFault::kDivisionByZero},
      {"Z NaN", FillTemperature, std::nan(""), CalcFault::kInvalidOperation},
  };
  for (const Case& c : faults) {
    EXPECT_EQ(testing::FaultOf([&] { MolarDensity(20000, c.temperatureK, c.z); }), c.fault)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::gas
