// The whole program from start-up to EXIT on a scripted console.
#include <gtest/gtest.h>

#include "shell/results_file.h"
#include "support/faulty_file_store.h"
#include "support/program_harness.h"
#include "support/report_lines.h"
#include "support/screen_rows.h"

namespace korval::testing {
namespace {

constexpr const char* kExit = "19\n";

// The menu as it waits for an item number; `typed` is what stands at the prompt.
std::vector<std::string> MenuRows(const std::string& units, const std::string& model,
                                  const std::string& narcotic, const std::string& typed = "") {
  return {
      "      KORVAL MAIN MENU",
      "     ******************",
      "",
      "  1 : NITROX                                       20 : Blend from any gases",
      // Item 21 in the second column, its entry from column 51.
      "  2 : TRIMIX based on HELIUM and AIR               21 : Gas at depth",
      "  3 : TRIMIX based on HELIUM, OXYGEN and AIR",
      "  4 : TRIMIX based on HELIUM and NITROX",
      "  5 : TRIMIX based on HELIUM, OXYGEN and NITROX",
      "  6 : TRIMIX based on HELIOX and AIR",
      "  7 : TRIMIX based on HELIOX and NITROX",
      "  8 : TRIMIX based on HELIOX, OXYGEN and NITROX",
      "  9 : Air Top Up of EAN or TRIMIX",
      " 10 : Calculate Gas Consumption",
      " 11 : HELIAIR table",
      " 12 : Display output file, MIXDAT.OUT",
      " 13 : Clear output file",
      " 14 : Units           :  " + units,
      " 15 : Gas Model       :  " + model,
      " 16 : Narcotic Oxygen :  " + narcotic,
      " 17 : Display compressibility factors",
      " 18 : Show updates",
      " 19 : EXIT",
      "",
      typed.empty() ? " Select ITEM No.:" : " Select ITEM No.: " + typed,
      "",
  };
}

TEST(Program, StartsShowsTheMenuAndExitsWithStatusZero) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
  run.Run(std::string(kPastWelcome) + kExit);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.ShownRows(-1), MenuRows("Metric", "Real Gas", "No", "19"));
  // EXIT leaves the screen empty with the cursor at the top left.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowTrimmed(run.screen(), row), "") << row;
  EXPECT_EQ(run.screen().CursorRow(), 1);
  EXPECT_EQ(run.screen().CursorColumn(), 1);
  EXPECT_EQ(run.dir.Read("MIXDAT.OUT"), kResultsBannerText);
}

TEST(Program, WelcomePagesShowTheSettingsInForce) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "2\r\n2\r\n1\r\n");
  run.Run(std::string(kPastWelcome) + kExit);
  const auto page1 = run.ShownRows(1);  // after the wait of the graphic welcome page
  EXPECT_EQ(page1[0], "  WELCOME TO KORVAL Version 5.4");
  EXPECT_EQ(page1[7], " in a \"Ideal Gas Mode\", if this gives better accuracy");
  EXPECT_EQ(page1[10], " Last update: 10.10.2000");
  const auto page2 = run.LastShownWith("DEFAULT SETTINGS");
  ASSERT_FALSE(page2.empty());
  EXPECT_EQ(page2[3], " Default: Units             = Imperial");
  EXPECT_EQ(page2[4], " Default: Gas Model         = Ideal Gas");
  EXPECT_EQ(page2[5], " Default: Narcotic Oxygen   = Yes");
  EXPECT_EQ(page2[23], " certified to do so!");
}

TEST(Program, TogglesRewriteTheFileAndTheMenu) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n1\r\n");
  run.Run(std::string(kPastWelcome) + "14\n");
  EXPECT_EQ(run.dir.Read("DEFAULT.DAT"), "2\r\n1\r\n1\r\n");
  EXPECT_EQ(run.ShownRows(-1), MenuRows("Imperial", "Real Gas", "Yes"));

  ProgramRun again;
  again.dir.Write("DEFAULT.DAT", "1\r\n1\r\n1\r\n");
  again.Run(std::string(kPastWelcome) + "14\n14\n15\n16\n" + kExit);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.dir.Read("DEFAULT.DAT"), "1\r\n2\r\n0\r\n");
  EXPECT_EQ(again.LastShownWith("KORVAL MAIN MENU"), MenuRows("Metric", "Ideal Gas", "No", "19"));
}

TEST(Program, NumbersThatAreNoItemRedrawTheMenu) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
  run.Run(std::string(kPastWelcome) + "0\n22\n-3\nabc\n");
  EXPECT_TRUE(run.inputEnded);
  EXPECT_EQ(run.dir.Read("DEFAULT.DAT"), "1\r\n1\r\n0\r\n");
  // The letters were erased and the prompt waits on: the menu looks as it always does.
  EXPECT_EQ(run.ShownRows(-1), MenuRows("Metric", "Real Gas", "No"));
}

