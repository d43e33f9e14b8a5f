#include "calculators/air_top_up/air_top_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/air_top_up/air_top_up_fill.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"

namespace korval::air_top_up {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
constexpr double kPsi = 0.069;  // bar per psi
// The insides of the panes of the top-up layout.
constexpr console::Rect kTopLeft{2, 2, 39, 9};
constexpr console::Rect kTable{2, 12, 79, 23};

gas::GasComposition Mix(double o2Percent, double hePercent) {
  const double fO2 = o2Percent / 100;
  const double fHe = hePercent / 100;
  return {fO2, fHe, (1 - fHe) - fO2};
}

AirTopUpTable Table(const gas::GasComposition& mix, double bar, int step, double factor,
                    double mndMetres, double k, gas::GasModel gasModel) {
  const CylinderContents start = ContentsAtPressure(mix, bar * 100, gasModel);
  return MakeAirTopUpTable(start, {mndMetres, 1.4}, step, factor, k, gasModel);
}

TEST(AirTopUpFillTest, StartPressureIsCutToWholeTensOfTheUsersUnit) {
  struct Case {
    const char* name;
    double typed;
    double factor;
    double expectedShown;
  } cases[] = {
      {"57 bar", 57, 1, 50},
      {"50 bar stays", 50, 1, 50},
      {"1234 psi", 1234, kPsi, 1230},
      // 1230 x 0.069 x 100 is 8486.999... in binary: cut plainly it would give 1220.
      {"1230 psi stays", 1230, kPsi, 1230},
      {"empty cylinder", 0, 1, 0},
  };
  for (const Case& c : cases) {
    const double kpa = TopUpStartPressureKpa(c.typed * c.factor * 100, c.factor);
    EXPECT_NEAR(kpa / 100 / c.factor, c.expectedShown, 1e-9) << "case " << c.name;
  }
}

TEST(AirTopUpFillTest, EachRowOneStepAboveTheLastAndTheShallowerLimitGoverns) {
  const double airNitrogen = 0.791;
  struct Case {
    const char* name;
    AirTopUpTable table;
    int rowIndex;
    double pressureShown;  // in the table's unit
    double fO2;
    double depthMetres;
    double ppO2Bar;
    double nadMetres;
  } cases[] = {
      // 50 x 0.32 + 10 x 0.209 = 18.09 bar of oxygen in 60: the narcotic limit governs.
      {"32 % at 50 bar, first row", Table(Mix(32, 0), 50, 10, 1, 30, 0, kIdealGas), 0, 60,
       18.09 / 60, 40 * airNitrogen / (1 - 18.09 / 60) - 10,
       (4 * airNitrogen / (1 - 18.09 / 60)) * (18.09 / 60), 30},
      // More oxygen from the start: max pO2 is reached at 34.5 m, before the narcotic limit.
      {"32 % at 57 bar: first row at 60 too, the oxygen limit",
       Table(Mix(32, 0), 57, 10, 1, 30, 0, kIdealGas), 0, 60, (57 * 0.32 + 3 * 0.209) / 60,
       (1.4 / ((57 * 0.32 + 3 * 0.209) / 60) - 1) * 10, 1.4,
       ((1.4 / ((57 * 0.32 + 3 * 0.209) / 60) - 1) * 10 + 10) * (1 - (57 * 0.32 + 3 * 0.209) / 60) /
               airNitrogen -
           10},
      // With narcotic oxygen a mix rich in oxygen is as narcotic as air: Dn is MND itself.
      {"trimix 21/35, narcotic oxygen", Table(Mix(21, 35), 100, 10, 1, 30, 1, kIdealGas), 0, 110,
       (100 * 0.21 + 10 * 0.209) / 110, 40 * 1.0 / (1 - 100 * 0.35 / 110) - 10,
       (4 * 1.0 / (1 - 100 * 0.35 / 110)) * ((100 * 0.21 + 10 * 0.209) / 110), 30},
      {"500 psi steps, third row", Table(Mix(32, 0), 1234 * kPsi, 500, kPsi, 30, 0, kIdealGas), 2,
       2730, (1234 * 0.32 + 1496 * 0.209) / 2730,
       40 * airNitrogen / (1 - (1234 * 0.32 + 1496 * 0.209) / 2730) - 10,
       (4 * airNitrogen / (1 - (1234 * 0.32 + 1496 * 0.209) / 2730)) *
           ((1234 * 0.32 + 1496 * 0.209) / 2730),
       30},
  };
  for (const Case& c : cases) {
    const TopUpRow row = AirTopUpRows(c.table, c.rowIndex, 1).at(0);
    EXPECT_NEAR(row.pressureKpa / 100 / c.table.pressureFactor, c.pressureShown, 1e-9)
        << "case " << c.name;
    EXPECT_NEAR(row.fractions.fO2, c.fO2, 1e-12) << "case " << c.name;
    EXPECT_NEAR(row.fractions.fO2 + row.fractions.fHe + row.fractions.fN2, 1.0, 1e-12)
        << "case " << c.name;
    EXPECT_NEAR(row.depthMetres, c.depthMetres, 1e-9) << "case " << c.name;
    EXPECT_NEAR(row.ppO2Bar, c.ppO2Bar, 1e-9) << "case " << c.name;
    EXPECT_NEAR(row.nadMetres, c.nadMetres, 1e-9) << "case " << c.name;
  }
}

TEST(AirTopUpFillTest, AddedAmountFillsTheCylinderToTheTargetPressure) {
  struct Case {
    const char* name;
    gas::GasComposition start;
    double startBar;
    gas::GasComposition added;
    double targetBar;
    gas::GasModel gasModel;
  } cases[] = {
      {"ideal: air onto nitrox", Mix(32, 0), 50, Mix(20.9, 0), 200, kIdealGas},
      {"real: air onto nitrox", Mix(32, 0), 50, Mix(20.9, 0), 200, kRealGas},
      {"real: helium onto trimix", Mix(21, 35), 80, Mix(0, 100), 150, kRealGas},
      {"real: less gas than before", Mix(32, 0), 200, Mix(20.9, 0), 150, kRealGas},
  };
  const double rt = gas::GasConstant * gas::FillTemperature;
  for (const Case& c : cases) {
    const CylinderContents start = ContentsAtPressure(c.start, c.startBar * 100, c.gasModel);
    const AddedAmount result = SolveAddedAmount(start, c.added, c.targetBar * 100, c.gasModel);
    const gas::GasComposition& x = result.contents.fractions;
    // What the mix holds at the target pressure is what the cylinder held plus the gas added.
    const double held = gas::MixMolarDensity(c.targetBar * 100, gas::FillTemperature,
                                             {x.fO2, x.fHe, x.fN2}, c.gasModel);
    EXPECT_NEAR(start.n + result.addedAmount, held, 0.001) << "case " << c.name;
    EXPECT_NEAR(result.contents.nO2, start.nO2 + result.addedAmount * c.added.fO2, 1e-12)
        << "case " << c.name;
    EXPECT_NEAR(result.contents.nHe, start.nHe + result.addedAmount * c.added.fHe, 1e-12)
        << "case " << c.name;
    if (c.gasModel == kIdealGas) {
      EXPECT_NEAR(result.addedAmount, (c.targetBar - c.startBar) * 100 / rt, 1e-12)
          << "case " << c.name;
    }
  }
}

TEST(AirTopUpFillTest, WhatCannotBeComputedIsACalcError) {
  struct Case {
    const char* name;
    AirTopUpTable table;
  } cases[] = {
      // Step 0 keeps the row at the start pressure: no air goes in, so no oxygen either.
      {"no oxygen in the row: no MOD", Table(Mix(0, 100), 50, 0, 1, 30, 0, kIdealGas)},
      // Nothing specified: an empty cylinder and step 0 leave 0 / 0 for the fractions.
      {"empty cylinder, step 0", MakeAirTopUpTable({}, {}, 0, 1, 0, kIdealGas)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::FaultOf([&] { AirTopUpRows(c.table, 0, 1); }),
              gas::CalcFault::kDivisionByZero)
        << "case " << c.name;
  }
  EXPECT_THROW(ContentsAtPressure(Mix(32, 0), 0, kRealGas), gas::CalcError);
}

// The calculator run through the frame from its introduction to EXIT.
struct AirTopUpCalculatorTest : ::testing::Test {
  testing::CalculatorRun run;
  // The table pane of every page, as the user saw it when MORE / QUIT was asked.
  std::vector<std::vector<std::string>> PagesShown() const {
    std::vector<std::vector<std::string>> pages;
    for (const console::Screen& screen : run.terminal.Shown()) {
      if (testing::PaneRow(screen, kTable, 12) == " MORE (1) / QUIT (2)") {
        pages.push_back(testing::PaneRows(screen, kTable));
      }
    }
    return pages;
  }
};

shell::Lines Header(const std::string& gasModel) {
  return testing::ReportHead(2, "*            Air top-up of EAN or Trimix             *", gasModel,
                             "No");
}

const char* const kMetricHeading =
    " P[bar]    O2[%]     He[%]     N2[%]     MOD[m]    ppO2[bar]     NAD[m]";

const std::vector<std::string> kPageOne = {
    "     60     30.2       0.0      69.9          35         1.37          30",
    "     70     28.8       0.0      71.2          34         1.28          30",
    "     80     27.8       0.0      72.2          34         1.22          30",
    "     90     27.1       0.0      72.9          33         1.17          30",
    "    100     26.5       0.0      73.6          33         1.14          30",
    "    110     25.9       0.0      74.1          33         1.11          30",
    "    120     25.5       0.0      74.5          32         1.08          30",
    "    130     25.2       0.0      74.8          32         1.06          30",
};
const std::vector<std::string> kPageTwo = {
    "    140     24.9       0.0      75.1          32         1.05          30",
    "    150     24.6       0.0      75.4          32         1.03          30",
    "    160     24.4       0.0      75.6          32         1.02          30",
    "    170     24.2       0.0      75.8          32         1.01          30",
    "    180     24.0       0.0      76.0          32         1.00          30",
    "    190     23.8       0.0      76.2          32         0.99          30",
    "    200     23.7       0.0      76.3          31         0.98          30",
    "    210     23.5       0.0      76.5          31         0.97          30",
};

std::vector<std::string> TablePage(const std::vector<std::string>& rows) {
  std::vector<std::string> page = {" Composition after Air is added....", kMetricHeading};
  page.insert(page.end(), rows.begin(), rows.end());
  page.insert(page.end(), {"", " MORE (1) / QUIT (2)"});
  return page;
}

TEST_F(AirTopUpCalculatorTest, TwoPagesOnScreenAndEveryRowShownInTheReport) {
  run.Run(AirTopUpCalculator(), "1\r\n2\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "1\n32\n0\n50\n30\n1.4\n10\n" + "3\n1\n2\n" +
              "4\n5\n");
  ASSERT_TRUE(run.exited);

  const console::Screen& afterInitial = run.LastScreenWith("Incremental pressure");
  EXPECT_EQ(testing::PaneRows(afterInitial, kTopLeft),
            (std::vector<std::string>{" Initial contents...", " ( 32.0% O2,   0.0% He,  68.0% N2 )",
                                      " Pressure   [bar] : 50", "", " Max Narcotic depth  [m] : 30",
                                      " Max ppO2           [bar] : 1.4",
                                      " Incremental pressure [bar] : 10", ""}));
  const std::vector<std::vector<std::string>> pages = PagesShown();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], TablePage(kPageOne));
  EXPECT_EQ(pages[1], TablePage(kPageTwo));

  shell::Lines expected = Header("Ideal Gas");
  expected.insert(expected.end(),
                  {" Initial contents      :    50 [bar]", " ( 32.0% O2,   0.0% He,  68.0% N2 )",
                   "", " Composition after Air is added....", std::string(kMetricHeading) + " "});
  expected.insert(expected.end(), kPageOne.begin(), kPageOne.end());
  expected.insert(expected.end(), kPageTwo.begin(), kPageTwo.end());
  expected.insert(expected.end(), {"", ""});
  EXPECT_EQ(run.Reports(), shell::JoinLines(expected));
}

