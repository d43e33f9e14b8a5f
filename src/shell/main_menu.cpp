/*
 * Runs the program's central loop: draw the menu, read a number and run what it names, until 19
 * returns to the caller. A number is looked up first in the calculator table, then in a switch
 * over the other items. One Settings object, owned by the caller, runs through it all: the menu
 * labels come from it, toggles change it and reloads overwrite it from the file.
 */
#include "shell/main_menu.h"

#include "gas/compressibility_display.h"
#include "gas/heliair_table.h"
#include "shell/calculator_registry.h"
#include "shell/info_screens.h"
#include "shell/notices.h"
#include "shell/results_file.h"
#include "shell/settings_file.h"

namespace korval::shell {
namespace {

void DrawMenu(console::Console& con, const Settings& s) {
  for (const std::string& line : {
           std::string("      KORVAL MAIN MENU "),
           std::string("     ****************** "),
           std::string(),
           std::string("  1 : NITROX "),
           std::string("  2 : TRIMIX based on HELIUM and AIR "),
           std::string("  3 : TRIMIX based on HELIUM, OXYGEN and AIR"),
           std::string("  4 : TRIMIX based on HELIUM and NITROX "),
           std::string("  5 : TRIMIX based on HELIUM, OXYGEN and NITROX "),
           std::string("  6 : TRIMIX based on HELIOX and AIR "),
           std::string("  7 : TRIMIX based on HELIOX and NITROX "),
           std::string("  8 : TRIMIX based on HELIOX, OXYGEN and NITROX "),
           std::string("  9 : Air Top Up of EAN or TRIMIX "),
           std::string(" 10 : Calculate Gas Consumption "),
           std::string(" 11 : HELIAIR table"),
           std::string(" 12 : Display output file, MIXDAT.OUT"),
           std::string(" 13 : Clear output file"),
           " 14 : Units           :  " + s.UnitSystemLabel,
           " 15 : Gas Model       :  " + s.GasModelLabel,
           " 16 : Narcotic Oxygen :  " + s.NarcoticOxygenLabel,
           std::string(" 17 : Display compressibility factors "),
           std::string(" 18 : Show updates "),
           std::string(" 19 : EXIT "),
           std::string(),
       }) {
    con.WriteLine(line);
  }
  con.Write(" Select ITEM No.: ");
}

// A toggle works on the value in memory; the file is rewritten with all three values
// and read back, so the menu always shows what the calculators will be given.
void Toggle(Context& ctx, Settings& settings, int Settings::*field, int sum) {
  // The two values of a setting add up to `sum`, so subtracting swaps them: with 3, 1 becomes 2
  // and 2 becomes 1; with 1, 0 and 1 trade places.
  settings.*field = sum - settings.*field;
  const FileStatus status = SaveSettings(ctx.files, settings);
  if (!status.ok) ShowFileProblem(ctx.console, kSettingsFileName, status);
  // After a failed save this read brings back what the file still holds, undoing the toggle; if
  // the read fails too, the toggled value stays in memory.
  ReloadSettings(ctx, settings);
}

// Null for a number without a row, which sends the menu on to its switch.
const MenuCalculator* FindCalculator(int item) {
  for (const MenuCalculator& calculator : MenuCalculators()) {
    if (calculator.item == item) return &calculator;
  }
  return nullptr;
}

}  // namespace

void ReloadSettings(Context& ctx, Settings& settings) {
  // Loaded into a copy, so that a read failing halfway cannot leave `settings` partly changed.
  Settings loaded = settings;
  const SettingsLoad load = LoadSettings(ctx.files, loaded);
  if (!load.status.ok) {
    ShowFileProblem(ctx.console, kSettingsFileName, load.status);
    // Takes the notice off again, since a calculator may start writing right after this returns.
    ctx.console.Clear();
    return;
  }
  settings = loaded;
}

void MainMenu(Context& ctx, Settings& settings) {
  console::Console& con = ctx.console;
  for (;;) {
    con.Clear();
    DrawMenu(con, settings);
    const int item = con.ReadInteger();
    con.Clear();
    if (const MenuCalculator* calculator = FindCalculator(item)) {
      // Must come before the call: the calculator gets `settings` as they stand at that moment.
      if (calculator->reloadsSettings) ReloadSettings(ctx, settings);
      calculator->entry(ctx, settings);
      continue;
    }
    switch (item) {
      case 11:
        gas::ShowHeliairTable(con);
        break;
      case 12:
        ShowResultsFile(ctx);
        break;
      case 13:
        ClearResultsFile(ctx);
        break;
      case 14:
        Toggle(ctx, settings, &Settings::UnitSystem, 3);
        break;
      case 15:
        Toggle(ctx, settings, &Settings::GasModel, 3);
        break;
      case 16:
        Toggle(ctx, settings, &Settings::NarcoticOxygen, 1);
        break;
      case 17:
        ReloadSettings(ctx, settings);
        gas::ShowCompressibilityFactors(con, settings);
        break;
      case 18:
        ShowVersionHistory(con);
        break;
      case 19:
        return;
      default:
        break;  // not an item: the menu is shown again
    }
  }
}

}  // namespace korval::shell
