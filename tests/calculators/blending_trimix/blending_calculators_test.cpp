// The three blending calculators run through the frame, as a diver types.
#include "calculators/blending_trimix/blending_calculators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/results_file.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"
#include "support/report_lines.h"

namespace korval::blending {
namespace {

using korval::testing::CalculatorRun;
using korval::testing::kPastIntroduction;
using korval::testing::PaneRows;
using Rows = std::vector<std::string>;

// Screen cells inside the four panes, first and last column and row included: the top panes are 7
// rows high and the bottom ones 13, so full expectations below have 7 or 13 entries.
constexpr console::Rect kTopLeft{2, 2, 39, 8};
constexpr console::Rect kTopRight{42, 2, 79, 8};
constexpr console::Rect kBottomLeft{2, 11, 39, 23};
constexpr console::Rect kBottomRight{42, 11, 79, 23};

// Settings text handed to the run ahead of the keys. Under it the report head is expected to say
// "Ideal Gas" and the depths and pressures are in metres and bar.
constexpr const char* kMetricIdealGas = "1\r\n2\r\n0\r\n";

// `rows` followed by empty rows up to `height`.
Rows Padded(Rows rows, size_t height) {
  // resize also cuts: an expected list longer than `height` would lose its last rows without
  // notice, so keep the lists within the pane's height.
  rows.resize(height);
  return rows;
}

// Matches a whole line, since the line break is required on both sides. Trailing blanks therefore
// count, as in " 35.0 [%] HELIUM ", and the very first line of a file cannot match because no
// break precedes it.
bool ReportHas(const std::string& file, const std::string& line) {
  return file.find("\r\n" + line + "\r\n") != std::string::npos;
}

// A full visit with a dive. At 60 m the pressure is 7 bar, so 1.4 bar of oxygen is 20 %. The
// nitrogen allowed at 30 m is 4 bar x 0.791 = 3.164 bar, or 45.20 % of 7 bar, and helium takes the
// remaining 34.80 %. The later blends and fills are checked against these figures.
TEST(BlendingCalculatorTest, HelioxAndNitroxFromDiveToReport) {
  CalculatorRun run;
  // Menu choices and numbers end with a newline, but the answer to "Continue (1), Change input
  // (2)" is a single key without one. A newline added there would be left over for the next
  // question. Choosing 2 repeats the questions from the cylinder's oxygen content, not from the
  // question whether it is empty.
  run.Run(HelioxNitroxCalculator(), kMetricIdealGas,
          std::string(kPastIntroduction) + "1\n60\n30\n1.4\n" +  // the dive
              "2\n10\n" +                                        // heliox 10 %
              "2\n0\n" +                                         // back to pure helium
              "3\n32\n" +                                        // alternative from nitrox 32
              "4\n2\n21\n0\n50\n0\n32\n200\n" +                  // cylinder holding 50 bar of air
              "2" +                                              // change input
              "21\n0\n50\n0\n28\n200\n" + "1" +                  // nitrox 28 this time, continue
              "35\n" +                                           // goal helium
              "5\n6\n");
  EXPECT_TRUE(run.exited);

  // Looking for the result line picks a screen where the inputs and the mix computed from them
  // stand together.
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("Ideal Mix :"), kTopLeft),
      Rows({" Dive Particulars...", "", " Depth           [m] : 60", " Narcotic depth  [m] : 30",
            " Max ppO2       [bar] : 1.4", "", " Ideal Mix : 20.00 / 34.80 / 45.20"}));
  // The menu has no empty line before its prompt and shows the heliox.
  EXPECT_EQ(PaneRows(run.LastScreenWith("10.0/90.0"), kTopRight),
            Rows({" 1 : Define Dive Particulars", " 2 : Available Heliox : 10.0/90.0",
                  " 3 : Trimix based on alt. Nitrox", " 4 : Calculate Fill Pressures",
                  " 5 : Write results to file", " 6 : EXIT", " Select ITEM No.: 2"}));
  // With 10 % heliox the helium share fixes the amount: 34.80 / 0.90 = 38.7 %. The other 61.3 %
  // must bring the missing oxygen, (20 - 3.87) / 0.613 = 26.3 %.
  EXPECT_EQ(PaneRows(run.LastScreenWith("38.7 % HELIOX"), kBottomLeft),
            Padded({" Ideal blend   : 20.00 [%] O2", "                 34.80 [%] He",
                    "                 45.20 [%] N2", "", " Gives         : ppO2 =  1.40 [bar]",
                    "                 ppHe =  2.44 [bar]", "                 ppN2 =  3.16 [bar]",
                    "                 NAD  = 30.00 [m]", "", " The above mix may be made from :",
                    " 38.7 % HELIOX (10.0 % O2)", " 61.3 % NITROX (26.3 % O2)"},
                   13));
  EXPECT_EQ(PaneRows(run.LastScreenWith("containing O2"), kBottomRight),
            Padded({" An alternative 60.0[m] MIX may", " be made from available NITROX",
                    " containing O2 [%] : 32"},
                   13));

