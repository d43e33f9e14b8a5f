/*
 * Takes the program from a cleared screen through settings and welcome pages to the main menu, and
 * returns 0 once the menu does. File problems on the way are shown and do not stop the start.
 */
#include "shell/program.h"

#include "shell/context.h"
#include "shell/graphic_welcome.h"
#include "shell/info_screens.h"
#include "shell/main_menu.h"
#include "shell/notices.h"
#include "shell/results_file.h"
#include "shell/settings_file.h"

namespace korval::shell {
namespace {

// Settings as start-up finds them; whatever was wrong with DEFAULT.DAT is said here,
// once, before the welcome pages.
Settings LoadStartupSettings(Context& ctx) {
  Settings settings;
  const SettingsLoad load = LoadSettings(ctx.files, settings);
  // Also reached when a missing file could not be created. A failed read leaves `settings`
  // untouched, so the defaults are set here.
  if (!load.status.ok) {
    settings = Settings::Defaults();
    ShowFileProblem(ctx.console, kSettingsFileName, load.status);
    return settings;
  }
  if (!load.notices.empty()) {
    // Only the last notice waits, so one wait serves them all.
    for (size_t i = 0; i + 1 < load.notices.size(); ++i) ctx.console.WriteLine(load.notices[i]);
    ShowNoticeAndWait(ctx.console, load.notices.back());
  }
  return settings;
}

}  // namespace

int ProgramStart(console::Console& con, FileStore& files) {
  Context ctx(con, files);
  con.FullScreen();
  con.Clear();
  Graphics graphics = StartGraphics(con);
  Settings settings = LoadStartupSettings(ctx);
  ShowGraphicWelcome(con, graphics);
  LeaveGraphics(graphics);
  con.Clear();
  ShowWelcomeText(con, settings);
  StartResultsFile(ctx);
  MainMenu(ctx, settings);
  return 0;
}

}  // namespace korval::shell
