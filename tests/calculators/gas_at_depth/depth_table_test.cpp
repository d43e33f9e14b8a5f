// The depth table's arithmetic against figures worked out by hand from the formulas:
// ambient D / 10 + 1 bar, ppX = ambient x fX, density M P / (Z R T) with R = 8.3144 and
// RT = 8.3144 x 293.15 = 2437.366 at 20 C, MOD (pp / fO2 - 1) x 10 m.
#include "calculators/gas_at_depth/depth_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculators/gas_at_depth/depth_table_settings.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "shell/settings.h"
#include "shell/units.h"

namespace korval::gas_at_depth {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr double kWater20C = 293.15;
constexpr double kFeet = 0.3048;

const gas::GasComposition kAir = MixOfContents(20.9, 0);
const gas::GasComposition kTrimix1845 = MixOfContents(18, 45);
const gas::GasComposition kTrimix1070 = MixOfContents(10, 70);
const gas::GasComposition kEan32 = MixOfContents(32, 0);
const gas::GasComposition kEan40 = MixOfContents(40, 0);

DepthTableInputs Inputs(const gas::GasComposition& mix, gas::GasModel model,
                        double metresPerUnit = 1, double k = 0) {
  return {mix, kWater20C, k, model, metresPerUnit};
}

TEST(DepthTableTest, TypedContentsAreCheckedAndNitrogenIsTheRest) {
  struct Case {
    const char* name;
    double o2, he;
    MixProblem problem;
  } cases[] = {
      {"air", 20.9, 0, MixProblem::kNone},
      {"oxygen", 100, 0, MixProblem::kNone},
      {"helium", 0, 100, MixProblem::kNone},
      // 20.9 + 79.1 is 100 to the last digit a diver types.
      {"heliair to the whole", 20.9, 79.1, MixProblem::kNone},
      {"negative oxygen", -1, 30, MixProblem::kNegativeContent},
      {"negative helium", 21, -0.1, MixProblem::kNegativeContent},
      {"above the whole", 60, 41, MixProblem::kAboveWhole},
      {"just above the whole", 50, 50.0001, MixProblem::kAboveWhole},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckMix(c.o2, c.he), c.problem) << "case " << c.name;
  }
  // 18/45 leaves 37 % nitrogen; a sum that misses 100 in its last digit leaves none.
  EXPECT_NEAR(kTrimix1845.fN2, 0.37, 1e-15);
  EXPECT_DOUBLE_EQ(kTrimix1845.fO2, 0.18);
  EXPECT_DOUBLE_EQ(kTrimix1845.fHe, 0.45);
  EXPECT_GE(MixOfContents(33.3, 66.7).fN2, 0.0);
}

TEST(DepthTableTest, DensityByHand) {
  struct Case {
    const char* name;
    gas::GasComposition mix;
    double depthMetres;
    double gramsPerLitre;
  } cases[] = {
      // 0.209 x 31.998 + 0.791 x 28.014 = 28.8467 g/mol; 400 kPa x 28.8467 / 2437.366 = 4.7341.
      {"air at 30 m", kAir, 30, 4.734070},
      // 0.18 x 31.998 + 0.37 x 28.014 + 0.45 x 4.0026 = 17.92599; x 700 / 2437.366 = 5.1483.
      {"18/45 at 60 m", kTrimix1845, 60, 5.148259},
      // 100 kPa x 4.0026 / 2437.366 = 0.16422 at the surface.
      {"helium at the surface", MixOfContents(0, 100), 0, 0.164218},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DensityAtDepth(c.depthMetres, kWater20C, c.mix, kIdealGas), c.gramsPerLitre, 1e-6)
        << "case " << c.name;
  }
  // Colder water, denser gas: air at 30 m and 4 C, 400 x 28.8467 / (8.3144 x 277.15) = 5.0074.
  EXPECT_NEAR(DensityAtDepth(30, 277.15, kAir, kIdealGas), 5.007370, 1e-6);
  // Real Gas: the same formula with the mix's factor at 400 kPa absolute.
  const double z = gas::MixtureCompressibility(400, kWater20C, kAir, kRealGas);
  EXPECT_NE(z, 1.0);
  EXPECT_NEAR(DensityAtDepth(30, kWater20C, kAir, kRealGas), 4.734070 / z, 1e-6);
}

