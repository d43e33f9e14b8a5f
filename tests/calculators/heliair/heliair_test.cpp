/*
 * Checks the heliair arithmetic on bare function calls, then the calculator as a user drives it.
 * The first tests work out the blend for a dive and the two stages of a fill, helium then air, and
 * the faults raised when a pressure of zero leaves nothing to divide by. The later ones type a
 * whole visit as a script of keys, from the introduction to EXIT, and compare the two bottom panes
 * and the written report with exact text. The same fill figures turn up in both halves, so a
 * change to the arithmetic shows first as a number and then as a line of text.
 */
#include "calculators/heliair/heliair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/heliair/heliair_fill.h"
#include "gas/calc_error.h"
#include "gas/compressibility.h"
#include "support/calc_fault.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"

namespace korval::heliair {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;
constexpr gas::GasModel kIdealGas = gas::GasModel::kIdealGas;
// The insides of the bottom panes of the four-pane layout.
constexpr console::Rect kBottomLeft{2, 11, 39, 23};
// Both panes take in rows 11 to 23 inclusive, which is why each full-pane expectation below lists
// 13 strings, with "" for a blank row.
constexpr console::Rect kBottomRight{42, 11, 79, 23};

// At 60 m the ambient pressure is 7 bar. A narcotic limit of 30 m allows the nitrogen of air at 4
// bar, so air may be 4/7 of the mix: 57.1 % air, 42.9 % helium, 0.209 x 4/7 = 0.119 oxygen. With
// the limit at 60 m the oxygen rules instead: 1.4 / 7 = 0.200, an air share of 0.200 / 0.209 =
// 95.7 %.
TEST(PossibleHeliairTest, OxygenLimitOrNarcoticLimit) {
  struct Case {
    const char* name;
    // In the order depth in metres, narcotic depth in metres, max pO2 in bar.
    gas::DiveParticulars dive;
    // Weight of oxygen as a narcotic gas, 0 or 1 here. Helium thins air without changing its ratio
    // of oxygen to nitrogen, so both weights must lead to the same blend.
    double k;
    double fO2, fHe, fN2;
    double heliumSharePercent, airSharePercent;  // as shown
    double ppO2Bar, nadMetres;
  } cases[] = {
      // The oxygen-limited heliair (0.200 O2, 0.757 N2) has NAD 56.99 m: too narcotic.
      {"60/30/1.4", {60, 30, 1.4}, 0, 0.119, 0.429, 0.452, 42.9, 57.1, 7 * 0.119, 30},
      {"60/30/1.4, narcotic oxygen",
       {60, 30, 1.4},
       1,
       0.119,
       0.429,
       0.452,
       42.9,
       57.1,
       7 * 0.119,
       30},
      // NAD 56.99 m is not above 60: the typed max pO2 stands.
      {"60/60/1.4", {60, 60, 1.4}, 0, 0.200, 0.043, 0.757, 4.3, 95.7, 1.4, 70 * 0.757 / 0.791 - 10},
      // The oxygen-limited blend needs a negative helium share and is too narcotic: air.
      {"30/30/1.4", {30, 30, 1.4}, 0, 0.209, 0.0, 0.791, 0.0, 100.0, 4 * 0.209, 30},
  };
  for (const Case& c : cases) {
    const PossibleHeliair h = ComputePossibleHeliair(c.dive, c.k);
    // The contents come back rounded to three decimals, 0.119 and not 0.11943, so they are
    // compared as exact doubles.
    EXPECT_DOUBLE_EQ(h.mix.fO2, c.fO2) << "case " << c.name;
    EXPECT_DOUBLE_EQ(h.mix.fHe, c.fHe) << "case " << c.name;
    EXPECT_DOUBLE_EQ(h.mix.fN2, c.fN2) << "case " << c.name;
    EXPECT_DOUBLE_EQ(SharePercent(h.heliumShare), c.heliumSharePercent) << "case " << c.name;
    EXPECT_DOUBLE_EQ(SharePercent(h.airShare), c.airSharePercent) << "case " << c.name;
    // The partial pressures follow from the rounded contents: 7 x 0.119 = 0.833 bar, where the
    // unrounded oxygen would give 0.836 and miss the tolerance of 1e-12.
    EXPECT_NEAR(h.atDepth.pO2Bar, c.ppO2Bar, 1e-12) << "case " << c.name;
    EXPECT_NEAR(h.atDepth.pHeBar, (c.dive.depthMetres / 10 + 1) * c.fHe, 1e-12)
        << "case " << c.name;
    EXPECT_NEAR(h.atDepth.pN2Bar, (c.dive.depthMetres / 10 + 1) * c.fN2, 1e-12)
        << "case " << c.name;
    EXPECT_NEAR(h.atDepth.nadMetres, c.nadMetres, 1e-12) << "case " << c.name;
  }
  // A depth of -10 m makes the ambient pressure -10 / 10 + 1 = 0 bar, and no content can be had by
  // dividing a partial pressure by it.
  EXPECT_THROW(ComputePossibleHeliair({-10, 30, 1.4}, 0), gas::CalcError);
}

// Leaves `bottle` and the initial fields at their defaults, which stand for an empty cylinder.
// Percent becomes a fraction and bar becomes kPa: 30 and 200 give a helium fraction of 0.3 at
// 20000 kPa.
HeliairFillInputs EmptyTo(double goalHePercent, double goalBar) {
  HeliairFillInputs in;
  in.goal = HeliairFromHelium(goalHePercent / 100);
  in.goalPressureKpa = goalBar * 100;
  return in;
}

// The initial gas is given by its oxygen but the goal by its helium: 15 % oxygen means 0.15 /
// 0.209 = 71.77 % air and 28.23 % helium. The bottle is marked as holding gas even at 0 bar, which
// the zero-pressure case below relies on.
HeliairFillInputs FromTo(double initialO2Percent, double initialBar, double goalHePercent,
                         double goalBar) {
  HeliairFillInputs in = EmptyTo(goalHePercent, goalBar);
  in.bottle = gas::Bottle::kHoldsGas;
  in.initial = HeliairFromOxygen(initialO2Percent / 100);
  in.initialPressureKpa = initialBar * 100;
  return in;
}

// Ideal gas, 100 bar of 15 % heliair: its air accounts for 71.77 bar and the goal needs 0.3 x 200
// = 60 bar of helium in all, so the helium stage ends at 131.77 bar. Its oxygen is then 15 /
// 131.77 = 11.38 %, the figure the imperial run below shows for the same fill in psi.
TEST(HeliairFillTest, HeliumFirstThenAirToTheGoal) {
  // 15 % oxygen heliair holds 0.15 x 0.791 / 0.209 of nitrogen.
  const double initialN2 = 0.15 * 0.791 / 0.209;
  struct Case {
    const char* name;
    HeliairFillInputs inputs;
    gas::GasModel gasModel;
    double heliumStageBar;  // expected P1
    double toleranceBar;
    double heliumStageO2;  // xO2 after the helium stage
  } cases[] = {
      {"ideal: empty to 30 % helium at 200 bar", EmptyTo(30, 200), kIdealGas, 60, 1e-9, 0},
      // The goal's helium joins what the cylinder holds; its own helium is part of the goal.
      {"ideal: 100 bar of 15 % heliair to 30 % at 200 bar", FromTo(15, 100, 30, 200), kIdealGas,
       60 + 100 * (0.15 + initialN2), 1e-9, 15 / (60 + 100 * (0.15 + initialN2))},
      // Helium alone at 60 bar is nearer an ideal gas (smaller Z) than the mix at 200 bar, so
      // its share of the goal's amount stands at less than 60 bar: 59 shown.
      {"real: empty to 30 % helium at 200 bar", EmptyTo(30, 200), kRealGas, 59.0, 0.5, 0},
  };
  for (const Case& c : cases) {
    const HeliairFillResult fill = HeliairFill(c.inputs, 0.0, 0.0, c.gasModel);
    EXPECT_NEAR(fill.heliumStagePressureKpa / 100, c.heliumStageBar, c.toleranceBar)
        << "case " << c.name;
    EXPECT_NEAR(fill.heliumStageO2Fraction, c.heliumStageO2, 1e-12) << "case " << c.name;
    // The air stage lands on the goal, to within what the pressure iteration settles to.
    EXPECT_NEAR(fill.airStagePressureKpa, c.inputs.goalPressureKpa, 0.01) << "case " << c.name;
    // All the cases share the goal of 30 % helium, so the finished mix is 0.7 air whatever the
    // start or the gas model.
    EXPECT_NEAR(fill.mixed.fO2, 0.7 * 0.209, 1e-12) << "case " << c.name;
    EXPECT_NEAR(fill.mixed.fHe, 0.3, 1e-12) << "case " << c.name;
    // At the surface with k = 0: NAD = 10 x fN2 / 0.791 - 10.
    EXPECT_NEAR(fill.atDepth.nadMetres, 10 * fill.mixed.fN2 / 0.791 - 10, 1e-12)
        << "case " << c.name;
  }
}

// Each zero has to surface as a division-by-zero fault and not as a NaN or infinite pressure. An
// empty bottle taken to 0 bar fails even in ideal gas: neither stage adds anything, so the
// contents would be 0 over 0.
TEST(HeliairFillTest, WhatCannotBeComputedIsACalcError) {
  struct Case {
    const char* name;
    HeliairFillInputs inputs;
    gas::GasModel gasModel;
  } cases[] = {
      {"real gas, goal pressure 0", EmptyTo(30, 0), kRealGas},
      {"real gas, initial pressure 0", FromTo(15, 0, 30, 200), kRealGas},
      {"ideal gas, empty bottle to 0 bar", EmptyTo(30, 0), kIdealGas},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::FaultOf([&] { HeliairFill(c.inputs, 0.0, 0.0, c.gasModel); }),
              gas::CalcFault::kDivisionByZero)
        << "case " << c.name;
  }
}