TEST_F(AirTopUpCalculatorTest, AddedGasAskedAgainUntilAboveTheInitialPressure) {
  // 40 bar is not above the 50 in the cylinder: the dialogue starts again. Then 50 % oxygen
  // to 60 bar gives 16 + 5 = 21 bar of oxygen in 60; air from 60 bar, so the table starts
  // at 70.
  run.Run(AirTopUpCalculator(), "1\r\n2\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "1\n32\n0\n50\n30\n1.4\n10\n" +
              "2\n50\n0\n40\n50\n0\n60\n" + "3\n2\n" + "4\n5\n");
  ASSERT_TRUE(run.exited);

  const console::Screen& refused = run.LastScreenWith("Pressure   [bar] : 40");
  EXPECT_EQ(testing::PaneRows(refused, kTopLeft),
            (std::vector<std::string>{
                " Initial contents:    50 [bar]", " ( 32.0% O2,   0.0% He,  68.0% N2 )", "",
                " Composition of GAS to be added...", " Oxygen       [%] : 50",
                " Helium       [%] : 0", " After GAS is added....", " Pressure   [bar] : 40"}));
  const console::Screen& added = run.LastScreenWith("After GAS is added    :");
  const std::vector<std::string> addedRows = {" Initial contents      :    50 [bar]",
                                              " ( 32.0% O2,   0.0% He,  68.0% N2 )",
                                              "",
                                              " Add gas               :",
                                              " ( 50.0% O2,   0.0% He,  50.0% N2 )",
                                              "",
                                              " After GAS is added    :    60 [bar]",
                                              " ( 35.0% O2,   0.0% He,  65.0% N2 )"};
  EXPECT_EQ(testing::PaneRows(added, kTopLeft), addedRows);
  // 21 + 2.09 bar of oxygen in 70: max pO2 is reached at 32.4 m, above the narcotic limit.
  ASSERT_EQ(PagesShown().size(), 1u);
  EXPECT_EQ(PagesShown()[0][2],
            "     70     33.0       0.0      67.0          32         1.40          26");

  const std::string reports = run.Reports();
  std::vector<std::string> gasSection(addedRows.begin() + 3, addedRows.end());
  gasSection[3] += " ";  // the report keeps the blank after the unit
  EXPECT_NE(reports.find(shell::JoinLines(gasSection) + "\r\n"), std::string::npos);
}

