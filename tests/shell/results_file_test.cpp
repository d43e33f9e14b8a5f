/*
 * Checks the text that goes into MIXDAT.OUT and how that file is shown page by page. Some tests
 * drive the whole program with typed menu choices, where 12 shows the file, 13 clears it and 19
 * leaves; others call the shell functions directly on a console and store of their own. A script
 * that runs out of keys raises InputEnded, which is how a test stops at a page that waits.
 */
#include "shell/results_file.h"

#include <gtest/gtest.h>

#include "support/faulty_file_store.h"
#include "support/program_harness.h"
#include "support/report_lines.h"
#ifdef _WIN32
#include "support/screen_rows.h"
#include "support/windows_message.h"
#endif

namespace korval::testing {
namespace {

TEST(ResultsFile, ReportHeaderIsTheCommonFrame) {
  const shell::Lines header =
      shell::ReportHeader(3, "     NITROX   NITROX   NITROX   NITROX   NITROX     ");
  const shell::Lines expected = {
      "",
      "",
      "",
      "******************************************************",
      "*                                                    *",
      "*     NITROX   NITROX   NITROX   NITROX   NITROX     *",
      "*                                                    *",
      "******************************************************",
      "",
  };
  EXPECT_EQ(header, expected);
  // Every line gets its own CR LF, the last and the empty ones included.
  EXPECT_EQ(shell::JoinLines({"a", ""}), "a\r\n\r\n");
}

TEST(ResultsFile, TheBannerIsTheBoxOfSafetyWarnings) {
  EXPECT_EQ(shell::JoinLines(shell::ResultsBanner()), kResultsBannerText);
}

TEST(ResultsFile, ShowsEveryLineInPagesOfEighteen) {
  ProgramRun run;
  // Two pages for the 19 banner lines; the second holds one line and 17 blanks.
  run.Run(std::string(kPastWelcome) + "12\n");
  const auto page1 = run.ShownRows(-1);
  EXPECT_EQ(page1[0], "");
  EXPECT_EQ(page1[1], " ******************************************************");
  EXPECT_EQ(page1[13], " *  you are certified to do so!                       *");
  EXPECT_EQ(page1[15], " ******************************************************");
  EXPECT_EQ(page1[17], "");
  EXPECT_EQ(page1[18], "");  // the cursor waits here for the key and the line
  // Each of the 18 rows costs 300 ms, so one page takes 5400 ms. The blank rows that fill page 2
  // cost the same, which gives the 36 rows below.
  EXPECT_EQ(run.terminal.SleptMs(), 18 * 300);

  ProgramRun both;
  both.Run(std::string(kPastWelcome) + "12\n\n\n19\n");
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(both.terminal.SleptMs(), 36 * 300);
}

// The console and files of a run, without the program around them.
struct Bench {
  // Members are built in this order: files needs the path of dir, con needs terminal, and ctx
  // needs con and files.
  TempDirectory dir;
  shell::DiskFileStore files{dir.path()};
  testing::ScriptedTerminal terminal;
  console::Console con{terminal};
  shell::Context ctx{con, files};
};

TEST(ResultsFile, LongLinesAreCutAndControlBytesStayGlyphs) {
  Bench b;
  b.dir.Write("MIXDAT.OUT", std::string(150, 'x') + "\r\n\x1b[31mred\r\n");
  EXPECT_THROW(shell::ShowResultsFile(b.ctx), console::InputEnded);  // waits after page 1
  // " " + 123 characters: 80 on the first row, 44 on the next.
  EXPECT_EQ(RowTrimmed(b.con.screen(), 1), " " + std::string(79, 'x'));
  EXPECT_EQ(RowTrimmed(b.con.screen(), 2), std::string(44, 'x'));
  // Byte 27 is drawn as its code page 437 glyph and does not start a colour sequence, so the
  // characters after it show as plain text.
  EXPECT_EQ(RowTrimmed(b.con.screen(), 3), " ←[31mred");
}

TEST(ResultsFile, AfterClearingThereIsNothingToShow) {
  ProgramRun run;
  run.Run(std::string(kPastWelcome) + "13\n12\n19\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.dir.Read("MIXDAT.OUT"), "");
  // An empty file has no page to show and no key to wait for, so the 19 that follows is read by
  // the menu.
  EXPECT_EQ(run.terminal.SleptMs(), 0);
}

TEST(ResultsFile, AMissingFileIsSaid) {
  Bench b;
  b.terminal.Type("\n");
  shell::ShowResultsFile(b.ctx);
#ifdef _WIN32
  // The system's own message for a missing file.
  EXPECT_EQ(RowTrimmed(b.con.screen(), 1),
            " MIXDAT.OUT: " + testing::WindowsMessage(ERROR_FILE_NOT_FOUND));
#else
  EXPECT_EQ(RowTrimmed(b.con.screen(), 1), " MIXDAT.OUT: No such file or directory");
#endif
  EXPECT_EQ(RowTrimmed(b.con.screen(), 2), " Press RETURN to continue...");
  EXPECT_TRUE(b.terminal.ScriptDone());
}

TEST(ResultsFile, AReportThatCannotBeWrittenLosesNothingAlreadyThere) {
  TempDirectory dir;
  shell::DiskFileStore disk(dir.path());
  FaultyFileStore files(disk);
  testing::ScriptedTerminal terminal("\n");
  console::Console con(terminal);
  shell::Context ctx(con, files);
  shell::StartResultsFile(ctx);
  // Set only after the banner is in the file, so the failure hits the report alone.
  files.failAppend = "Read-only file system";
  shell::AppendReport(ctx, {"report"});
  EXPECT_EQ(dir.Read("MIXDAT.OUT"), kResultsBannerText);
  EXPECT_EQ(RowTrimmed(con.screen(), 1), " MIXDAT.OUT: Read-only file system");
  EXPECT_TRUE(terminal.ScriptDone());  // the wait took the Enter
  files.failAppend.clear();
  // The report that failed is not held for later: only this one follows the banner.
  shell::AppendReport(ctx, {"one", "two"});
  EXPECT_EQ(dir.Read("MIXDAT.OUT"), kResultsBannerText + "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace korval::testing