// The calculator run through the frame from its introduction to EXIT.
struct HeliairCalculatorTest : ::testing::Test {
  // GoogleTest builds a new fixture for each test, so screens and reports do not carry over from
  // one run to the next.
  testing::CalculatorRun run;
};

// Only the gas model varies between the runs; the "No" goes with the 0 that ends each settings
// script.
shell::Lines Header(const std::string& gasModel) {
  return testing::ReportHead(2, "*     HeliAir  HeliAir  HeliAir  HeliAir  HeliAir    *", gasModel,
                             "No");
}

TEST_F(HeliairCalculatorTest, DiveHeliairAndFillOnScreenAndInTheReport) {
  // The settings script answers units (1 metric, 2 imperial), then gas model (1 real, 2 ideal),
  // then 0. The keys pick item 1 with 60 m, 30 m and 1.4 bar, item 2 with an empty bottle (1), 30
  // % helium and 200 bar, then item 3 to write and 4 to leave.
  run.Run(
      HeliairCalculator(), "1\r\n2\r\n0\r\n",
      std::string(testing::kPastIntroduction) + "1\n60\n30\n1.4\n" + "2\n1\n30\n200\n" + "3\n4\n");
  ASSERT_TRUE(run.exited);

  // The first match is taken because the fill later writes over both panes.
  const console::Screen& afterDive =
      run.FirstScreenWithPaneRow(kBottomRight, 1, " Possible blend...");
  // The ideal blend meets both limits at once: oxygen 1.4 / 7 = 20 %, nitrogen 0.791 x 4/7 = 45.2
  // %, helium the remaining 34.8 %.
  EXPECT_EQ(testing::PaneRows(afterDive, kBottomLeft),
            (std::vector<std::string>{
                " Ideal blend :   20.00% O2", "                 34.80% He",
                "                 45.20% N2", "", " Gives :         pO2 =  1.40 [bar]",
                "                 pHe =  2.44 [bar]", "                 pN2 =  3.16 [bar]",
                "                 NAD = 30.00 [m]", "", "", "", "", ""}));
  // Air brings oxygen along with nitrogen, so holding nitrogen to 45.2 % also pulls the oxygen
  // down to 11.9 %, or 0.83 bar.
  EXPECT_EQ(testing::PaneRows(afterDive, kBottomRight),
            (std::vector<std::string>{
                " Possible blend...", "", " HeliAir : 42.9 % HELIUM  57.1 % AIR", "",
                " ( 11.9% O2,  42.9% He,  45.2% N2 )", "", " Gives  :  ppO2 =  0.83 [bar]",
                "           ppHe =  3.00 [bar]", "           ppN2 =  3.16 [bar]",
                "           NAD  = 30.00 [m]", "", "", ""}));

  const console::Screen& afterFill = run.LastScreenWith("Final O2 contents");
  // The top four rows stay blank for an empty bottle; they are where the initial contents stand
  // when it holds gas.
  EXPECT_EQ(testing::PaneRows(afterFill, kBottomLeft),
            (std::vector<std::string>{
                "", "", "", "", " Goal contents....", " ( 14.6% O2,  30.0% He,  55.4% N2 )",
                " Pressure   [bar] : 200", "", " HELIUM: Add   60[bar] to :   60[bar]",
                " Intermediate O2 contents :   0.00[%]", " AIR   : Add  140[bar] to :  200[bar]",
                " Final O2 contents        :  14.63[%]", ""}));
  // The fill is judged at the depth of the dive defined before it, by its own goal and not by the
  // blend proposed: 70 % air at 7 bar gives a NAD of 70 x 0.7 - 10 = 39 m, past the 30 m asked
  // for.
  EXPECT_EQ(testing::PaneRows(afterFill, kBottomRight),
            (std::vector<std::string>{
                " You have now mixed...", "", " HeliAir : 30.0 % HELIUM  70.0 % AIR", "",
                " ( 14.6% O2,  30.0% He,  55.4% N2 )", "", " Which gives : ppO2 =  1.02 [bar]",
                "               ppHe =  2.10 [bar]", "               ppN2 =  3.88 [bar]",
                "               NAD  = 39.00 [m]", "", " For a dive to   60.00[m]", ""}));

  shell::Lines expected = Header("Ideal Gas");
  expected.insert(expected.end(), {
                                      " Dive Particulars...",
                                      "",
                                      " Depth           :  60.00[m]",
                                      " Narcotic depth  :  30.00[m]",
                                      " Max pO2         :   1.40[bar]",
                                      "",
                                      " Ideal blend     : 20.00 [%] O2 ",
                                      "                   34.80 [%] He ",
                                      "                   45.20 [%] N2 ",
                                      "",
                                      " Gives           : ppO2 =  1.40 [bar]",
                                      "                   ppHe =  2.44 [bar]",
                                      "                   ppN2 =  3.16 [bar]",
                                      "                   NAD  = 30.00 [m]",
                                      "",
                                      "",
                                      " HeliAir blend   :  11.90 [%] O2 ",
                                      "                    42.90 [%] He ",
                                      "                    45.20 [%] N2 ",
                                      "",
                                      " Gives           : ppO2 =  0.83 [bar]",
                                      "                   ppHe =  3.00 [bar]",
                                      "                   ppN2 =  3.16 [bar]",
                                      "                   NAD  = 30.00 [m]",
                                      "",
                                      " Filling Data...",
                                      "",
                                      " Goal contents        :    14.63 [%] O2 ",
                                      "                           30.00 [%] He ",
                                      "                           55.37 [%] N2 ",
                                      "                          200.00 [bar]",
                                      "",
                                      " The bottle to be filled is empty",
                                      "",
                                      " HELIUM : Add   60 [bar] to :   60 [bar]",
                                      " Intermediate O2 contents   :   0.00 [%]",
                                      " AIR    : Add  140 [bar] to :  200 [bar]",
                                      " Final O2 contents          :  14.63 [%]",
                                      "",
                                      " You have now mixed HeliAir : 30.0 [%] He /  70.0 [%] AIR",
                                      "",
                                      " Which gives               : ppO2 =  1.02 [bar]",
                                      "                             ppHe =  2.10 [bar]",
                                      "                             ppN2 =  3.88 [bar]",
                                      "                             NAD  = 39.00 [m]",
                                      "",
                                      " For a dive to   60.00[m]",
                                      "",
                                      "",
                                  });
  // Compares everything written, so an extra line fails too, and the trailing blanks in the
  // strings above count.
  EXPECT_EQ(run.Reports(), shell::JoinLines(expected));
}

