/*
 * Takes a run from a cleared screen to the menu's EXIT. The settings are read before the welcome
 * pages because the text page takes them, and that same object then serves the menu.
 */
#include "app/program.h"

#include "app/graphic_welcome.h"
#include "app/info_screens.h"
#include "app/main_menu.h"
#include "shell/context.h"
#include "shell/notices.h"
#include "shell/results_file.h"
#include "shell/settings_file.h"

namespace korval::app {
namespace {

// Settings as start-up finds them; whatever was wrong with DEFAULT.DAT is said here,
// once, before the welcome pages.
shell::Settings LoadStartupSettings(shell::Context& ctx) {
  shell::Settings settings;
  const shell::SettingsLoad load = LoadSettings(ctx.files, settings);
  if (!load.status.ok) {
    // Replaces whatever the failed read left in `settings`, so the run starts from one consistent
    // set of values.
    settings = shell::Settings::Defaults();
    ShowFileProblem(ctx.console, shell::kSettingsFileName, load.status);
    return settings;
  }
  if (!load.notices.empty()) shell::ShowNoticesAndWait(ctx.console, load.notices);
  return settings;
}

}  // namespace

int ProgramStart(console::Console& con, shell::FileStore& files,
                 graphics::GraphicsDevice* pictures) {
  shell::Context ctx(con, files);
  con.FullScreen();
  con.Clear();
  WelcomeGraphics display = StartGraphics(con, pictures);
  shell::Settings settings = LoadStartupSettings(ctx);
  ShowGraphicWelcome(con, display);
  LeaveGraphics(display);
  con.Clear();
  ShowWelcomeText(con, settings);
  shell::StartResultsFile(ctx);
  // The session holds references to `ctx` and `settings`, so both locals must outlive it; a toggle
  // in the menu changes this very `settings`.
  Session session{.ctx = ctx, .settings = settings, .unsavedToggle = false, .keypoints = {}};
  MainMenu(session);
  return 0;
}

}  // namespace korval::app
