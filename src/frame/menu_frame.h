// The frame every blend calculator runs in: its introduction on the full screen, then the
// four panes with a numbered menu in the top right pane, until the user chooses EXIT.
// Calculators differ in their introduction, menu lines and item actions, which they give
// here as data.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/context.h"

namespace korval::frame {

// What a menu number does. The action selects the pane it works in itself.
struct MenuItem {
  int number;
  std::function<void()> action;
};

struct CalculatorMenu {
  // The menu's lines, asked for every time the menu is shown, so that a line can show a
  // value the run has changed since.
  std::function<std::vector<std::string>()> lines;
  bool emptyLineBeforePrompt = true;  // an empty line between the lines and the prompt
  int exitItem = 5;
  std::vector<MenuItem> items;  // numbers not listed (and not exitItem) do nothing
  // The panes the calculator's screen is drawn with.
  void (*layout)(console::Console&, shell::Panes&) = shell::LayoutFourPanes;
};

// The five lines of the menu of the Nitrox and the top-up Trimix calculators: dive,
// alternative mix, fill, report, and EXIT as item 5.
std::vector<std::string> StandardMenuLines();

// Writes `lines` from the top left of the cleared full screen, each ended, then
// " Press RETURN to continue..." and waits for a key and a line.
void ShowIntroduction(console::Console& con, const std::vector<std::string_view>& lines);

// The menu loop: clears the whole screen and draws the menu's layout, then, until exitItem is
// read: selects PaneTopRight, clears it, writes the lines, (an empty line,)
// " Select ITEM No.: ", reads a number from one line, clears the pane, runs the item's
// action. On EXIT the whole screen becomes the window again, cleared.
void RunMenu(shell::Context& ctx, const CalculatorMenu& menu);

// A whole calculator: ShowIntroduction, then `startRun` (which sets DiveDefined to 0 and
// clears the fill results of the run), then RunMenu.
void RunCalculator(shell::Context& ctx, const std::vector<std::string_view>& introduction,
                   const std::function<void()>& startRun, const CalculatorMenu& menu);

}  // namespace korval::frame