  // The possible blend for the dive, beside the stored alternative blend.
  const Rows possible = {" Possible blend : 200.00 [bar]",
                         " ( 15.15 / 39.65 / 45.20 )",
                         "",
                         " Gives          : ppO2 =  1.06 [bar]",
                         "                  ppHe =  2.78 [bar]",
                         "                  ppN2 =  3.16 [bar]",
                         "                  NAD  = 30.00 [m]",
                         "",
                         " 25.0 [%] GAS (21.0 / 0.0 / 79.0 )",
                         " 39.7 [%] HELIOX (0.0 % O2)",
                         " 35.3 [%] NITROX (28.0 % O2)",
                         "",
                         " Continue (1), Change input (2) :"};
  // The last such prompt belongs to the second round, with nitrox 28. Nitrogen is held at 45.20 %:
  // the 50 bar of air gives 0.25 x 79 = 19.75 %, and the missing 25.45 % needs 25.45 / 0.72 = 35.3
  // % nitrox. Oxygen is then 5.25 + 9.90 = 15.15 %, below the 20 % of the ideal mix.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Continue (1)"), kBottomRight), possible);
  // Taken from the first prompt, before the input is changed. The alternative blend uses 20 / 0.32
  // = 62.5 % of nitrox 32, where oxygen reaches its limit before nitrogen does.
  const Rows beside = PaneRows(run.FirstScreenWith("Continue (1)"), kBottomLeft);
  EXPECT_EQ(beside.front(), " Alt. blend     : 20.00 [%] O2");
  EXPECT_EQ(beside[11], " 62.5 % NITROX (32.0 % O2)");
  EXPECT_EQ(PaneRows(run.LastScreenWith("Goal TRIMIX pressure"), kBottomRight),
            Padded({" Initial contents :", " ( 21.0% O2,   0.0% He,  79.0% N2 )",
                    " Pressure   [bar] : 50", "", " Available HELIOX O2    [%] : 0",
                    " Available NITROX O2    [%] : 28", " Goal TRIMIX pressure [bar] : 200"},
                   13));

