// Runs the whole program on a scripted console, with its files in a fresh temporary
// directory, exactly as a user at a terminal would drive it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/console.h"
#include "support/report_lines.h"
#include "support/scripted_run.h"

namespace korval::testing {

// Keys that take the program from start-up to the main menu: the graphic welcome page
// (or its wait without graphics) and the two text welcome pages.
inline constexpr const char* kPastWelcome = "\n\n\n";

struct ProgramRun : ScriptedRun {
  // The terminal's picture display, when the run is to have one.
  graphics::GraphicsDevice* pictures = nullptr;
  int status = -1;

  // Runs the program on `keys`; the run ends at EXIT or where the keys run out.
  void Run(const std::string& keys) {
    terminal.Type(keys);
    try {
      status = app::ProgramStart(con, Files(), pictures);
    } catch (const console::InputEnded&) {
      inputEnded = true;
    }
  }

  // What MIXDAT.OUT holds after the banner written at start-up: the reports the run wrote.
  // A file that does not start with the banner is a test failure, and is given whole.
  std::string Reports() const {
    const std::string text = dir.Read("MIXDAT.OUT");
    if (!text.starts_with(kResultsBannerText)) {
      ADD_FAILURE() << "MIXDAT.OUT does not start with the banner:\n" << text;
      return text;
    }
    return text.substr(kResultsBannerText.size());
  }
};

}  // namespace korval::testing
