/*
 * Turns each blend family into a calculator description for the shared frame. The dialogues are
 * the same functions for all three calculators; they learn which one they serve from run.family,
 * which is null until Start sets it, so Start has to run before any menu item. NumbersOf feeds
 * both the menu text and the item table, which keeps a number on screen tied to its action. Each
 * description is built once, on first request, and handed out by reference.
 */
#include "calculators/blending_trimix/blending_calculators.h"

#include <string>
#include <vector>

#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blending_dialogues.h"
#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "shell/figures.h"

namespace korval::blending {

using shell::Percent;
namespace {

std::string MenuLine(int number, std::string_view text) {
  return " " + console::Integer(number) + " : " + std::string(text);
}

// The items in menu order. The heliox and nitrox calculator has the available heliox as
// item 2; the items after it move down by one.
struct ItemNumbers {
  int heliox = 0;  // 0: no such item
  int alternative;
  int fill;
  int report;
  int exit;
};

// With a heliox item the numbers are 2, 3, 4, 5, 6; without one they are 0, 2, 3, 4, 5.
ItemNumbers NumbersOf(const BlendFamily& family) {
  const int first = family.helioxMenuItem ? 3 : 2;
  return {family.helioxMenuItem ? 2 : 0, first, first + 1, first + 2, first + 3};
}

// The family is a template argument, so each one gets its own plain function that needs only the
// run.
template <const BlendFamily& (*familyOf)()>
shell::Lines MenuLines(const BlendingRun& run) {
  const BlendFamily& family = familyOf();
  const ItemNumbers n = NumbersOf(family);
  shell::Lines lines = {" 1 : Define Dive Particulars "};
  if (n.heliox != 0) {
    lines.push_back(" 2 : Available Heliox : " + Percent(run.available.helioxOxygen, 3, 1) + "/" +
                    Percent(run.available.helioxHelium, 3, 1));
  }
  lines.push_back(MenuLine(n.alternative, family.alternativeMenuText));
  lines.push_back(MenuLine(n.fill, "Calculate Fill Pressures "));
  lines.push_back(MenuLine(n.report, "Write results to file "));
  lines.push_back(MenuLine(n.exit, "EXIT "));
  return lines;
}

template <const BlendFamily& (*familyOf)()>
void Start(BlendingRun& run, const shell::Settings&) {
  // A pointer is enough because the family is a static object that outlives every run.
  run.family = &familyOf();
  run.available = run.family->startGases;
}

// TryAlternativeBlend reads run.dive without testing it, so its item must keep needsDive.
template <const BlendFamily& (*familyOf)()>
frame::Calculator<BlendingRun> Describe() {
  const BlendFamily& family = familyOf();
  const ItemNumbers n = NumbersOf(family);
  frame::Calculator<BlendingRun> calculator{
      .introduction = family.introduction,
      .menuLines = MenuLines<familyOf>,
      .emptyLineBeforePrompt = family.emptyLineBeforePrompt,
      .exitItem = n.exit,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineDive},
              {.number = n.alternative,
               .pane = frame::Pane::kWork,
               .needsDive = true,
               .action = TryAlternativeBlend},
              {.number = n.fill, .pane = frame::Pane::kWork, .action = CalculateFillPressures},
              {.number = n.report, .action = frame::WriteReport<BlendingRun>},
          },
      .start = Start<familyOf>,
      .report = BlendReport,
      .hasDive = [](const BlendingRun& run) { return run.dive.has_value(); },
  };
  // Appended last although it is number 2: the table is not in menu order, each item carries its
  // number.
  if (n.heliox != 0) {
    calculator.items.push_back(
        {.number = n.heliox, .pane = frame::Pane::kMenu, .action = SetAvailableHeliox});
  }
  return calculator;
}

}  // namespace

const frame::Calculator<BlendingRun>& HeliumNitroxCalculator() {
  static const frame::Calculator<BlendingRun> calculator = Describe<HeliumNitroxFamily>();
  return calculator;
}

const frame::Calculator<BlendingRun>& HelioxAirCalculator() {
  static const frame::Calculator<BlendingRun> calculator = Describe<HelioxAirFamily>();
  return calculator;
}

const frame::Calculator<BlendingRun>& HelioxNitroxCalculator() {
  static const frame::Calculator<BlendingRun> calculator = Describe<HelioxNitroxFamily>();
  return calculator;
}

}  // namespace korval::blending