  // Fill arithmetic: 35 % of 200 bar is 70 bar of pure helium, taking the cylinder from 50 to 120
  // bar. The oxygen thins to 21 x 50 / 120 = 8.75 %, and 80 bar of nitrox 28 brings it to (10.5 +
  // 22.4) / 200 = 16.45 %.
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("You have now mixed"), kBottomLeft),
      Padded({" Goal Helium      [%] : 35", " Initial pressure         :   50[bar]",
              " Initial O2 contents      :  21.00[%]", " HELIOX: Add   70[bar] to :  120[bar]",
              " Intermediate O2 contents :   8.75[%]", " NITROX: Add   80[bar] to :  200[bar]",
              " Final O2 contents        :  16.45[%]"},
             13));
  // The diver typed 35 % helium where the possible blend had 39.65 %, so nitrogen rises to 48.55 %
  // and the narcotic depth to 32.96 m, past the 30 m asked for. The fill follows the typed goal
  // and does not enforce the dive's limit.
  EXPECT_EQ(PaneRows(run.LastScreenWith("You have now mixed"), kBottomRight),
            Padded({" You have now mixed TRIMIX...", "", " ( 16.5% O2,  35.0% He,  48.6% N2 )", "",
                    " 25.0 [%] GAS (21.0 / 0.0 / 79.0)", " 35.0 [%] HELIOX (0.0 % O2)",
                    " 40.0 [%] NITROX (28.0 % O2)", "", " Which gives : ppO2 =  1.15 [bar]",
                    "               ppHe =  2.45 [bar]", "               ppN2 =  3.40 [bar]",
                    "               NAD  = 32.96 [m]"},
                   13));

  // The report words its lines differently from the panes, for example "HELIOX : Add   70 [bar]"
  // against "HELIOX: Add   70[bar]", so the pane rows cannot be reused here. The 34.8 % HELIOX
  // line is the ideal blend worked out again for pure helium, the heliox chosen last, in place of
  // the earlier 38.7 %.
  const std::string report = run.dir.Read("MIXDAT.OUT");
  for (const char* line :
       {"*            Trimix from Heliox + Nitrox             *", " 34.8 % HELIOX (0.0 % O2)",
        " 62.5 % NITROX (32.0 % O2) ", " HELIOX : Add   70 [bar] to :  120 [bar]",
        " NITROX : Add   80 [bar] to :  200 [bar]", " Which gives          : ppO2 =  1.15 [bar]"}) {
    EXPECT_TRUE(ReportHas(report, line)) << "report line " << line;
  }
}

// With no dive there is no ideal mix to aim at, so this calculator asks for a target oxygen or
// helium content to find the possible blend. Both choices are taken, one in each round of input.
TEST(BlendingCalculatorTest, HeliumAndNitroxWithoutDiveAsksForATargetContent) {
  CalculatorRun run;
  run.Run(HeliumNitroxCalculator(), kMetricIdealGas,
          std::string(kPastIntroduction) + "3\n2\n21\n0\n50\n32\n200\n" +
              "2\n35\n" +                           // target helium 35 %
              "x" +                                 // any key but "1" asks again
              "21\n0\n50\n32\n200\n" + "1\n20\n" +  // target oxygen 20 %
              "1" + "35\n" +                        // continue, goal helium
              "4\n5\n");
  EXPECT_TRUE(run.exited);

  EXPECT_EQ(PaneRows(run.LastScreenWith("Calculate Fill"), kTopRight),
            Rows({" 1 : Define Dive Particulars", " 2 : Trimix based on alt. Nitrox",
                  " 3 : Calculate Fill Pressures", " 4 : Write results to file", " 5 : EXIT", "",
                  " Select ITEM No.: 5"}));
  // Both searches for this text find the round that asked for helium, as the second round chooses
  // oxygen. The inputs stand on the right while the choice of target is on the left.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Target He [%] in Trimix    : 35"), kBottomRight),
            Padded({" Initial contents : 50.0 [bar]", " (21.0 / 0.0 / 79.0)", "",
                    " Available NITROX O2    [%] : 32.0", " Goal TRIMIX pressure [bar] : 200.0",
                    " Target He [%] in Trimix    : 35"},
                   13));
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("Target He [%] in Trimix    : 35"), kBottomLeft),
      Padded({" 1 : Target Oxygen", "", " 2 : Target Helium", "", "", " Select ITEM No.: 2"}, 13));
  // Target helium: 25 % of the goal is already air, 35 % is helium, and the remaining 40 % is
  // nitrox 32. Oxygen follows as 5.25 + 12.80 = 18.05 %.
  EXPECT_EQ(PaneRows(run.LastScreenWith("35.00 / 46.95"), kBottomRight),
            Padded({" Possible blend : 200.00 [bar]", " ( 18.05 / 35.00 / 46.95 )", "", "",
                    " 25.0 [%] GAS (21.0 / 0.0 / 79.0 )", " 35.0 [%] HELIUM",
                    " 40.0 [%] NITROX (32.0 % O2)", "", " Continue (1), Change input (2) :"},
                   13));
  // Target oxygen: the air supplies 5.25 of the 20 %, so the nitrox share is 14.75 / 0.32 = 46.1 %
  // and helium fills the rest, 28.9 %.
  EXPECT_EQ(PaneRows(run.LastScreenWith("28.91"), kBottomRight),
            Padded({" Possible blend : 200.00 [bar]", " ( 20.00 / 28.91 / 51.09 )", "", "",
                    " 25.0 [%] GAS (21.0 / 0.0 / 79.0 )", " 28.9 [%] HELIUM",
                    " 46.1 [%] NITROX (32.0 % O2)", "", " Continue (1), Change input (2) :"},
                   13));
  // Without a dive the summary ends with the shares.
  EXPECT_EQ(PaneRows(run.LastScreenWith("You have now mixed"), kBottomRight),
            Padded({" You have now mixed TRIMIX...", "", " ( 18.1% O2,  35.0% He,  47.0% N2 )", "",
                    " 25.0 [%] GAS (21.0 / 0.0 / 79.0)", " 35.0 [%] HELIUM",
                    " 40.0 [%] NITROX (32.0 % O2)"},
                   13));
  // The 70 bar come from the goal helium of 35 % typed after continuing, not from the 28.91 % of
  // the blend just accepted.
  EXPECT_EQ(PaneRows(run.LastScreenWith("You have now mixed"), kBottomLeft)[3],
            " HELIUM: Add   70[bar] to :  120[bar]");
  const std::string report = run.dir.Read("MIXDAT.OUT");
  EXPECT_TRUE(ReportHas(report, " HELIUM : Add   70 [bar] to :  120 [bar]"));
  EXPECT_TRUE(ReportHas(report, " 35.0 [%] HELIUM "));
  // Without a dive this calculator leaves both the partial pressures and the dive section out of
  // the report.
  EXPECT_EQ(report.find("Which gives"), std::string::npos);
  EXPECT_EQ(report.find("Dive Particulars"), std::string::npos);
}

