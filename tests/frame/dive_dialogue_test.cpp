/*
 * Follows a dive from the typed answers to the blend shown on the screen. The first tests call the
 * gas formulas and the line formatting directly; the fixture tests script the keyboard, run a
 * dialogue in a selected pane and compare that pane's rows. Depths are held in metres throughout,
 * and feet appear only in what is typed and shown. The dialogues are given the console but no
 * pane, so Select has to come before them.
 */
#include "frame/dive_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/fill_questions.h"
#include "frame/panes.h"
#include "gas/calc_error.h"
#include "support/calc_fault.h"
#include "support/pane_rows.h"
#include "support/scripted_terminal.h"

namespace korval::frame {
namespace {

using gas::DiveMix;
using gas::DiveParticulars;
using gas::GasComposition;
using gas::MixAtDepthValues;
using testing::PaneRows;

// Takes the numbers used in the case tables: 2 is imperial and other values metric; 1 makes oxygen
// narcotic and other values do not.
shell::Settings MakeSettings(int unitSystem, int narcoticOxygen) {
  return {.units = unitSystem == 2 ? shell::UnitSystem::kImperial : shell::UnitSystem::kMetric,
          .narcoticOxygen = narcoticOxygen == 1};
}

// A console with the four calculator panes drawn.
struct BlendInputsTest : ::testing::Test {
  // The order of the members matters, since they are built from top to bottom: con needs terminal,
  // and panes draws its frames on con.
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  Panes panes{con, Layout::kFourPanes};
  // Reads the screen as it stands at the call, so rows fetched before a later step do not show
  // that step.
  std::vector<std::string> Rows(console::Rect pane) const { return PaneRows(con.screen(), pane); }
};

TEST(IdealMixTest, ShowsTheBlendThatMeetsMaxPO2AndNarcoticDepth) {
  struct Case {
    const char* name;
    int unitSystem;
    int narcoticOxygen;
    // In metres even for the imperial case, which is why its depths are multiplied by 0.3048; the
    // lines then show 100.00[ft] again.
    DiveParticulars dive;
    shell::Lines lines;
  } cases[] = {
      {"metric, oxygen not narcotic",
       1,
       0,
       {50, 30, 1.4},
       {" Ideal blend :   23.33% O2 ", "                 23.93% He ", "                 52.73% N2 ",
        "", " Gives :         pO2 = 1.400 [bar]", "                 pHe = 1.436 [bar]",
        "                 pN2 = 3.164 [bar]", "                 NAD =  30.00[m]"}},
      {"metric, oxygen narcotic",
       1,
       1,
       {50, 30, 1.4},
       {" Ideal blend :   23.33% O2 ", "                 33.33% He ", "                 43.33% N2 ",
        "", " Gives :         pO2 = 1.400 [bar]", "                 pHe = 2.000 [bar]",
        "                 pN2 = 2.600 [bar]", "                 NAD =  30.00[m]"}},
      {"imperial, 150 ft with 100 ft narcotic depth",
       2,
       0,
       {150 * 0.3048, 100 * 0.3048, 1.4},
       {" Ideal blend :   25.13% O2 ", "                 17.41% He ", "                 57.47% N2 ",
        "", " Gives :         pO2 = 1.400 [bar]", "                 pHe = 0.970 [bar]",
        "                 pN2 = 3.202 [bar]", "                 NAD = 100.00[ft]"}},
      // Nothing limits the fractions: at the surface max pO2 1.4 needs 140 % oxygen.
      {"surface dive",
       1,
       0,
       {0, 0, 1.4},
       {" Ideal blend :   140.00% O2 ", "                 -119.10% He ",
        "                 79.10% N2 ", "", " Gives :         pO2 = 1.400 [bar]",
        "                 pHe =-1.191 [bar]", "                 pN2 = 0.791 [bar]",
        "                 NAD =   0.00[m]"}},
  };
  for (const Case& c : cases) {
    const shell::Settings settings = MakeSettings(c.unitSystem, c.narcoticOxygen);
    // At 50 m the pressure is (50 + 10) / 10 = 6 bar, so oxygen is 1.4 / 6 = 23.33 %. With oxygen
    // not narcotic, nitrogen is 0.791 x 40 / 60 = 52.73 %, which feels like air at 30 m. With
    // oxygen narcotic, the two together may be 40 / 60, which leaves 43.33 % nitrogen. Helium is
    // the rest in both cases.
    const DiveMix ideal = gas::IdealMix(c.dive, settings.NarcoticOxygenFactor());
    EXPECT_EQ(IdealMixLines(ideal, settings, IdealMixFormat::kTrimix), c.lines)
        << "case " << c.name;
    // By construction the mix gives back the max pO2 and the narcotic depth typed.
    EXPECT_NEAR(ideal.atDepth.pO2Bar, c.dive.maxPO2Bar, 1e-12) << "case " << c.name;
    EXPECT_NEAR(ideal.atDepth.nadMetres, c.dive.narcoticDepthMetres, 1e-9) << "case " << c.name;
  }
}

TEST(IdealMixTest, HeliairFormatShowsTwoDecimalsAndABlankBeforeTheUnit) {
  const shell::Settings settings = MakeSettings(1, 0);
  const DiveMix ideal = gas::IdealMix({50, 30, 1.4}, 0.0);
  const shell::Lines lines = IdealMixLines(ideal, settings, IdealMixFormat::kHeliair);
  // Skips the three blend lines and the empty line, so only the figures at depth are compared.
  const shell::Lines atDepth(lines.begin() + 4, lines.end());
  EXPECT_EQ(
      atDepth,
      (shell::Lines{" Gives :         pO2 =  1.40 [bar]", "                 pHe =  1.44 [bar]",
                    "                 pN2 =  3.16 [bar]", "                 NAD = 30.00 [m]"}));
}

// At -10 m the pressure is (-10 + 10) / 10 = 0 bar, and the oxygen fraction would be 1.4 divided
// by that.
TEST(IdealMixTest, NoAmbientPressureCannotBeComputed) {
  EXPECT_EQ(testing::FaultOf([] {
              gas::IdealMix({-10, 30, 1.4}, 0.0);
            }),
            gas::CalcFault::kDivisionByZero)
      << "depth -10 m";
}

TEST(MixAtDepthTest, NarcoticDepthCountsOxygenOnlyWhenAsked) {
  const GasComposition trimix{0.18, 0.45, 0.37};
  const MixAtDepthValues notNarcotic = MixAtDepth(60, 0.0, trimix);
  const MixAtDepthValues narcotic = MixAtDepth(60, 1.0, trimix);
  EXPECT_DOUBLE_EQ(notNarcotic.pO2Bar, 7 * 0.18);
  EXPECT_DOUBLE_EQ(notNarcotic.pHeBar, 7 * 0.45);
  EXPECT_DOUBLE_EQ(notNarcotic.pN2Bar, 7 * 0.37);
  // Nitrogen alone is measured against its 0.791 share in air, which gives 22.74 m. When oxygen
  // counts too, air is narcotic as a whole, so the divisor below is 1.0 and the depth rises to
  // 28.5 m.
  EXPECT_DOUBLE_EQ(notNarcotic.nadMetres, 70 * 0.37 / 0.791 - 10);
  EXPECT_DOUBLE_EQ(narcotic.nadMetres, 70 * (0.18 + 0.37) / 1.0 - 10);
}

TEST_F(BlendInputsTest, DiveDialogueReadsDepthsInTheUserUnitAndLeavesAnEmptyLine) {
  panes.Select(Pane::kInput);
  terminal.Type("150\n100\n1.4\n");
  const DiveParticulars dive = ReadDiveParticulars(con, MakeSettings(2, 0), kMaxPO2DiveDialogue);
  EXPECT_DOUBLE_EQ(dive.depthMetres, 150 * 0.3048);
  EXPECT_DOUBLE_EQ(dive.narcoticDepthMetres, 100 * 0.3048);
  EXPECT_DOUBLE_EQ(dive.maxPO2Bar, 1.4);
  EXPECT_EQ(Rows(panes.Inside(Pane::kInput)),
            (std::vector<std::string>{" Dive Particulars...", "", " Depth           [ft] : 150",
                                      " Narcotic depth  [ft] : 100", " Max pO2        [bar] : 1.4",
                                      "", ""}));
  // Row 6 is the empty line; the cursor waits on row 7, the last of the pane, for whatever is
  // written next.
  EXPECT_EQ(con.screen().WhereY(), 7);
}

TEST_F(BlendInputsTest, BlendingDiveDialogueKeepsTheRestOfTheMaxPO2Line) {
  panes.Select(Pane::kInput);
  // One typed line with two numbers: the dialogue takes 1.4 and must leave 32 unread, although the
  // whole line is echoed.
  terminal.Type("50\n30\n1.4 32\n");
  const DiveParticulars dive = ReadDiveParticulars(con, MakeSettings(1, 0), kMaxPPO2DiveDialogue);
  EXPECT_DOUBLE_EQ(dive.maxPO2Bar, 1.4);
  EXPECT_EQ(Rows(panes.Inside(Pane::kInput)),
            (std::vector<std::string>{"", " Dive Particulars...", "", " Depth           [m] : 50",
                                      " Narcotic depth  [m] : 30", " Max ppO2       [bar] : 1.4 32",
                                      ""}));
  // The number left on the line answers the next prompt.
  EXPECT_DOUBLE_EQ(con.ReadReal(), 32.0);
}

TEST_F(BlendInputsTest, IdealMixIsShownOrRefusedWithThePaneClear) {
  panes.Select(Pane::kResult);
  const DefinedDive dive =
      DefineDive(con, {50, 30, 1.4}, MakeSettings(1, 0), IdealMixFormat::kTrimix);
  EXPECT_EQ(dive.particulars.depthMetres, 50);
  EXPECT_EQ(dive.ideal.mix.fO2, 1.4 / 6);
  EXPECT_EQ(Rows(panes.Inside(Pane::kResult))[0], " Ideal blend :   23.33% O2");

  // No ambient pressure at -10 m: the pane is left clear for the frame's message.
  EXPECT_EQ(testing::FaultOf([&] {
              // The blend from the first call is still in the pane here, so the empty first row
              // checked below shows that the pane is cleared even when the computation fails.
              DefineDive(con, {-10, 30, 1.4}, MakeSettings(1, 0), IdealMixFormat::kTrimix);
            }),
            gas::CalcFault::kDivisionByZero);
  EXPECT_EQ(Rows(panes.Inside(Pane::kResult))[0], "");
}

TEST_F(BlendInputsTest, AlternativeMixIsShownAtTheDiveDepth) {
  panes.Select(Pane::kResult);
  const DefinedDive dive =
      DefineDive(con, {50, 30, 1.4}, MakeSettings(1, 1), IdealMixFormat::kTrimix);
  terminal.Type("18\n45\n");
  const gas::DiveMix alternative = CheckAlternativeMix(con, dive, MakeSettings(1, 1));
  // Only oxygen and helium are typed, as percentages; nitrogen is what remains, here 0.37.
  EXPECT_DOUBLE_EQ(alternative.mix.fN2, (1 - 0.45) - 0.18);
  const std::vector<std::string> rows = Rows(panes.Inside(Pane::kResult));
  // At 6 bar the typed mix gives 6 x 0.18 = 1.080 bar of oxygen. Oxygen is narcotic in these
  // settings, so the narcotic depth is 60 x (0.18 + 0.37) - 10 = 23 m.
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 9),
            (std::vector<std::string>{
                " Alternative blend :   18.00% O2", "                       45.00% He",
                "                       37.00% N2", "", " Gives :         pO2 = 1.080 [bar]",
                "                 pHe = 2.700 [bar]", "                 pN2 = 2.220 [bar]",
                "                 NAD =  23.00[m]", ""}));
}

