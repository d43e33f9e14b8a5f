// The main menu's rows: the first column as it always stood, the later items beside it.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korval::app {
namespace {

TEST(MainMenu, TheSecondColumnStandsRightOfTheFirstAndWithinTheScreen) {
  const shell::Settings settings = shell::Settings::Defaults();
  const std::vector<std::string> rows = MenuRows(settings);
  ASSERT_EQ(rows.size(), 19u);
  for (const MainMenuItem& item : MainMenuItems()) {
    const std::string entry = MenuLine(item, settings);
    if (item.besideItem == 0) {
      // Its own row, as it always stood; short enough to leave a blank before the column.
      EXPECT_EQ(rows.at(static_cast<size_t>(item.number - 1)).substr(0, entry.size()), entry)
          << "item " << item.number;
      EXPECT_LT(entry.size(), kSecondMenuColumn - 1) << "item " << item.number;
    } else {
      EXPECT_EQ(rows.at(static_cast<size_t>(item.besideItem - 1)).substr(kSecondMenuColumn - 1),
                entry)
          << "item " << item.number;
    }
  }
  EXPECT_EQ(rows[1], "  2 : TRIMIX based on HELIUM and AIR               21 : Gas at depth");
  // Nothing beside item 1 yet: its row is its entry alone.
  EXPECT_EQ(rows[0], "  1 : NITROX ");
  // The longest entry the second column is to hold still ends within 80 columns.
  EXPECT_LE(kSecondMenuColumn - 1 + std::string(" 20 : Blend from any gases").size(), 80u);
}

}  // namespace
}  // namespace korval::app