TEST(DepthTableTest, DepthsOfTheDensityLimits) {
  // Ideal Gas in closed form: D = (rho R T / M / 100 - 1) x 10 m.
  struct Case {
    const char* name;
    gas::GasComposition mix;
    double at52Metres, at62Metres;
  } cases[] = {
      // 5.2 x 2437.366 / 17.92599 = 707.04 kPa; 6.2 x 2437.366 / 17.92599 = 843.00 kPa.
      {"18/45", kTrimix1845, 60.703515, 74.300345},
      // M = 0.1 x 31.998 + 0.2 x 28.014 + 0.7 x 4.0026 = 11.60442: 1092.2 and 1302.2 kPa.
      {"10/70", kTrimix1070, 99.219634, 120.223410},
      // M = 28.8467: 439.4 and 523.9 kPa.
      {"air", kAir, 33.936826, 42.386216},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DepthAtDensity(5.2, kWater20C, c.mix, kIdealGas).depthMetres, c.at52Metres, 1e-5)
        << "case " << c.name;
    EXPECT_NEAR(DepthAtDensity(6.2, kWater20C, c.mix, kIdealGas).depthMetres, c.at62Metres, 1e-5)
        << "case " << c.name;
    // Real Gas: at the depth found, M P / (Z R T) with Z from the physics is the limit, and a
    // centimetre shallower it is not yet reached. Z stays within a few per mille of 1 there.
    for (double limit : {5.2, 6.2}) {
      const DepthSolution found = DepthAtDensity(limit, kWater20C, c.mix, kRealGas);
      const double d = found.depthMetres;
      const double pressureKpa = (d / 10 + 1) * 100;
      const double z = gas::MixtureCompressibility(pressureKpa, kWater20C, c.mix, kRealGas);
      EXPECT_NEAR(MixMolarMass(c.mix) * pressureKpa / (z * gas::GasConstant * kWater20C), limit,
                  1e-5)
          << "case " << c.name << " at " << limit;
      EXPECT_LT(DensityAtDepth(d - 0.01, kWater20C, c.mix, kRealGas), limit)
          << "case " << c.name << " at " << limit;
      EXPECT_NEAR(d, limit == 5.2 ? c.at52Metres : c.at62Metres, 2.0)
          << "case " << c.name << " at " << limit;
      EXPECT_GT(found.passes, 0) << "case " << c.name;
    }
  }
}

TEST(DepthTableTest, ADensityNotReachedWithinTheSearchIsNoDepth) {
  // Air at 100000 K needs 6.2 x 8.3144 x 1e5 / 28.8467 = 178700 kPa, 17860 m, for 6.2 g/L:
  // beyond the 10000 m searched.
  try {
    DepthAtDensity(6.2, 1e5, kAir, kIdealGas);
    ADD_FAILURE() << "a depth beyond the search";
  } catch (const gas::CalcError& error) {
    EXPECT_EQ(error.Fault(), gas::CalcFault::kDidNotSettle);
  }
  // The same gas at 20000 K reaches it within the search: 35740.2 kPa, 3564.02 m.
  EXPECT_NEAR(DepthAtDensity(6.2, 2e4, kAir, kIdealGas).depthMetres, 3564.021197, 1e-5);
}

