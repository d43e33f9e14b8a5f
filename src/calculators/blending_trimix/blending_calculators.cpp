#include "calculators/blending_trimix/blending_calculators.h"

#include <string>
#include <vector>

#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blending_dialogues.h"
#include "console/number_format.h"
#include "frame/dive_dialogue.h"
#include "frame/menu_frame.h"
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

ItemNumbers NumbersOf(const BlendFamily& family) {
  const int first = family.helioxMenuItem ? 3 : 2;
  return {family.helioxMenuItem ? 2 : 0, first, first + 1, first + 2, first + 3};
}

std::vector<std::string> MenuLines(const BlendingSession& s, const ItemNumbers& n) {
  std::vector<std::string> lines = {" 1 : Define Dive Particulars "};
  if (n.heliox != 0) {
    lines.push_back(" 2 : Available Heliox : " + Percent(s.run.available.helioxOxygen, 3, 1) + "/" +
                    Percent(s.run.available.helioxHelium, 3, 1));
  }
  lines.push_back(MenuLine(n.alternative, s.family.alternativeMenuText));
  lines.push_back(MenuLine(n.fill, "Calculate Fill Pressures "));
  lines.push_back(MenuLine(n.report, "Write results to file "));
  lines.push_back(MenuLine(n.exit, "EXIT "));
  return lines;
}

void RunBlendingCalculator(shell::Context& ctx, const shell::Settings& settings,
                           const BlendFamily& family) {
  BlendingSession s{ctx, family, BlendingRun(settings)};
  const ItemNumbers n = NumbersOf(family);
  frame::CalculatorMenu menu{
      .lines = [&] { return MenuLines(s, n); },
      .emptyLineBeforePrompt = family.emptyLineBeforePrompt,
      .exitItem = n.exit,
      .items = {{1, [&] { DefineDive(s); }},
                {n.alternative, [&] { TryAlternativeBlend(s); }},
                {n.fill,
                 [&] {
                   shell::SelectPane(ctx.console, ctx.panes.PaneBottomLeft);
                   CalculateFillPressures(s);
                 }},
                {n.report, [&] { WriteBlendReport(s); }}},
  };
  if (n.heliox != 0) menu.items.push_back({n.heliox, [&] { SetAvailableHeliox(s); }});
  const auto startRun = [&] {
    s.run.DiveDefined = 0;
    frame::ResetFillResults(s.run);
    s.run.available = family.startGases;
  };
  frame::RunCalculator(ctx, family.introduction, startRun, menu);
}

}  // namespace

void TrimixHeliumNitrox(shell::Context& ctx, const shell::Settings& settings) {
  RunBlendingCalculator(ctx, settings, HeliumNitroxFamily());
}

void TrimixHelioxAir(shell::Context& ctx, const shell::Settings& settings) {
  RunBlendingCalculator(ctx, settings, HelioxAirFamily());
}

void TrimixHelioxNitrox(shell::Context& ctx, const shell::Settings& settings) {
  RunBlendingCalculator(ctx, settings, HelioxNitroxFamily());
}

}  // namespace korval::blending
