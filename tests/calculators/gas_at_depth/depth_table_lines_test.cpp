// The depth table's lines against strings written by hand: the columns, the marks, the pages,
// the basis line, the label lines and the report block for MIXDAT.OUT. The figures in them
// are worked out in the comments (RT = 8.3144 x 293.15 = 2437.366 at 20 C).
#include "calculators/gas_at_depth/depth_table_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/gas_at_depth/depth_table.h"
#include "shell/settings.h"

namespace korval::gas_at_depth {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr double kWater20C = 293.15;
constexpr double kFeet = 0.3048;
// Code page 437's degree sign, as the screen shows temperatures.
const std::string kDegree = "\xF8";

shell::Settings SettingsOf(shell::UnitSystem units, gas::GasModel model, bool narcoticOxygen) {
  shell::Settings s;
  s.units = units;
  s.model = model;
  s.narcoticOxygen = narcoticOxygen;
  return s;
}

const shell::Settings kMetric = SettingsOf(shell::UnitSystem::kMetric, kRealGas, false);
const shell::Settings kImperial = SettingsOf(shell::UnitSystem::kImperial, kIdealGas, false);

DepthTable TableOf(double o2Percent, double hePercent, gas::GasModel model, double metresPerUnit,
                   double k = 0, double temperatureK = kWater20C) {
  return MakeDepthTable(
      {MixOfContents(o2Percent, hePercent), temperatureK, k, model, metresPerUnit});
}

TEST(DepthTableLinesTest, HeadingNamesOverUnits) {
  const shell::Lines metric = {
      "   Depth   Ambient    ppO2    ppHe      END   Density   Limits",
      "     [m]     [bar]   [bar]   [bar]      [m]     [g/L]",
  };
  const shell::Lines imperial = {
      "   Depth   Ambient    ppO2    ppHe      END   Density   Limits",
      "    [ft]     [bar]   [bar]   [bar]     [ft]     [g/L]",
  };
  EXPECT_EQ(TableHeadingLines(kMetric), metric);
  EXPECT_EQ(TableHeadingLines(kImperial), imperial);
}

TEST(DepthTableLinesTest, RowsUnderTheHeadingWithTheirMarks) {
  struct Case {
    const char* name;
    DepthTable table;
    size_t row;
    const shell::Settings& settings;
    std::string line;
  } cases[] = {
      // 4 bar, ppO2 0.836, END 30 m (air is its own narcotic reference), 4.734 g/L.
      {"air at 30 m", TableOf(20.9, 0, kIdealGas, 1), 10, kMetric,
       "      30      4.00    0.84    0.00     30.0      4.73"},
      // 4.6 bar: 1.472 bar O2; END 46 x 0.68 / 0.791 - 10 = 29.54 m;
      // 29.28888 g/mol x 460 / 2437.366 = 5.53 g/L.
      {"EAN32 at 36 m", TableOf(32, 0, kIdealGas, 1), 12, kMetric,
       "      36      4.60    1.47    0.00     29.5      5.53   ppO2>1.4 >5.2 g/L"},
      // 5.2 bar: 1.664 bar; END 52 x 0.68 / 0.791 - 10 = 34.70 m; x 520 / 2437.366 = 6.25 g/L.
      {"EAN32 at 42 m", TableOf(32, 0, kIdealGas, 1), 14, kMetric,
       "      42      5.20    1.66    0.00     34.7      6.25   ppO2>1.6 >6.2 g/L"},
      // 11.2 bar: 1.12 and 7.84 bar; END 112 x 0.2 / 0.791 - 10 = 18.32 m;
      // 11.60442 x 1120 / 2437.366 = 5.33 g/L.
      {"10/70 at 102 m", TableOf(10, 70, kIdealGas, 1), 34, kMetric,
       "     102     11.20    1.12    7.84     18.3      5.33   >5.2 g/L"},
      // 10 ft = 3.048 m, 1.3048 bar: 0.130 and 0.913 bar; END 13.048 x 0.2 / 0.791 - 10 =
      // -6.7009 m = -21.98 ft; 11.60442 x 130.48 / 2437.366 = 0.62 g/L.
      {"10/70 at 10 ft", TableOf(10, 70, kIdealGas, kFeet), 1, kImperial,
       "      10      1.30    0.13    0.91    -22.0      0.62   ppO2<0.16"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowLine(c.table.rows.at(c.row), c.settings), c.line) << "case " << c.name;
  }
}

TEST(DepthTableLinesTest, MarksOfEveryKindFitThePane) {
  struct Case {
    OxygenMark oxygen;
    DensityMark density;
    const char* marks;
  } cases[] = {
      {OxygenMark::kNone, DensityMark::kNone, ""},
      {OxygenMark::kHypoxic, DensityMark::kNone, "ppO2<0.16"},
      {OxygenMark::kAboveWorking, DensityMark::kNone, "ppO2>1.4"},
      {OxygenMark::kAboveHard, DensityMark::kNone, "ppO2>1.6"},
      {OxygenMark::kNone, DensityMark::kAboveAdvised, ">5.2 g/L"},
      {OxygenMark::kNone, DensityMark::kAboveHard, ">6.2 g/L"},
      {OxygenMark::kAboveWorking, DensityMark::kAboveHard, "ppO2>1.4 >6.2 g/L"},
      {OxygenMark::kHypoxic, DensityMark::kAboveHard, "ppO2<0.16 >6.2 g/L"},
  };
  for (const Case& c : cases) {
    // The widest figures a table can hold: 390 ft, 12.9 bar, 100 % helium, END below zero.
    DepthRow row{118.872, 12.8872, 1.6, 12.8872, -10, 99.99, c.oxygen, c.density};
    EXPECT_EQ(LimitMarks(row), c.marks) << "case " << c.marks;
    EXPECT_LE(RowLine(row, kImperial).size(), 78u) << "case " << c.marks;
  }
}

TEST(DepthTableLinesTest, PagesRepeatTheHeading) {
  // 10/70 in Ideal Gas runs the full 40 rows (6.2 g/L only at 120.2 m).
  const DepthTable table = TableOf(10, 70, kIdealGas, 1);
  ASSERT_EQ(table.rows.size(), 40u);
  const shell::Lines heading = TableHeadingLines(kMetric);
  struct Case {
    int linesPerPage;
    size_t pages;
    size_t rowsOnLastPage;
  } cases[] = {
      {12, 4, 10},  // 10 rows a page
      {14, 4, 4},   // 12, 12, 12 and 4
      {42, 1, 40},  // all of it on one page
      {2, 40, 1},   // never less than one row a page
  };
  for (const Case& c : cases) {
    const std::vector<shell::Lines> pages = TablePages(table, kMetric, c.linesPerPage);
    ASSERT_EQ(pages.size(), c.pages) << "case " << c.linesPerPage;
    size_t rowsSeen = 0;
    for (const shell::Lines& page : pages) {
      ASSERT_GE(page.size(), 3u) << "case " << c.linesPerPage;
      EXPECT_EQ(shell::Lines(page.begin(), page.begin() + 2), heading) << "case " << c.linesPerPage;
      for (size_t i = 2; i < page.size(); ++i, ++rowsSeen) {
        EXPECT_EQ(page[i], RowLine(table.rows[rowsSeen], kMetric)) << "case " << c.linesPerPage;
      }
    }
    EXPECT_EQ(rowsSeen, 40u) << "case " << c.linesPerPage;
    EXPECT_EQ(pages.back().size() - 2, c.rowsOnLastPage) << "case " << c.linesPerPage;
  }
  // The fourth page of ten starts at 90 m: 10 bar, 1.00 and 7.00 bar,
  // END 100 x 0.2 / 0.791 - 10 = 15.28 m, 11.60442 x 1000 / 2437.366 = 4.76 g/L.
  EXPECT_EQ(TablePages(table, kMetric, 12)[3][2],
            "      90     10.00    1.00    7.00     15.3      4.76");
}

TEST(DepthTableLinesTest, BasisLineSaysTemperatureAndModel) {
  struct Case {
    const char* name;
    DepthTableInputs in;
    const shell::Settings& settings;
    shell::FigureLayout layout;
    std::string line;
  } cases[] = {
      {"metric, Real Gas, screen",
       {{}, 293.15, 0, kRealGas, 1},
       kMetric,
       shell::FigureLayout::kScreen,
       " Density at a water temperature of 20.0[" + kDegree + "C], Real Gas (Beattie - Bridgeman)"},
      {"metric, Real Gas, report",
       {{}, 293.15, 0, kRealGas, 1},
       kMetric,
       shell::FigureLayout::kReport,
       " Density at a water temperature of 20.0 [C], Real Gas (Beattie - Bridgeman)"},
      // 293.15 K is 20 C is 68 F.
      {"imperial, Ideal Gas, screen",
       {{}, 293.15, 0, kIdealGas, kFeet},
       kImperial,
       shell::FigureLayout::kScreen,
       " Density at a water temperature of 68.0[" + kDegree + "F], Ideal Gas (Z = 1)"},
      {"imperial, Ideal Gas, report",
       {{}, 293.15, 0, kIdealGas, kFeet},
       kImperial,
       shell::FigureLayout::kReport,
       " Density at a water temperature of 68.0 [F], Ideal Gas (Z = 1)"},
      // Below freezing, as sea water gets: 271.65 K is -1.5 C.
      {"metric, cold",
       {{}, 271.65, 0, kRealGas, 1},
       kMetric,
       shell::FigureLayout::kReport,
       " Density at a water temperature of -1.5 [C], Real Gas (Beattie - Bridgeman)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BasisLine(c.in, c.settings, c.layout), c.line) << "case " << c.name;
    EXPECT_LE(c.line.size(), 78u) << "case " << c.name;
  }
}

TEST(DepthTableLinesTest, LabelLines) {
  struct Case {
    const char* name;
    DepthTable table;
    const shell::Settings& settings;
    shell::FigureLayout layout;
    shell::Lines lines;
  } cases[] = {
      // MOD (1.4 / 0.32 - 1) x 10 = 33.75 and 40 m; 5.2 and 6.2 g/L at 432.73 and 515.95 kPa
      // (5.2 x 2437.366 / 29.28888...): 33.27 and 41.60 m.
      {"EAN32, metric, screen",
       TableOf(32, 0, kIdealGas, 1),
       kMetric,
       shell::FigureLayout::kScreen,
       {
           " MOD at ppO2 1.4 [bar]   :   33.8[m]   MOD at ppO2 1.6 [bar]   :   40.0[m]",
           " Density 5.2 [g/L] at    :   33.3[m]   Density 6.2 [g/L] at    :   41.6[m]",
       }},
      // MOD 130 and 150 m = 426.51 and 492.13 ft; density depths 99.22 and 120.22 m = 325.52
      // and 394.43 ft; hypoxic below (0.16 / 0.1 - 1) x 10 = 6 m = 19.69 ft.
      {"10/70, imperial, report",
       TableOf(10, 70, kIdealGas, kFeet),
       kImperial,
       shell::FigureLayout::kReport,
       {
           " MOD at ppO2 1.4 [bar]   :  426.5 [ft] MOD at ppO2 1.6 [bar]   :  492.1 [ft]",
           " Density 5.2 [g/L] at    :  325.5 [ft] Density 6.2 [g/L] at    :  394.4 [ft]",
           " Hypoxic: ppO2 0.16 from :   19.7 [ft]",
       }},
      // Helium: 5.2 x 2437.366 / 4.0026 = 3166.5 kPa, 306.65 m; 6.2 g/L: 3775.5 kPa, 367.55 m.
      {"helium, metric, screen",
       TableOf(0, 100, kIdealGas, 1),
       kMetric,
       shell::FigureLayout::kScreen,
       {
           " MOD at ppO2 1.4 [bar]   :  no oxygen  MOD at ppO2 1.6 [bar]   :  no oxygen",
           " Density 5.2 [g/L] at    :  306.7[m]   Density 6.2 [g/L] at    :  367.5[m]",
           " Hypoxic: ppO2 0.16 from :  no oxygen",
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelLines(c.table.labels, c.settings, c.layout), c.lines) << "case " << c.name;
    for (const std::string& line : c.lines) EXPECT_LE(line.size(), 78u) << "case " << c.name;
  }
}

TEST(DepthTableLinesTest, MixTemperatureAndRefusalLines) {
  EXPECT_EQ(MixLine(MixOfContents(18, 45)),
            " Mix               :  18.00 [%] O2   45.00 [%] He   37.00 [%] N2");
  EXPECT_EQ(WaterTemperatureLine(283.15, kMetric, shell::FigureLayout::kScreen),
            " Water temperature :   10.0[" + kDegree + "C]");
  // 283.15 K = 10 C = 50 F.
  EXPECT_EQ(WaterTemperatureLine(283.15, kImperial, shell::FigureLayout::kReport),
            " Water temperature :   50.0 [F]");
  EXPECT_EQ(MixRefusalLine(MixProblem::kNegativeContent), " A content is negative: mix refused");
  EXPECT_EQ(MixRefusalLine(MixProblem::kAboveWhole), " O2 + He above 100 %: mix refused");
  EXPECT_EQ(MixRefusalLine(MixProblem::kNone), "");
}

TEST(DepthTableLinesTest, ReportBlock) {
  // EAN50, Ideal Gas, oxygen narcotic (END = D), 20 C: M = 30.006 g/mol, so the density is
  // ambient x 30.006 x 100 / 2437.366 = ambient x 1.23108 g/L. ppO2 1.4 exactly at 18 m is
  // not past it; 21 m is (1.55), 24 m passes 1.6 (1.70) and ends the table. MOD 18 and 22 m;
  // 5.2 and 6.2 g/L at 422.39 and 503.62 kPa: 32.24 and 40.36 m.
  const shell::Settings s = SettingsOf(shell::UnitSystem::kMetric, kIdealGas, true);
  const DepthTable table = TableOf(50, 0, kIdealGas, 1, 1);
  const shell::Lines expected = {
      "",
      "",
      "******************************************************",
      "*                                                    *",
      "*         Gas at depth: MOD, END and density         *",
      "*                                                    *",
      "******************************************************",
      "",
      " Gas Model         = Ideal Gas",
      " Narcotic Oxygen   = Yes",
      "",
      "",
      " Mix               :  50.00 [%] O2    0.00 [%] He   50.00 [%] N2",
      " Water temperature :   20.0 [C]",
      "",
      "   Depth   Ambient    ppO2    ppHe      END   Density   Limits",
      "     [m]     [bar]   [bar]   [bar]      [m]     [g/L]",
      "       0      1.00    0.50    0.00      0.0      1.23",
      "       3      1.30    0.65    0.00      3.0      1.60",
      "       6      1.60    0.80    0.00      6.0      1.97",
      "       9      1.90    0.95    0.00      9.0      2.34",
      "      12      2.20    1.10    0.00     12.0      2.71",
      "      15      2.50    1.25    0.00     15.0      3.08",
      "      18      2.80    1.40    0.00     18.0      3.45",
      "      21      3.10    1.55    0.00     21.0      3.82   ppO2>1.4",
      "      24      3.40    1.70    0.00     24.0      4.19   ppO2>1.6",
      "",
      " Density at a water temperature of 20.0 [C], Ideal Gas (Z = 1)",
      "",
      " MOD at ppO2 1.4 [bar]   :   18.0 [m]  MOD at ppO2 1.6 [bar]   :   22.0 [m]",
      " Density 5.2 [g/L] at    :   32.2 [m]  Density 6.2 [g/L] at    :   40.4 [m]",
      "",
      "",
  };
  EXPECT_EQ(GasAtDepthReport(table, s), expected);
}

}  // namespace
}  // namespace korval::gas_at_depth
