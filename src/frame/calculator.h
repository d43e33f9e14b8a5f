// A calculator as the frame runs it: a const description (its introduction, its layout, its
// menu and what each item does) and the run it works on. The frame shows the introduction,
// draws the layout, asks the menu, selects each item's pane, skips an item that needs a dive
// while none is defined, and turns a calculation that cannot be done into the pane's
// message. The calculators only read, compute and show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/faults.h"
#include "frame/panes.h"
#include "shell/context.h"
#include "shell/lines.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::frame {

template <class Run>
struct Calculator;

// What a menu item works with: the console and files, the settings the calculator was
// started with, the panes, the run, and the calculator it belongs to.
template <class Run>
struct Desk {
  shell::Context& ctx;
  const shell::Settings& settings;
  Panes& panes;
  Run& run;
  const Calculator<Run>& calculator;

  console::Console& con() { return ctx.console; }
  // The pane of `role`, made the active window.
  console::Console& Select(Pane role) { return panes.Select(role); }
};

template <class Run>
struct Item {
  int number;
  // The pane the frame selects before the action; none: the action starts in the menu pane,
  // cleared, with the cursor at its top left.
  std::optional<Pane> pane = std::nullopt;
  // The item does nothing (and no pane is selected) until the run has a dive.
  bool needsDive = false;
  void (*action)(Desk<Run>&) = nullptr;
};

template <class Run>
struct Calculator {
  // The lines above " Press RETURN to continue..."; none: the panes come at once.
  std::vector<std::string_view> introduction{};
  Layout layout = Layout::kFourPanes;
  // The menu's lines, asked for every time the menu is shown, so that a line can show a
  // value the run has changed since.
  shell::Lines (*menuLines)(const Run&) = nullptr;
  bool emptyLineBeforePrompt = true;  // an empty line between the lines and the prompt
  int exitItem = 5;
  std::vector<Item<Run>> items{};  // numbers not listed (and not exitItem) do nothing
  // Sets up a new run from the settings in force; none: the run as it is given.
  void (*start)(Run&, const shell::Settings&) = nullptr;
  // The report block that "Write results to file" appends; none for a calculator without one.
  shell::Lines (*report)(const Run&, const shell::Settings&) = nullptr;
  // Whether the run holds a defined dive, for the items that need one.
  bool (*hasDive)(const Run&) = nullptr;
};

// The five lines of the menu of the Nitrox and the three-gas Trimix calculators: dive,
// alternative mix, fill, report, and EXIT as item 5.
shell::Lines DiveMenuLines();

// Writes `lines` from the top left of the cleared full screen, each ended, then
// " Press RETURN to continue..." and waits for a key and a line.
void ShowIntroduction(console::Console& con, const std::vector<std::string_view>& lines);

// Selects the menu pane, clears it, writes `lines`, (an empty line,) " Select ITEM No.: ",
// reads a number from one line and clears the pane again.
int AskMenu(Panes& panes, const shell::Lines& lines, bool emptyLineBeforePrompt);

// The whole screen becomes the window again, cleared, for the main menu.
void LeaveCalculator(console::Console& con);

// The item that writes a calculator's report to MIXDAT.OUT; a failure is said in the menu pane.
template <class Run>
void WriteReport(Desk<Run>& desk) {
  shell::AppendReport(desk.ctx, desk.calculator.report(desk.run, desk.settings));
}

// Runs `calculator` on `run` from its introduction to EXIT with `settings`, which stay as
// they are for the whole visit.
template <class Run>
void RunCalculator(shell::Context& ctx, const Calculator<Run>& calculator,
                   const shell::Settings& settings, Run run = {}) {
  if (!calculator.introduction.empty()) ShowIntroduction(ctx.console, calculator.introduction);
  if (calculator.start != nullptr) calculator.start(run, settings);
  Panes panes(ctx.console, calculator.layout);
  Desk<Run> desk{ctx, settings, panes, run, calculator};
  for (;;) {
    const int number = AskMenu(panes, calculator.menuLines(run), calculator.emptyLineBeforePrompt);
    if (number == calculator.exitItem) break;
    for (const Item<Run>& item : calculator.items) {
      if (item.number != number) continue;
      if (item.needsDive && !calculator.hasDive(run)) break;
      if (item.pane) panes.Select(*item.pane);
      Calculate(ctx.console, [&] { item.action(desk); });
      break;
    }
  }
  LeaveCalculator(ctx.console);
}

}  // namespace korval::frame