TEST_F(AirTopUpCalculatorTest, ImperialStepsFromTheTruncatedStart) {
  run.Run(
      AirTopUpCalculator(), "2\r\n2\r\n0\r\n",
      std::string(testing::kPastIntroduction) + "1\n32\n0\n1234\n100\n1.4\n500\n" + "3\n2\n5\n");
  ASSERT_TRUE(run.exited);
  ASSERT_EQ(PagesShown().size(), 1u);
  const std::vector<std::string> page = PagesShown()[0];
  EXPECT_EQ(page[1], " P[psi]    O2[%]     He[%]     N2[%]     MOD[ft]    ppO2[bar]     NAD[ft]");
  for (int i = 0; i < kTopUpRowsPerPage; ++i) {
    const std::string pressure = std::to_string(1230 + 500 * (i + 1));
    const std::string expectedPressure = std::string(7 - pressure.size(), ' ') + pressure;
    EXPECT_EQ(page[static_cast<size_t>(i) + 2].substr(0, 7), expectedPressure) << "row " << i;
  }
}

TEST_F(AirTopUpCalculatorTest, ATableThatCannotBeComputedLeavesNoTableSection) {
  // Before item 1 the cylinder is empty with a step of 0: the first row is 0 / 0.
  run.Run(AirTopUpCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "3\n\n" + "4\n5\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(testing::PaneRow(run.LastScreenWith("Cannot compute"), kTable, 1),
            " Cannot compute: division by zero");
  shell::Lines expected = Header("Real Gas");
  expected.insert(expected.end(), {"", ""});
  EXPECT_EQ(run.Reports(), shell::JoinLines(expected));
}

TEST_F(AirTopUpCalculatorTest, AnInitialPressureOfZeroInRealGasIsRefusedAtOnce) {
  run.Run(AirTopUpCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "1\n32\n0\n0\n\n" + "5\n");
  ASSERT_TRUE(run.exited);
  // The contents cannot be worked out at 0 bar: said under the pressure, before the limits.
  const std::vector<std::string> pane =
      testing::PaneRows(run.LastScreenWith("Cannot compute"), kTopLeft);
  EXPECT_EQ(pane[2], " Pressure   [bar] : 0");
  EXPECT_EQ(pane[3], " Cannot compute: division by zero");
  EXPECT_EQ(pane[4], " Press RETURN to continue...");
  for (size_t row = 5; row < pane.size(); ++row) EXPECT_EQ(pane[row], "") << "case row " << row;
}

}  // namespace
}  // namespace korval::air_top_up
