/*
 * Shows the main menu and runs what the user picks until EXIT. One table, MainMenuItems, drives
 * it: MenuRows lays the screen out from it, FindItem looks a typed number up in it, and MainMenu
 * calls the item's function with the session. The settings live in the session; toggles change
 * them and write them to the file, and items marked reloadsSettings have them read from the file
 * just before they run, unless the last toggle could not be saved.
 */
#include "app/main_menu.h"

#include "app/info_screens.h"
#include "calculators/air_top_up/air_top_up.h"
#include "calculators/any_gas/any_gas.h"
#include "calculators/blending_trimix/blending_calculators.h"
#include "calculators/consumption/gas_consumption.h"
#include "calculators/gas_at_depth/gas_at_depth.h"
#include "calculators/heliair/heliair.h"
#include "calculators/nitrox/nitrox.h"
#include "calculators/three_gas_trimix/three_gas_calculator.h"
#include "console/number_format.h"
#include "shell/notices.h"
#include "shell/results_file.h"
#include "shell/settings_file.h"
#include "tables/compressibility_display.h"
#include "tables/heliair_table.h"

namespace korval::app {
namespace {

using shell::Settings;

// A toggle flips the value in memory between its two; the file is rewritten with all three
// values and read back, so the menu always shows what the calculators will be given. When
// the file cannot be written the new value still holds for this run, and the blender is
// told that it was not saved.
void Toggle(Session& session, void (*flip)(Settings&)) {
  Settings& settings = session.settings;
  flip(settings);
  const shell::FileStatus status = SaveSettings(session.ctx.files, settings);
  // While this is set MainMenu does not reload, as the file's old values would undo the change.
  // All three values are written each time, so a later toggle that is saved also saves this one
  // and clears the flag.
  session.unsavedToggle = !status.ok;
  if (!status.ok) {
    console::Console& con = session.ctx.console;
    shell::ShowNoticeAndWait(con, " " + std::string(shell::kSettingsFileName) + ": " +
                                      status.reason + "; not saved, kept for this run");
    con.Clear();
    return;
  }
  ReloadSettings(session.ctx, settings);
}

void DrawMenu(console::Console& con, const Settings& settings) {
  con.WriteLine("      KORVAL MAIN MENU ");
  con.WriteLine("     ****************** ");
  con.LineEnd();
  for (const std::string& row : MenuRows(settings)) con.WriteLine(row);
  con.LineEnd();
  // No line end, so the number is typed right after the prompt. With two heading lines, 19 item
  // rows, two blank lines and this one, the menu takes 24 rows.
  con.Write(" Select ITEM No.: ");
}

// The pointer stays good after the return, since it points into the static table, which never
// changes.
const MainMenuItem* FindItem(int number) {
  for (const MainMenuItem& item : MainMenuItems()) {
    if (item.number == number) return &item;
  }
  return nullptr;
}

}  // namespace

const std::vector<MainMenuItem>& MainMenuItems() {
  // Built at the first call and shared afterwards. The order here is the order on screen, while a
  // typed number is matched against .number, so the two are kept in step by hand; if a number were
  // repeated, FindItem would give the first.
  static const std::vector<MainMenuItem> items = {
      {.number = 1,
       .label = "NITROX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) { frame::RunCalculator(s.ctx, nitrox::NitroxCalculator(), s.settings); }},
      {.number = 2,
       .label = "TRIMIX based on HELIUM and AIR ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, heliair::HeliairCalculator(), s.settings);
           }},
      {.number = 3,
       .label = "TRIMIX based on HELIUM, OXYGEN and AIR",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, three_gas::HeliumOxygenAirCalculator(), s.settings);
           }},
      {.number = 4,
       .label = "TRIMIX based on HELIUM and NITROX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, blending::HeliumNitroxCalculator(), s.settings);
           }},
      {.number = 5,
       .label = "TRIMIX based on HELIUM, OXYGEN and NITROX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, three_gas::HeliumOxygenNitroxCalculator(), s.settings);
           }},
      {.number = 6,
       .label = "TRIMIX based on HELIOX and AIR ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, blending::HelioxAirCalculator(), s.settings);
           }},
      {.number = 7,
       .label = "TRIMIX based on HELIOX and NITROX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, blending::HelioxNitroxCalculator(), s.settings);
           }},
      {.number = 8,
       .label = "TRIMIX based on HELIOX, OXYGEN and NITROX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, three_gas::HelioxOxygenNitroxCalculator(), s.settings);
           }},
      {.number = 9,
       .label = "Air Top Up of EAN or TRIMIX ",
       .reloadsSettings = true,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, air_top_up::AirTopUpCalculator(), s.settings);
           }},
      {.number = 10,
       .label = "Calculate Gas Consumption ",
       .run =
           [](Session& s) {
             // The keypoints belong to the session, so they outlive this one run of the
             // calculator.
             frame::RunCalculator(s.ctx, consumption::GasConsumptionCalculator(), s.settings,
                                  consumption::ConsumptionRun{&s.keypoints});
           }},
      {.number = 11,
       .label = "HELIAIR table",
       .run = [](Session& s) { tables::ShowHeliairTable(s.ctx.console); }},
      {.number = 12,
       .label = "Display output file, MIXDAT.OUT",
       .run = [](Session& s) { shell::ShowResultsFile(s.ctx); }},
      {.number = 13,
       .label = "Clear output file",
       .run = [](Session& s) { shell::ClearResultsFile(s.ctx); }},
      {.number = 14,
       .label = "Units           :  ",
       .value = &Settings::UnitSystemLabel,
       .run =
           [](Session& s) {
             // The inner lambda captures nothing, which lets it convert to the plain function
             // pointer that Toggle takes and calls on the session's settings.
             Toggle(s, [](Settings& t) {
               t.units = t.Imperial() ? shell::UnitSystem::kMetric : shell::UnitSystem::kImperial;
             });
           }},
      {.number = 15,
       .label = "Gas Model       :  ",
       .value = &Settings::GasModelLabel,
       .run =
           [](Session& s) {
             Toggle(s, [](Settings& t) {
               t.model = t.model == gas::GasModel::kRealGas ? gas::GasModel::kIdealGas
                                                            : gas::GasModel::kRealGas;
             });
           }},
      {.number = 16,
       .label = "Narcotic Oxygen :  ",
       .value = &Settings::NarcoticOxygenLabel,
       .run =
           [](Session& s) {
             Toggle(s, [](Settings& t) { t.narcoticOxygen = !t.narcoticOxygen; });
           }},
      {.number = 17,
       .label = "Display compressibility factors ",
       .reloadsSettings = true,
       .run = [](Session& s) { tables::ShowCompressibilityFactors(s.ctx.console, s.settings); }},
      {.number = 18,
       .label = "Show updates ",
       .run = [](Session& s) { ShowVersionHistory(s.ctx.console); }},
      {.number = 19, .label = "EXIT "},
      {.number = 20,
       .label = "Blend from any gases",
       .reloadsSettings = true,
       .besideItem = 1,
       .run =
           [](Session& s) {
             // StartAnyGasRun is evaluated before RunCalculator begins, and after MainMenu has
             // dealt with the reload.
             frame::RunCalculator(s.ctx, any_gas::AnyGasCalculator(), s.settings,
                                  any_gas::StartAnyGasRun(s.ctx));
           }},
      {.number = 21,
       .label = "Gas at depth",
       .reloadsSettings = true,
       .besideItem = 2,
       .run =
           [](Session& s) {
             frame::RunCalculator(s.ctx, gas_at_depth::GasAtDepthCalculator(), s.settings);
           }},
  };
  return items;
}