// Three fills in one visit: an empty cylinder without a dive, a filled one refused for want of a
// dive, and the same filled one once the dive is defined. The refusal waits for RETURN, which the
// lone newline in the keys supplies.
TEST(BlendingCalculatorTest, HelioxAndAirFromAnEmptyAndAFilledCylinder) {
  CalculatorRun run;
  run.Run(HelioxAirCalculator(), kMetricIdealGas,
          std::string(kPastIntroduction) +
              "3\n1\n10\n200\n35\n" +               // empty cylinder, before any dive
              "3\n2\n" + "\n" +                     // holding gas, no dive: refused
              "1\n60\n30\n1.4\n" + "2\n10\n" +      // dive, alternative from heliox 10
              "3\n2\n21\n0\n50\n10\n200\n" + "1" +  // possible blend, continue
              "35\n" + "4\n5\n");
  EXPECT_TRUE(run.exited);

  EXPECT_EQ(PaneRows(run.LastScreenWith("alt. Heliox"), kTopRight),
            Rows({" 1 : Define Dive Particulars", " 2 : Trimix based on alt. Heliox",
                  " 3 : Calculate Fill Pressures", " 4 : Write results to file", " 5 : EXIT", "",
                  " Select ITEM No.: 5"}));
  // Heliox 10 holds 90 % helium, so 70 bar of helium needs 70 / 0.9 = 78 bar of it. The 122 bar of
  // air counts as 20.9 % oxygen: (7.78 + 25.54) / 200 = 16.66 %. Using 21 % would give 16.72 % and
  // fail here.
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("AIR   : Add  122"), kBottomLeft),
      Padded({" Available HELIOX O2 [%] : 10", "                  He [%] : 90.0", "",
              " Goal Pressure  [bar] : 200", " Goal Helium      [%] : 35",
              " Initial pressure         :    0[bar]", " Initial O2 contents      :   0.00[%]",
              " HELIOX: Add   78[bar] to :   78[bar]", " Intermediate O2 contents :  10.00[%]",
              " AIR   : Add  122[bar] to :  200[bar]", " Final O2 contents        :  16.66[%]"},
             13));
  // The values at depth are given also without a dive: at the surface.
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("AIR   : Add  122"), kBottomRight),
      Padded({" You have now mixed TRIMIX...", "", " ( 16.7% O2,  35.0% He,  48.3% N2 )", "",
              "  0.0 [%] GAS (0.0 / 0.0 / 0.0)", " 38.9 [%] HELIOX (10.0 / 90.0)", " 61.1 [%] AIR",
              "", " Which gives : ppO2 =  0.17 [bar]", "               ppHe =  0.35 [bar]",
              "               ppN2 =  0.48 [bar]", "               NAD  = -3.89 [m]"},
             13));
  EXPECT_EQ(PaneRows(run.LastScreenWith("particulars first"), kBottomRight),
            Padded({" The possible blend needs the dive", " particulars first (menu item 1).",
                    " Press RETURN to continue..."},
                   13));
  // The refusal comes before any fill is shown, so the pane on the left is still empty.
  EXPECT_EQ(PaneRows(run.LastScreenWith("particulars first"), kBottomLeft), Padded({}, 13));

  EXPECT_EQ(
      PaneRows(run.LastScreenWith("Goal contents...."), kBottomRight),
      Padded({" Initial contents :", " ( 21.0% O2,   0.0% He,  79.0% N2 )",
              " Pressure   [bar] : 50", "", " Available HELIOX O2 [%] : 10",
              "                  He [%] : 90.0", " Goal contents....", " Pressure   [bar] : 200"},
             13));
  // Air is the nitrogen source here: the missing 25.45 % needs 25.45 / 0.791 = 32.2 % air. The gas
  // in the cylinder keeps the 21.0 / 79.0 typed for it, so the two kinds of air differ slightly.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Continue (1)"), kBottomRight),
            Rows({" Possible blend : 200.00 [bar]", " ( 16.26 / 38.54 / 45.20 )", "",
                  " Gives          : ppO2 =  1.14 [bar]", "                  ppHe =  2.70 [bar]",
                  "                  ppN2 =  3.16 [bar]", "                  NAD  = 30.00 [m]", "",
                  " 25.0 [%] GAS (21.0 / 0.0 / 79.0 )", " 42.8 [%] HELIOX (10.0 / 90.0 )",
                  " 32.2 [%] AIR", "", " Continue (1), Change input (2) :"}));
  // The alternative blend is limited by nitrogen: 45.20 / 0.791 = 57.1 % air leaves 42.9 % heliox,
  // and oxygen stays near 16.2 %, under its 20 % limit.
  EXPECT_EQ(PaneRows(run.FirstScreenWith("Continue (1)"), kBottomLeft)[10],
            " 42.9 % HELIOX (10.0% O2 / 90.0% He)");

  // The narcotic depth singles out the fill made for the dive, as the surface fill showed -3.89 m.
  // Here 78 bar of heliox goes on top of the 50 bar, and air makes up the last 72 bar.
  EXPECT_EQ(
      PaneRows(run.LastScreenWith("NAD  = 32.76"), kBottomLeft),
      Padded({" Goal Helium      [%] : 35", " Initial pressure         :   50[bar]",
              " Initial O2 contents      :  21.00[%]", " HELIOX: Add   78[bar] to :  128[bar]",
              " Intermediate O2 contents :  14.30[%]", " AIR   : Add   72[bar] to :  200[bar]",
              " Final O2 contents        :  16.69[%]"},
             13));
  const std::string report = run.dir.Read("MIXDAT.OUT");
  // 72 bar belongs to the last fill; the surface fill added 122 bar of air.
  EXPECT_TRUE(ReportHas(report, " AIR    : Add   72 [bar] to :  200 [bar]"));
  EXPECT_TRUE(ReportHas(report, " 42.9 % HELIOX (10.0% O2 / 90.0% He)"));
  EXPECT_TRUE(ReportHas(report, " 57.1 % AIR"));
}