TEST_F(HeliairCalculatorTest, ImperialFillFromSomeHeliairWithoutADiveThenANewDive) {
  // 3 is no answer: the bottle question is written again below the first. The first report
  // holds the fill without a dive; a dive defined afterwards drops the fill from the second.
  run.Run(HeliairCalculator(), "2\r\n2\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "2\n3\n2\n15\n1450\n30\n2900\n" + "3\n" +
              "1\n100\n100\n1.4\n" + "3\n4\n");
  ASSERT_TRUE(run.exited);

  // Row numbers passed to the harness start at 1, while the vectors from PaneRows start at 0. The
  // question takes 7 rows, so asking twice needs 14 in a pane of 13: the first line scrolls away
  // and the new prompt lands on row 13.
  const console::Screen& askedAgain =
      run.FirstScreenWithPaneRow(kBottomLeft, 13, " Select ITEM No.:");
  EXPECT_EQ(testing::PaneRows(askedAgain, kBottomLeft),
            (std::vector<std::string>{"", " 2 : The bottle to be filled contains",
                                      "     initially some HELIAIR", "", "", " Select ITEM No.: 3",
                                      " 1 : The bottle to be filled is empty", "",
                                      " 2 : The bottle to be filled contains",
                                      "     initially some HELIAIR", "", "", " Select ITEM No.:"}));
  const console::Screen& afterFill = run.LastScreenWith("Final O2 contents");
  // The 1450 psi holds 1040.7 psi of air and the goal needs 870 psi of helium: 1910.7 after the
  // helium, 460.7 of it added, and 989.3 of air to reach 2900. Each figure is rounded on its own.
  EXPECT_EQ(
      testing::PaneRows(afterFill, kBottomLeft),
      (std::vector<std::string>{
          " Initial contents...", " ( 15.0% O2,  28.2% He,  56.8% N2 )", " Pressure   [psi] : 1450",
          "", " Goal contents....", " ( 14.6% O2,  30.0% He,  55.4% N2 )",
          " Pressure   [psi] : 2900", "", " HELIUM: Add  461[psi] to : 1911[psi]",
          " Intermediate O2 contents :  11.38[%]", " AIR   : Add  989[psi] to : 2900[psi]",
          " Final O2 contents        :  14.63[%]", ""}));
  // Without a dive the mix is evaluated at the surface.
  EXPECT_EQ(testing::PaneRow(afterFill, kBottomRight, 10), "               NAD  = -9.84 [ft]");
  // At the surface the 70 % air gives 10 x 0.7 - 10 = -3 m, which is the -9.84 ft above.
  EXPECT_EQ(testing::PaneRow(afterFill, kBottomRight, 12), " For a dive to    0.00[ft]");

  shell::Lines expected = Header("Ideal Gas");
  expected.insert(expected.end(), {
                                      " Filling Data...",
                                      "",
                                      " Goal contents        :    14.63 [%] O2 ",
                                      "                           30.00 [%] He ",
                                      "                           55.37 [%] N2 ",
                                      "                          2900.00 [psi]",
                                      "",
                                      " Initial contents     :    15.00 [%] O2 ",
                                      "                           28.23 [%] He ",
                                      "                           56.77 [%] N2 ",
                                      "                          1450.00 [psi]",
                                      "",
                                      " HELIUM : Add  461 [psi] to : 1911 [psi]",
                                      " Intermediate O2 contents   :  11.38 [%]",
                                      " AIR    : Add  989 [psi] to : 2900 [psi]",
                                      " Final O2 contents          :  14.63 [%]",
                                      "",
                                      " You have now mixed HeliAir : 30.0 [%] He /  70.0 [%] AIR",
                                      "",
                                  });
  const shell::Lines second = Header("Ideal Gas");
  const std::string reports = run.Reports();
  // Strictly longer, so that a second report exists and the substr calls below start inside the
  // string.
  ASSERT_GT(reports.size(), shell::JoinLines(expected).size());
  EXPECT_EQ(reports.substr(0, shell::JoinLines(expected).size()), shell::JoinLines(expected));
  const std::string rest = reports.substr(shell::JoinLines(expected).size());
  EXPECT_EQ(rest.substr(0, shell::JoinLines(second).size()), shell::JoinLines(second));
  // Searched only in what follows the first report, since that one rightly holds the phrase.
  EXPECT_EQ(rest.find("Filling Data"), std::string::npos) << "a new dive drops the fill";
  EXPECT_NE(rest.find(" HeliAir blend   : "), std::string::npos);
}