TEST(DepthTableTest, DepthsOfTheOxygenLimits) {
  struct Case {
    const char* name;
    gas::GasComposition mix;
    bool hasMod;
    double mod14, mod16;
    bool hypoxic;
    bool hasMinimum;
    double minimumMetres;
  } cases[] = {
      // (1.4 / 0.32 - 1) x 10 = 33.75; (1.6 / 0.32 - 1) x 10 = 40.
      {"EAN32", kEan32, true, 33.75, 40, false, false, 0},
      // (1.4 / 0.1 - 1) x 10 = 130; (1.6 / 0.1 - 1) x 10 = 150; (0.16 / 0.1 - 1) x 10 = 6.
      {"10/70", kTrimix1070, true, 130, 150, true, true, 6},
      // (1.4 / 0.15 - 1) x 10 = 83.33; (1.6 / 0.15 - 1) x 10 = 96.67; 0.15 bar at the surface
      // is hypoxic down to (0.16 / 0.15 - 1) x 10 = 0.67 m.
      {"15/55", MixOfContents(15, 55), true, 83.3333333333, 96.6666666667, true, true,
       0.6666666667},
      // 0.16 bar is exactly what 16 % gives at the surface: not hypoxic.
      {"16 %", MixOfContents(16, 50), true, 77.5, 90, false, false, 0},
      // Without oxygen there is no MOD, and no depth at which the mix is breathable.
      {"helium", MixOfContents(0, 100), false, 0, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    const LabelFigures labels = MakeDepthTable(Inputs(c.mix, kIdealGas)).labels;
    ASSERT_EQ(labels.mod14Metres.has_value(), c.hasMod) << "case " << c.name;
    ASSERT_EQ(labels.mod16Metres.has_value(), c.hasMod) << "case " << c.name;
    if (c.hasMod) {
      EXPECT_NEAR(*labels.mod14Metres, c.mod14, 1e-9) << "case " << c.name;
      EXPECT_NEAR(*labels.mod16Metres, c.mod16, 1e-9) << "case " << c.name;
    }
    EXPECT_EQ(labels.hypoxic, c.hypoxic) << "case " << c.name;
    ASSERT_EQ(labels.minimumDepthMetres.has_value(), c.hasMinimum) << "case " << c.name;
    if (c.hasMinimum) {
      EXPECT_NEAR(*labels.minimumDepthMetres, c.minimumMetres, 1e-9) << "case " << c.name;
    }
  }
}

// The depths of a table's rows, in the unit they are shown in.
std::vector<double> ShownDepths(const DepthTable& table, double metresPerUnit) {
  std::vector<double> depths;
  for (const DepthRow& row : table.rows) depths.push_back(row.depthMetres / metresPerUnit);
  return depths;
}

TEST(DepthTableTest, RowsRunToTheFirstDepthPastAHardLimitOrTheCap) {
  struct Case {
    const char* name;
    DepthTableInputs in;
    size_t rows;
    double lastShown;  // depth of the last row in the unit
    OxygenMark lastOxygen;
    DensityMark lastDensity;
  } cases[] = {
      // 6.2 g/L at 42.39 m: 45 m (6.51 g/L) is the first row past it; ppO2 there 1.15.
      {"air, metric", Inputs(kAir, kIdealGas), 16, 45, OxygenMark::kNone, DensityMark::kAboveHard},
      // 42.39 m is 139.1 ft: 140 ft (42.67 m, 6.23 g/L) ends it.
      {"air, imperial", Inputs(kAir, kIdealGas, kFeet), 15, 140, OxygenMark::kNone,
       DensityMark::kAboveHard},
      // ppO2 1.6 at 40 m and 6.2 g/L at 41.6 m: 42 m passes both (1.66 bar, 6.25 g/L).
      {"EAN32", Inputs(kEan32, kIdealGas), 15, 42, OxygenMark::kAboveHard, DensityMark::kAboveHard},
      // 30 m is exactly 1.6 bar and not past it; 33 m is: 1.72 bar, and
      // M = 0.4 x 31.998 + 0.6 x 28.014 = 29.6076, 430 kPa x 29.6076 / 2437.366 = 5.22 g/L.
      {"EAN40", Inputs(kEan40, kIdealGas), 12, 33, OxygenMark::kAboveHard,
       DensityMark::kAboveAdvised},
      // 6.2 g/L at 120.2 m, ppO2 1.6 at 150 m: the 40 rows end at 117 m, 6.05 g/L.
      {"10/70, the cap", Inputs(kTrimix1070, kIdealGas), 40, 117, OxygenMark::kNone,
       DensityMark::kAboveAdvised},
      // Helium never passes a hard limit in 40 rows: hypoxic to the end.
      {"helium", Inputs(MixOfContents(0, 100), kRealGas), 40, 117, OxygenMark::kHypoxic,
       DensityMark::kNone},
  };
  for (const Case& c : cases) {
    const DepthTable table = MakeDepthTable(c.in);
    ASSERT_EQ(table.rows.size(), c.rows) << "case " << c.name;
    const std::vector<double> shown = ShownDepths(table, c.in.metresPerDepthUnit);
    const double step = c.in.metresPerDepthUnit == 1 ? 3 : 10;
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NEAR(shown[i], step * static_cast<double>(i), 1e-9)
          << "case " << c.name << " row " << i;
    }
    EXPECT_NEAR(shown.back(), c.lastShown, 1e-9) << "case " << c.name;
    EXPECT_EQ(table.rows.back().oxygenMark, c.lastOxygen) << "case " << c.name;
    EXPECT_EQ(table.rows.back().densityMark, c.lastDensity) << "case " << c.name;
  }
}