// Guards the difference between the calculators when item 1 is used after a fill. The same dive
// and goal are typed in each case, so the expected result depends on the calculator alone.
TEST(BlendingCalculatorTest, ANewDiveKeepsOrClearsTheEarlierResults) {
  // Fill without a dive, then define one and write the report. The heliox and nitrox
  // calculator keeps the fill (its partial pressures were computed at the surface); the
  // other two start afresh.
  struct Case {
    const char* name;
    const frame::Calculator<BlendingRun>& calculator;
    // Begins with a bare newline ahead of the first menu choice. Item numbers differ because the
    // heliox and nitrox menu has one more entry: fill, write and exit are 4, 5 and 6 there, and 3,
    // 4 and 5 in the others.
    std::string keys;
    // Whether the report still has its filling section after the new dive.
    bool keepsFill;
  } cases[] = {
      {"heliox and nitrox", HelioxNitroxCalculator(),
       "\n4\n1\n0\n32\n200\n35\n1\n60\n30\n1.4\n5\n6\n", true},
      {"helium and nitrox", HeliumNitroxCalculator(), "\n3\n1\n32\n200\n35\n1\n60\n30\n1.4\n4\n5\n",
       false},
      {"heliox and air", HelioxAirCalculator(), "\n3\n1\n0\n200\n35\n1\n60\n30\n1.4\n4\n5\n",
       false},
  };
  for (const Case& c : cases) {
    CalculatorRun run;
    run.Run(c.calculator, kMetricIdealGas, c.keys);
    EXPECT_TRUE(run.exited) << "case " << c.name;
    const std::string report = run.dir.Read("MIXDAT.OUT");
    EXPECT_TRUE(ReportHas(report, " Depth               :  60.00[m]")) << "case " << c.name;
    EXPECT_EQ(ReportHas(report, " Filling Data..."), c.keepsFill) << "case " << c.name;
    // The kept fill is 65 % nitrox 32, which is 20.8 % oxygen. Worked out again for 60 m the line
    // would read 0.208 x 7 = 1.46 bar, so 0.21 shows that the stored figures are left as they
    // were.
    if (c.keepsFill) {
      // 20.8 % oxygen at the surface, reported beside the new dive.
      EXPECT_TRUE(ReportHas(report, " Which gives          : ppO2 =  0.21 [bar]"))
          << "case " << c.name;
      EXPECT_TRUE(ReportHas(report, " For a dive to   60.00[m]")) << "case " << c.name;
    }
  }
}