TEST_F(HeliairCalculatorTest, AFillThatCannotBeComputedLeavesNoFillSection) {
  // Real gas, goal pressure 0: the pane says so, waits for Enter, and the menu comes back.
  run.Run(HeliairCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "2\n1\n30\n0\n\n" + "3\n4\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(testing::PaneRow(run.LastScreenWith("Cannot compute"), kBottomLeft, 8),
            " Cannot compute: division by zero");
  // With no dive defined and the fill failed, the report is the head alone.
  EXPECT_EQ(run.Reports(), shell::JoinLines(Header("Real Gas")));
}

TEST_F(HeliairCalculatorTest, AnInitialPressureOfZeroInRealGasIsRefusedAtOnce) {
  // No goal is typed: after the Enter that ends the wait, the 4 has to reach the menu as EXIT and
  // not a goal prompt.
  run.Run(HeliairCalculator(), "1\r\n1\r\n0\r\n",
          std::string(testing::kPastIntroduction) + "2\n2\n15\n0\n\n" + "4\n");
  ASSERT_TRUE(run.exited);
  // The contents cannot be worked out at 0 bar: said under the pressure, before any goal.
  const std::vector<std::string> pane =
      testing::PaneRows(run.LastScreenWith("Cannot compute"), kBottomLeft);
  EXPECT_EQ(pane[2], " Pressure   [bar] : 0");
  EXPECT_EQ(pane[3], " Cannot compute: division by zero");
  EXPECT_EQ(pane[4], " Press RETURN to continue...");
  // Blank rows down to the bottom show that no goal prompt was written after the fault.
  for (size_t row = 5; row < pane.size(); ++row) EXPECT_EQ(pane[row], "") << "case row " << row;
}

}  // namespace
}  // namespace korval::heliair
