// The main menu: its items in one table that both draws the menu and runs the items. Items 1
// to 19 stand one to a row; the later ones stand in a second column, each beside one of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/consumption/keypoints.h"
#include "shell/context.h"
#include "shell/settings.h"

namespace korval::app {

// What the menu's items work with for the whole program run.
struct Session {
  shell::Context& ctx;
  shell::Settings& settings;  // as last read from DEFAULT.DAT, or toggled since
  // A toggle could not be saved: the settings in memory are what the user chose, and
  // DEFAULT.DAT is not read again until a save succeeds.
  bool unsavedToggle = false;
  // The dive profile of the gas consumption calculator: it outlives every visit.
  consumption::KeypointStore keypoints;
};

struct MainMenuItem {
  int number;
  std::string_view label;  // after " 14 : "
  // The setting's label shown after `label` ("Metric"), for the three toggles.
  std::string (shell::Settings::*value)() const = nullptr;
  // DEFAULT.DAT is read again just before `run`, so an edit of the file counts.
  bool reloadsSettings = false;
  // The item whose row this one shares, in the second column; 0: a row of its own.
  int besideItem = 0;
  void (*run)(Session&) = nullptr;  // nullptr: EXIT
};

// The items, those of the first column in the order the menu shows them.
const std::vector<MainMenuItem>& MainMenuItems();

// The screen column (from 1) where the second column's entries start: right of the widest
// first-column line ("  5 : TRIMIX based on HELIUM, OXYGEN and NITROX ", 48 characters), and
// " 20 : Blend from any gases" still ends within 80.
inline constexpr size_t kSecondMenuColumn = 51;

// The menu's entry for `item`: "  1 : NITROX ", " 14 : Units           :  Metric".
std::string MenuLine(const MainMenuItem& item, const shell::Settings& settings);

// The menu's rows of items as the screen shows them: each first-column entry, and after it,
// from kSecondMenuColumn, the entry that stands beside it.
std::vector<std::string> MenuRows(const shell::Settings& settings);

// Runs the menu until EXIT is chosen. The menu reloads DEFAULT.DAT before the items that
// read it and after every toggle.
void MainMenu(Session& session);

// Reads DEFAULT.DAT again; a failure is shown and the settings in memory stay. A line that
// is not valid takes its default with the same notice as at start-up.
void ReloadSettings(shell::Context& ctx, shell::Settings& settings);

}  // namespace korval::app