// The key after the alternative item is the one that writes the report. Had the item asked for a
// gas, it would have swallowed that key as an oxygen content.
TEST(BlendingCalculatorTest, TheAlternativeBlendNeedsADive) {
  // Before item 1 the alternative item does nothing, and the report has its header only.
  struct Case {
    const char* name;
    const frame::Calculator<BlendingRun>& calculator;
    std::string keys;
    // Padded to the 52 characters between the two asterisks of the report head.
    const char* title;
  } cases[] = {
      {"heliox and nitrox", HelioxNitroxCalculator(), "\n3\n5\n6\n",
       "            Trimix from Heliox + Nitrox             "},
      {"helium and nitrox", HeliumNitroxCalculator(), "\n2\n4\n5\n",
       "            Trimix from Helium + Nitrox             "},
      {"heliox and air", HelioxAirCalculator(), "\n2\n4\n5\n",
       "              Trimix from Heliox + Air              "},
  };
  for (const Case& c : cases) {
    CalculatorRun run;
    run.Run(c.calculator, kMetricIdealGas, c.keys);
    EXPECT_TRUE(run.exited) << "case " << c.name;
    const shell::Lines head =
        testing::ReportHead(3, "*" + std::string(c.title) + "*", "Ideal Gas", "No");
    // Compares everything written, not single lines, so a stray section after the head fails the
    // test.
    EXPECT_EQ(run.Reports(), shell::JoinLines(head)) << "case " << c.name;
    EXPECT_EQ(PaneRows(run.LastScreenWith("Write results"), kBottomRight), Padded({}, 13))
        << "case " << c.name;
  }
}

