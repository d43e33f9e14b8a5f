/*
 * Drives the console with scripted keys and checks both the values its read calls return and what
 * is left on the screen. Typed text goes into the scripted terminal, the console echoes and parses
 * it, and unread keys or kept tokens carry over to the next read.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "support/key_pressed.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::console {
namespace {

using testing::ScriptedTerminal;

struct ConsoleTest : ::testing::Test {
  ScriptedTerminal terminal;
  // Built from the terminal, so it must be declared after it: members are initialised in
  // declaration order.
  Console con{terminal};
};

// The backspace removes the x before the 3 arrives. Enter then moves the cursor to the start of
// row 2.
TEST_F(ConsoleTest, ReadLineEchoesEditsAndEndsTheLine) {
  terminal.Type("12x\b3\n");
  con.Write(" P : ");
  EXPECT_EQ(con.ReadLine(), "123");
  EXPECT_EQ(testing::RowTrimmed(con.screen(), 1), " P : 123");
  EXPECT_EQ(con.screen().WhereY(), 2);
  EXPECT_EQ(con.screen().WhereX(), 1);
}

// The pane covers screen rows 2 to 8, so its row 7 is screen row 8, and one scroll moves the
// prompt to screen row 7.
TEST_F(ConsoleTest, TextThatIsNotANumberIsErasedAndAskedAgainInPlace) {
  con.SetWindow({2, 2, 39, 8});
  con.GotoXY(1, 7);  // the last row: Enter scrolls the pane
  con.Write(" Depth [m] : ");
  terminal.Type("abc\n\n  50\n");
  EXPECT_DOUBLE_EQ(con.ReadReal(), 50.0);
  // The rejected entry left no trace: only the prompt and the accepted entry, which
  // scrolled up with the Enter that ended it... once.
  EXPECT_EQ(testing::RowTrimmed(con.screen(), 7), "  Depth [m] :   50");
  // Text here would mean that a rejected entry's Enter had scrolled the pane as well.
  EXPECT_EQ(testing::RowTrimmed(con.screen(), 6), "");
}

TEST_F(ConsoleTest, AnEmptyLineAnswersNothing) {
  terminal.Type("\n \t\n7\n");
  EXPECT_EQ(con.ReadInteger(), 7);
  EXPECT_TRUE(terminal.ScriptDone());
}

TEST_F(ConsoleTest, KeepingTheRestOfTheLineAnswersTheNextPrompts) {
  terminal.Type("200 20 1\n5\n");
  EXPECT_DOUBLE_EQ(con.ReadReal(Rest::kKeep), 200.0);
  EXPECT_DOUBLE_EQ(con.ReadReal(Rest::kKeep), 20.0);
  EXPECT_EQ(con.ReadInteger(Rest::kDiscard), 1);
  EXPECT_EQ(con.ReadInteger(), 5);
}

// Called without an argument, the read discards: the 2 is lost and 3 comes from the next line.
TEST_F(ConsoleTest, DiscardingTheRestDropsFurtherNumbers) {
  terminal.Type("1 2\n3\n");
  EXPECT_EQ(con.ReadInteger(), 1);
  EXPECT_EQ(con.ReadInteger(), 3);
}

// The 9 after the bad token goes too, so the second read takes 20.
TEST_F(ConsoleTest, ALeftOverTokenThatIsNotANumberIsDroppedWithItsLine) {
  terminal.Type("200 x 9\n20\n");
  EXPECT_DOUBLE_EQ(con.ReadReal(Rest::kKeep), 200.0);
  EXPECT_DOUBLE_EQ(con.ReadReal(Rest::kKeep), 20.0);
}

TEST_F(ConsoleTest, KeysTypedAheadCount) {
  terminal.Type("5");
  con.WaitForKey();  // the key stays for the next read
  EXPECT_TRUE(testing::KeyPressed(con));
  terminal.Type("\n");
  EXPECT_EQ(con.ReadInteger(), 5);
}

// The 3 must survive: Wait stops at the first Enter.
TEST_F(ConsoleTest, WaitTakesAKeyAndALine) {
  terminal.Type("anything\n3\n");
  con.Wait();
  EXPECT_EQ(con.ReadInteger(), 3);
}

TEST_F(ConsoleTest, TheEndOfTheScriptEndsTheKeyboard) {
  EXPECT_FALSE(testing::KeyPressed(con));
  EXPECT_THROW(con.ReadInteger(), InputEnded);
}

TEST_F(ConsoleTest, LinesStopAtTheirLongestLength) {
  terminal.Type(std::string(300, '1') + "\n");
  EXPECT_EQ(con.ReadLine().size(), 127u);
}

}  // namespace
}  // namespace korval::console
