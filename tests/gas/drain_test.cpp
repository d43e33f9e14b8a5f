#include "gas/drain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "gas/compressibility.h"
#include "support/calc_fault.h"

namespace korval::gas {
namespace {

constexpr GasModel kRealGas = GasModel::kRealGas;
constexpr GasModel kIdealGas = GasModel::kIdealGas;
constexpr GasComposition kNitrox32{0.32, 0.0, 0.68};

TEST(DrainTest, LargestKeptShareMeetsEveryStep) {
  const double tolerance = 1e-9;
  struct Case {
    const char* name;
    std::vector<KeptLinear> additions;
    std::optional<double> keptShare;
  } cases[] = {
      {"no steps", {}, 1.0},
      {"every step adds gas", {{10, -5}, {3, 0}, {0, 2}}, 1.0},
      // 200 bar of EAN32 to 200 bar of EAN50 from oxygen and air, in bar: air brings the
      // missing nitrogen, (100 - 136 k) / 0.791, so k <= 100 / 136.
      {"too much nitrogen kept", {{100 / 0.791, -136 / 0.791}, {52.9, 10}}, 100.0 / 136},
      {"a residue within the tolerance is no drain", {{0.0, -1e-17}}, 1.0},
      // -1e-9 = -1e-6 k at k = 1e-3.
      {"a shortfall beyond the tolerance", {{0.0, -1e-6}}, 1e-3},
      // -10 + 20 k >= 0 from k = 0.5; 8 - 10 k >= 0 up to k = 0.8.
      {"a step that needs the kept gas", {{-10, 20}, {8, -10}}, 0.8},
      {"needs more kept gas than another allows", {{-10, 20}, {4, -10}}, std::nullopt},
      {"short even from empty", {{-5, 0}}, std::nullopt},
      {"short at both ends", {{-5, 2}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> k = LargestKeptShare(c.additions, tolerance);
    ASSERT_EQ(k.has_value(), c.keptShare.has_value()) << "case " << c.name;
    if (k) {
      EXPECT_NEAR(*k, *c.keptShare, 1e-9) << "case " << c.name;
    }
  }
}

TEST(DrainTest, DrainedPressureIsRoundedDownToAWholeUnit) {
  // 200 bar of EAN32 in Ideal Gas: n = 20000 / (R 293) kmol/m3, and k n stands at k 200 bar.
  const double ideal200 = 20000 / (GasConstant * FillTemperature);
  const double ideal3000Psi = 3000 * 6.9 / (GasConstant * FillTemperature);
  struct Case {
    const char* name;
    double keptShare;
    double initialAmount;
    double temperatureK;
    GasModel model;
    double kpaPerUnit;
    double drainedKpa;
  } cases[] = {
      {"147.06 bar", 100.0 / 136, ideal200, FillTemperature, kIdealGas, 100, 14700},
      {"exactly 147 bar", 0.735, ideal200, FillTemperature, kIdealGas, 100, 14700},
      // 0.145 x 20000 comes out 2899.9999999999995 kPa, which is 29 bar.
      {"exactly 29 bar", 0.145, ideal200, FillTemperature, kIdealGas, 100, 2900},
      // 3000 psi x 100 / 136 = 2205.88 psi; in bar the same gas stands at 152.2 bar.
      {"2205.88 psi", 100.0 / 136, ideal3000Psi, FillTemperature, kIdealGas, 6.9, 2205 * 6.9},
      {"152.2 bar", 100.0 / 136, ideal3000Psi, FillTemperature, kIdealGas, 100, 15200},
      // Read warmer the same gas stands higher: 200 bar x 313.15 / 293 = 213.75 bar.
      {"read at 40 C", 1.0, ideal200, 313.15, kIdealGas, 100, 21300},
      {"0.8 bar is emptied", 0.004, ideal200, FillTemperature, kIdealGas, 100, 0},
      {"nothing kept in Real Gas", 0.0, 8.0, FillTemperature, kRealGas, 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrainedPressureKpa(c.keptShare, c.initialAmount, kNitrox32, c.temperatureK, c.model,
                                 c.kpaPerUnit),
              c.drainedKpa)
        << "case " << c.name;
  }
}

TEST(DrainTest, RealGasDrainedPressureHoldsNoMoreThanTheKeptAmount) {
  // In Real Gas the kept amount does not scale the pressure: the figure is the whole bar
  // whose amount is at most the kept one, with the next bar's above it.
  const double initial = MixMolarDensity(20000, FillTemperature, kNitrox32, kRealGas);
  for (double k : {0.5, 0.735, 0.9}) {
    const double kept = k * initial;
    const double drained =
        DrainedPressureKpa(k, initial, kNitrox32, FillTemperature, kRealGas, 100);
    EXPECT_EQ(std::fmod(drained, 100), 0) << "case k " << k;
    EXPECT_LE(MixMolarDensity(drained, FillTemperature, kNitrox32, kRealGas), kept)
        << "case k " << k;
    EXPECT_GT(MixMolarDensity(drained + 100, FillTemperature, kNitrox32, kRealGas), kept)
        << "case k " << k;
  }
}

TEST(DrainTest, AFigureThatIsNotANumberIsRefused) {
  const double nan = std::nan("");
  const KeptLinear additions[] = {{nan, -1.0}};
  EXPECT_EQ(testing::FaultOf([&] { LargestKeptShare(additions, 0.0); }),
            CalcFault::kInvalidOperation);
  EXPECT_EQ(testing::FaultOf(
                [&] { DrainedPressureKpa(nan, 8.0, kNitrox32, FillTemperature, kIdealGas, 100); }),
            CalcFault::kInvalidOperation);
}

}  // namespace
}  // namespace korval::gas