TEST(BlendingCalculatorTest, AFillThatCannotBeComputedKeepsTheEarlierFill) {
  // A heliox of 100 % oxygen has no helium to give: the pane says so, the menu comes back,
  // and the report holds the earlier complete fill only.
  CalculatorRun run;
  // The second fill differs from the first in the heliox alone, 100 in place of 0. The newline
  // after it answers "Press RETURN to continue..." and leads back to the menu.
  run.Run(HelioxNitroxCalculator(), kMetricIdealGas,
          std::string(kPastIntroduction) + "4\n1\n0\n32\n200\n35\n" + "4\n1\n100\n32\n200\n35\n" +
              "\n" + "5\n6\n");
  EXPECT_TRUE(run.exited);
  // The inputs stay on screen above the message. The heliox amount is the wanted helium divided by
  // the heliox's helium share, here 70 bar over zero.
  EXPECT_EQ(PaneRows(run.LastScreenWith("division by zero"), kBottomLeft),
            Padded({" Available HELIOX O2 [%] : 100", " Available NITROX O2 [%] : 32", "",
                    " Goal Pressure  [bar] : 200", " Goal Helium      [%] : 35",
                    " Cannot compute: division by zero", " Press RETURN to continue..."},
                   13));
  // The heliox typed stays the available one.
  EXPECT_EQ(PaneRows(run.LastScreenWith("Available Heliox"), kTopRight)[1],
            " 2 : Available Heliox : 100.0/0.0");
  // Input and result are kept apart: the menu shows the heliox of the failed attempt, while the
  // report describes the fill made with pure helium.
  const std::string report = run.dir.Read("MIXDAT.OUT");
  EXPECT_TRUE(ReportHas(report, " HELIOX : Add   70 [bar] to :   70 [bar]"));
  EXPECT_TRUE(ReportHas(report, " 35.0 [%] HELIOX (0.0 % O2)"));
  EXPECT_EQ(report.find("100.0 % O2"), std::string::npos);
}

// Counterpart of the failed fill for item 1. A dive that succeeds clears earlier results in this
// calculator, so a failing one must leave both the old dive and its alternative blend in place.
TEST(BlendingCalculatorTest, ADiveThatCannotBeComputedKeepsTheEarlierDive) {
  // Depth -10 m leaves no ambient pressure to divide by.
  CalculatorRun run;
  // The pressure in bar is depth / 10 + 1, which is 0 at -10 m. The alternative from nitrox 28 is
  // stored between the two dives so that its loss would show in the report.
  run.Run(HeliumNitroxCalculator(), kMetricIdealGas,
          std::string(kPastIntroduction) + "1\n60\n30\n1.4\n" + "2\n28\n" + "1\n-10\n30\n1.4\n" +
              "\n" + "4\n5\n");
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(PaneRows(run.LastScreenWith("division by zero"), kBottomRight)[0],
            " Cannot compute: division by zero");
  const std::string report = run.dir.Read("MIXDAT.OUT");
  // 62.8 % is 45.20 / 0.72, the nitrogen limit. The oxygen limit would have allowed 20 / 0.28 =
  // 71.4 % of nitrox 28, so the smaller share wins, the reverse of the nitrox 32 case in the first
  // test.
  EXPECT_TRUE(ReportHas(report, " Depth               :  60.00[m]"));
  // The dive that failed did not clear the alternative blend of the earlier one.
  EXPECT_TRUE(ReportHas(report, " 62.8 % NITROX (28.0 % O2) "));
}

}  // namespace
}  // namespace korval::blending