TEST(Program, GasAtDepthReadsTheSettingsAgainAndWorksInThem) {
  // A bad Narcotic Oxygen line is noticed at start and again as item 21 reads the file; the
  // calculator then works in Imperial and Ideal Gas. 68 F is 20 C; EAN32's MOD at ppO2 1.4
  // is 33.75 m = 110.73 ft.
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "2\r\n2\r\n7\r\n");
  run.Run(std::string("\n") + kPastWelcome + "21\n\n\n1\n32\n0\n68\n3\n4\n" + kExit);
  EXPECT_EQ(run.status, 0);
  const auto& reload = run.LastScreenWith("not valid");
  EXPECT_EQ(RowTrimmed(reload, 1),
            " DEFAULT.DAT: the Narcotic Oxygen setting is not valid; using 0.");
  const console::Rect input{2, 2, 39, 9};
  const auto& defined =
      run.FirstScreenWithPaneRow(input, 4, " MOD at ppO2 1.4 [bar]   :  110.7[ft]");
  EXPECT_EQ(PaneRow(defined, input, 2),
            " Water temperature :   68.0[\xF8"
            "F]");
  const std::string reports = run.Reports();
  EXPECT_EQ(reports.find("\r\n\r\n*****"), 0u);
  EXPECT_NE(reports.find("*         Gas at depth: MOD, END and density         *"),
            std::string::npos);
  EXPECT_NE(reports.find(" Gas Model         = Ideal Gas\r\n"), std::string::npos);
}

TEST(Program, AMissingSettingsFileIsCreated) {
  ProgramRun run;
  run.Run(std::string(kPastWelcome) + kExit);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.dir.Read("DEFAULT.DAT"), "1\r\n1\r\n0\r\n");
}

TEST(Program, ABadSettingIsNoticedAtStartAndTheFileLeftAlone) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "7\r\n2\r\n0\r\n");
  run.Run(std::string("\n") + kPastWelcome + kExit);
  EXPECT_EQ(run.status, 0);
  const auto notice = run.ShownRows(0);  // under the line that says there are no graphics
  EXPECT_EQ(notice[1], " DEFAULT.DAT: the Units setting is not valid; using 1.");
  EXPECT_EQ(notice[2], " Press RETURN to continue...");
  EXPECT_EQ(run.dir.Read("DEFAULT.DAT"), "7\r\n2\r\n0\r\n");
  EXPECT_EQ(run.ShownRows(-1), MenuRows("Metric", "Ideal Gas", "No", "19"));
}

TEST(Program, ABadSettingIsNoticedAgainAtEveryReload) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "7\r\n2\r\n0\r\n");
  run.Run(std::string("\n") + kPastWelcome + "17\n\n200 20\n0\n" + kExit);
  EXPECT_EQ(run.status, 0);
  // The notice as the reload before item 17 shows it, on the cleared screen.
  const auto& reload = run.LastScreenWith("not valid");
  EXPECT_EQ(RowTrimmed(reload, 1), " DEFAULT.DAT: the Units setting is not valid; using 1.");
  EXPECT_EQ(RowTrimmed(reload, 2), " Press RETURN to continue...");
  EXPECT_EQ(RowTrimmed(reload, 4), "");
  // Then item 17 runs on a cleared screen in the settings the file gave.
  const auto lookup = run.LastShownWith(" Z(AIR)  :");
  ASSERT_FALSE(lookup.empty());
  EXPECT_EQ(lookup[0], " DISPLAY COMPRESSIBILITY FACTORS");
  EXPECT_EQ(lookup[3], " P [bar] : 200 20");
  EXPECT_EQ(lookup[8], " Z(AIR)  : 1.000");
}

TEST(Program, AToggleThatCannotBeSavedHoldsForTheRun) {
  ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
  FaultyFileStore faulty(run.files);
  faulty.failReplace = "Read-only file system";
  run.store = &faulty;
  run.Run(std::string(kPastWelcome) + "14\n\n17\n");
  EXPECT_TRUE(run.inputEnded);
  const auto& message = run.FirstScreenWith("not saved");
  EXPECT_EQ(RowTrimmed(message, 1),
            " DEFAULT.DAT: Read-only file system; not saved, kept for this run");
  EXPECT_EQ(RowTrimmed(message, 2), " Press RETURN to continue...");
  EXPECT_EQ(run.LastShownWith("KORVAL MAIN MENU"), MenuRows("Imperial", "Real Gas", "No", "17"));
  // Item 17 does not read the file back: it asks for the pressure in psi.
  EXPECT_EQ(RowTrimmed(run.screen(), 4), " P [psi] :");
  EXPECT_EQ(run.dir.Read("DEFAULT.DAT"), "1\r\n1\r\n0\r\n");
}

TEST(Program, TheEndOfTheKeyboardEndsTheRun) {
  ProgramRun run;
  run.Run(kPastWelcome);
  EXPECT_TRUE(run.inputEnded);
}

TEST(Program, ShowUpdatesTakesFiveWaits) {
  ProgramRun run;
  run.Run(std::string(kPastWelcome) + "18\n\n\n\n\n");
  EXPECT_TRUE(run.inputEnded);  // still on the fifth page: no menu yet
  const auto page5 = run.ShownRows(-1);
  EXPECT_EQ(page5[0], " Updates from Ver.4.2 to Ver.5.0 :");

  ProgramRun full;
  full.Run(std::string(kPastWelcome) + "18\n\n\n\n\n\n" + kExit);
  EXPECT_EQ(full.status, 0);
  const auto page2 = full.LastShownWith("Ver.5.2 to Ver.5.3");
  ASSERT_FALSE(page2.empty());
  EXPECT_EQ(page2[1], " *********************************");
  EXPECT_EQ(page2[9], "     is renamed. Name in previous versions was \"HELIAIR\"");
}

}  // namespace
}  // namespace korval::testing