TEST(DepthTableTest, RowFiguresByHand) {
  struct Case {
    const char* name;
    DepthTableInputs in;
    size_t row;
    double ambientBar, ppO2Bar, ppHeBar, endMetres, gramsPerLitre;
  } cases[] = {
      // 60 m: 7 bar; END (70 x 0.37) / 0.791 - 10 = 22.743 m; density 5.1483 g/L.
      {"18/45 at 60 m", Inputs(kTrimix1845, kIdealGas), 20, 7, 1.26, 3.15, 22.743363, 5.148259},
      // With oxygen narcotic: 70 x (0.18 + 0.37) / (0.209 + 0.791) - 10 = 28.5 m.
      {"18/45 at 60 m, k = 1", Inputs(kTrimix1845, kIdealGas, 1, 1), 20, 7, 1.26, 3.15, 28.5,
       5.148259},
      // 10 ft = 3.048 m: 1.3048 bar; END (13.048 x 0.2) / 0.791 - 10 = -6.70088 m;
      // density 11.60442 x 130.48 / 2437.366 = 0.62122.
      {"10/70 at 10 ft", Inputs(kTrimix1070, kIdealGas, kFeet), 1, 1.3048, 0.13048, 0.91336,
       -6.700885, 0.621222},
  };
  for (const Case& c : cases) {
    const DepthRow row = MakeDepthTable(c.in).rows.at(c.row);
    EXPECT_NEAR(row.ambientBar, c.ambientBar, 1e-12) << "case " << c.name;
    EXPECT_NEAR(row.ppO2Bar, c.ppO2Bar, 1e-12) << "case " << c.name;
    EXPECT_NEAR(row.ppHeBar, c.ppHeBar, 1e-12) << "case " << c.name;
    EXPECT_NEAR(row.endMetres, c.endMetres, 1e-6) << "case " << c.name;
    EXPECT_NEAR(row.densityGramsPerLitre, c.gramsPerLitre, 1e-6) << "case " << c.name;
  }
}

