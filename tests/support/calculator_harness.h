// Runs one calculator through the frame on a scripted console, as the main menu starts it:
// on the cleared full screen, with the settings DEFAULT.DAT's text gives and MIXDAT.OUT
// there and empty, so that what the file holds afterwards is what the calculator appended.
// The keys start at the calculator's introduction and end with its EXIT item.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "frame/calculator.h"
#include "shell/context.h"
#include "shell/file_store.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "support/scripted_run.h"

namespace korval::testing {

// The key that takes a calculator past its introduction to its menu.
inline constexpr const char* kPastIntroduction = "\n";

struct CalculatorRun : ScriptedRun {
  bool exited = false;  // the calculator's EXIT item was reached

  // Runs `calculator` on `keys` with the settings of `defaults`, DEFAULT.DAT's text, starting
  // from `start`. Another call is another visit: the screens shown and the files go on.
  template <class RunState>
  void Run(const frame::Calculator<RunState>& calculator, std::string_view defaults,
           const std::string& keys, RunState start = {}) {
    std::vector<std::string> notices;
    const shell::Settings settings = shell::ParseSettings(defaults, notices);
    for (const std::string& notice : notices) ADD_FAILURE() << "settings given:" << notice;
    if (!started_) {
      const shell::FileStatus created = Files().Truncate(shell::kResultsFileName);
      if (!created.ok) ADD_FAILURE() << "MIXDAT.OUT not created: " << created.reason;
      started_ = true;
    }
    terminal.Type(keys);
    shell::Context ctx(con, Files());
    con.FullScreen();
    con.Clear();
    exited = false;
    try {
      frame::RunCalculator(ctx, calculator, settings, std::move(start));
      exited = true;
    } catch (const console::InputEnded&) {
      inputEnded = true;
    }
  }

  // What MIXDAT.OUT holds: the reports the calculator wrote.
  std::string Reports() {
    std::string text;
    const shell::FileStatus read = Files().Read(shell::kResultsFileName, text);
    if (!read.ok) ADD_FAILURE() << "MIXDAT.OUT not read: " << read.reason;
    return text;
  }

 private:
  bool started_ = false;
};

}  // namespace korval::testing