std::string MenuLine(const MainMenuItem& item, const Settings& settings) {
  std::string line = console::Integer(item.number, 3) + " : " + std::string(item.label);
  // value points to a member function and is set for the three toggles only. Calling it at each
  // drawing keeps the shown word current: the line of item 14 ends in the unit system in force.
  if (item.value != nullptr) line += (settings.*item.value)();
  return line;
}

// Items placed beside another get no row of their own, so 21 items make 19 rows. A besideItem that
// names no item with its own row would keep that item off the screen, though its number could
// still be typed.
std::vector<std::string> MenuRows(const Settings& settings) {
  std::vector<std::string> rows;
  for (const MainMenuItem& item : MainMenuItems()) {
    if (item.besideItem != 0) continue;
    std::string row = MenuLine(item, settings);
    for (const MainMenuItem& beside : MainMenuItems()) {
      if (beside.besideItem != item.number) continue;
      // Pads the left item so that the right one starts in column kSecondMenuColumn, counted from
      // 1; resize would also cut a left text that is longer. Item 20 lands beside item 1 and item
      // 21 beside item 2.
      row.resize(kSecondMenuColumn - 1, ' ');
      row += MenuLine(beside, settings);
    }
    rows.push_back(row);
  }
  return rows;
}

void ReloadSettings(shell::Context& ctx, Settings& settings) {
  // Loads into a copy, so a file that cannot be read leaves the settings in force untouched.
  Settings loaded = settings;
  const shell::SettingsLoad load = LoadSettings(ctx.files, loaded);
  if (!load.status.ok) {
    ShowFileProblem(ctx.console, shell::kSettingsFileName, load.status);
    ctx.console.Clear();
    return;
  }
  settings = loaded;
  // Notices do not reject the file: the loaded values are already in force when they are shown.
  if (!load.notices.empty()) {
    shell::ShowNoticesAndWait(ctx.console, load.notices);
    ctx.console.Clear();
  }
}

void MainMenu(Session& session) {
  console::Console& con = session.ctx.console;
  for (;;) {
    con.Clear();
    DrawMenu(con, session.settings);
    const MainMenuItem* item = FindItem(con.ReadInteger());
    con.Clear();
    if (item == nullptr) continue;  // not an item: the menu is shown again
    // EXIT is the one item without a function, so an item added without one would leave the menu
    // too.
    if (item->run == nullptr) return;
    // Comes after both checks, so neither a wrong number nor EXIT reads the file.
    if (item->reloadsSettings && !session.unsavedToggle) {
      ReloadSettings(session.ctx, session.settings);
    }
    item->run(session);
  }
}

}  // namespace korval::app