TEST(DepthTableTest, EachRowCarriesTheMostSeriousMarkOfEachKind) {
  struct Case {
    const char* name;
    DepthTableInputs in;
    size_t row;
    OxygenMark oxygen;
    DensityMark density;
  } cases[] = {
      // EAN32, density 5.2 g/L at 33.27 m: 33 m 1.376 bar and 5.17 g/L, nothing passed.
      {"EAN32 at 33 m", Inputs(kEan32, kIdealGas), 11, OxygenMark::kNone, DensityMark::kNone},
      // 36 m: 1.472 bar and 5.53 g/L.
      {"EAN32 at 36 m", Inputs(kEan32, kIdealGas), 12, OxygenMark::kAboveWorking,
       DensityMark::kAboveAdvised},
      // 42 m: 1.664 bar and 6.25 g/L: only the hard limits show.
      {"EAN32 at 42 m", Inputs(kEan32, kIdealGas), 14, OxygenMark::kAboveHard,
       DensityMark::kAboveHard},
      // 10/70: 0.10 and 0.13 bar at 0 and 3 m; 6 m is exactly 0.16 and not below it.
      {"10/70 at 0 m", Inputs(kTrimix1070, kIdealGas), 0, OxygenMark::kHypoxic, DensityMark::kNone},
      {"10/70 at 3 m", Inputs(kTrimix1070, kIdealGas), 1, OxygenMark::kHypoxic, DensityMark::kNone},
      {"10/70 at 6 m", Inputs(kTrimix1070, kIdealGas), 2, OxygenMark::kNone, DensityMark::kNone},
      // 10/70 at 102 m: 11.2 bar, 1.12 bar O2, 11.60442 x 1120 / 2437.366 = 5.33 g/L.
      {"10/70 at 102 m", Inputs(kTrimix1070, kIdealGas), 34, OxygenMark::kNone,
       DensityMark::kAboveAdvised},
      // EAN56 at 15 m: 2.5 x 0.56 = 1.4 bar exactly, although the binary product is a digit
      // above; 30.245 g/mol x 250 / 2437.366 = 3.10 g/L.
      {"EAN56 at 15 m", Inputs(MixOfContents(56, 0), kIdealGas), 5, OxygenMark::kNone,
       DensityMark::kNone},
      // EAN40 at 30 m: exactly 1.6 bar, past the working limit only.
      {"EAN40 at 30 m", Inputs(kEan40, kIdealGas), 10, OxygenMark::kAboveWorking,
       DensityMark::kNone},
  };
  for (const Case& c : cases) {
    const DepthRow row = MakeDepthTable(c.in).rows.at(c.row);
    EXPECT_EQ(row.oxygenMark, c.oxygen) << "case " << c.name;
    EXPECT_EQ(row.densityMark, c.density) << "case " << c.name;
  }
}

TEST(DepthTableTest, WaterThatIsNoTemperatureIsRefused) {
  for (double kelvin : {0.0, -5.0}) {
    DepthTableInputs in = Inputs(kAir, kIdealGas);
    in.waterTemperatureK = kelvin;
    try {
      MakeDepthTable(in);
      ADD_FAILURE() << kelvin << " K gave a table";
    } catch (const gas::CalcError& error) {
      EXPECT_EQ(error.Fault(), gas::CalcFault::kInvalidOperation) << kelvin << " K";
    }
  }
}

TEST(DepthTableTest, TheSettingsGiveTheUnitsAndTheModel) {
  const shell::Settings metric = shell::Settings::Defaults();
  shell::Settings imperial;
  imperial.units = shell::UnitSystem::kImperial;
  imperial.model = kIdealGas;
  imperial.narcoticOxygen = true;
  // 68 F = (68 - 32) x 5 / 9 = 20 C = 293.15 K; 32 F is 0 C.
  EXPECT_NEAR(shell::TemperatureToKelvin(20, metric), 293.15, 1e-12);
  EXPECT_NEAR(shell::TemperatureToKelvin(68, imperial), 293.15, 1e-12);
  EXPECT_NEAR(shell::TemperatureToKelvin(32, imperial), 273.15, 1e-12);
  // 277.15 K = 4 C = 4 x 9 / 5 + 32 = 39.2 F.
  EXPECT_NEAR(shell::KelvinToShown(277.15, metric), 4, 1e-12);
  EXPECT_NEAR(shell::KelvinToShown(277.15, imperial), 39.2, 1e-12);

  const DepthTableInputs in = TableInputs(kAir, 280, imperial);
  EXPECT_EQ(in.model, kIdealGas);
  EXPECT_EQ(in.narcoticOxygenFactor, 1.0);
  EXPECT_EQ(in.metresPerDepthUnit, kFeet);
  EXPECT_EQ(in.waterTemperatureK, 280);
  const DepthTableInputs metricIn = TableInputs(kAir, 280, metric);
  EXPECT_EQ(metricIn.model, kRealGas);
  EXPECT_EQ(metricIn.narcoticOxygenFactor, 0.0);
  EXPECT_EQ(metricIn.metresPerDepthUnit, 1.0);
}

}  // namespace
}  // namespace korval::gas_at_depth