TEST_F(BlendInputsTest, BottleQuestionIsAskedAgainUntilOneOrTwo) {
  struct Case {
    const char* name;
    BottleQuestion question;
    int firstRowOfLastQuestion;  // where the question stands when it is answered
  } cases[] = {
      {"cleared before each question", kThreeGasBottleQuestion, 1},
      // The second question is written below the first and scrolls the pane by two rows.
      {"cleared before the first only", kNitroxBottleQuestion, 6},
  };
  for (const Case& c : cases) {
    panes.Select(Pane::kWork);
    // 3 is no valid answer and brings the question back; 2 ends the loop.
    terminal.Type("3\n2\n");
    EXPECT_EQ(AskBottleState(con, c.question), gas::Bottle::kHoldsGas) << "case " << c.name;
    const std::vector<std::string> rows = Rows(panes.Inside(Pane::kWork));
    // Rows count from 1 and the vector from 0. In the second case the repeated question starts on
    // row 8, below the seven rows of the first, and the two-row scroll moves it to row 6.
    const size_t top = static_cast<size_t>(c.firstRowOfLastQuestion - 1);
    EXPECT_EQ(
        std::vector<std::string>(rows.begin() + top, rows.begin() + top + 7),
        (std::vector<std::string>{
            " 1 : The bottle to be filled is empty", "", " 2 : The bottle to be filled contains",
            std::string(c.question.fourthLine), "", "", " Select ITEM No.: 2"}))
        << "case " << c.name;
    // When the pane is cleared each time, nothing of the refused question is left to check;
    // otherwise its answered prompt stands right above the new question.
    if (c.firstRowOfLastQuestion > 1) {
      EXPECT_EQ(rows[top - 1], " Select ITEM No.: 3") << "case " << c.name;
    }
  }
}

}  // namespace
}  // namespace korval::frame
