/*
 * Draws the helium and air table on a console with scripted keys, once with no keys, so that the
 * wait throws and leaves the table on the screen to be read, and once with a key waiting, so that
 * the call returns.
 */
#include "tables/heliair_table.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/screen_rows.h"
#include "support/scripted_terminal.h"

namespace korval::tables {
namespace {

TEST(HeliairTableTest, TableAsShownWhileItWaits) {
  testing::ScriptedTerminal terminal;
  console::Console console(terminal);
  // Text put on row 24 beforehand makes the "cleared before" case fail if the table is drawn
  // without clearing the screen.
  console.GotoXY(1, 24);
  console.Write("left over from the menu");
  EXPECT_THROW(ShowHeliairTable(console), console::InputEnded);

  // The third heading is spelled out without its closing blanks, because RowTrimmed cuts them from
  // the row.
  const std::string heading = "    He     O2     N2      ";
  struct Case {
    const char* name;
    int row;
    std::string text;
  } cases[] = {
      {"heading", 1, heading + heading + "    He     O2     N2"},
      // 50 x 0.209 = 10.45 and 50 x 0.791 = 39.55: the table's only halves, shown rounded up.
      {"first row, 10 to 50 % helium", 2,
       "   10.0   18.8   71.2        30.0   14.6   55.4        50.0   10.5   39.6"},
      {"last row, 30 to 70 % helium", 22,
       "   30.0   14.6   55.4        50.0   10.5   39.6        70.0    6.3   23.7"},
      {"below the table", 23, ""},
      {"cleared before", 24, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::RowTrimmed(console.screen(), c.row), c.text) << "case " << c.name;
  }
}

TEST(HeliairTableTest, KeyThatLeavesStaysForTheMenu) {
  testing::ScriptedTerminal terminal("7\n");
  console::Console console(terminal);
  ShowHeliairTable(console);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(testing::RowTrimmed(console.screen(), row), "") << "case row " << row;
  }
  // This reads 7 only if the table left the key unread when it returned.
  EXPECT_EQ(console.ReadInteger(), 7);
}

}  // namespace
}  // namespace korval::tables
