/*
 * Formats a fill's steps as text for the screen or the report. PlannedFillLines settles whether
 * there are steps at all and whether a drain leads them, then FillStepLines writes each one.
 * Pressures stay in kPa until the shell functions print them, and the layout is handed down to
 * choose heads, label widths and spacing.
 */
#include "frame/fill_lines.h"

namespace korval::frame {
namespace {

bool InReport(shell::FigureLayout layout) { return layout == shell::FigureLayout::kReport; }

// The report's labels are two columns wider, so its figures stand under its other lines.
std::string Label(std::string_view name, shell::FigureLayout layout) {
  std::string label(name);
  // resize pads a short name but would cut a long one. The longest here, " Intermediate O2
  // contents", has 25 characters and fits both widths.
  label.resize(InReport(layout) ? 28 : 26, ' ');
  return label + ": ";
}

}  // namespace

std::string O2ContentsLine(FillStage stage, double fO2, shell::FigureLayout layout) {
  std::string_view name = " Final O2 contents";
  if (stage == FillStage::kInitial) name = " Initial O2 contents";
  if (stage == FillStage::kIntermediate) name = " Intermediate O2 contents";
  return Label(name, layout) + shell::Percent(fO2, 6, 2) + (InReport(layout) ? " [%]" : "[%]");
}

std::string InitialPressureLine(double pressureKpa, const shell::Settings& s,
                                shell::FigureLayout layout) {
  return Label(" Initial pressure", layout) + shell::PressureFigure(pressureKpa, s, 4, 0) +
         (InReport(layout) ? " [" : "[") + s.PressureUnit() + "]";
}

shell::Lines FillStepLines(const std::vector<FillStepView>& steps, const shell::Settings& s,
                           shell::FigureLayout layout) {
  shell::Lines lines;
  for (size_t i = 0; i < steps.size(); ++i) {
    const FillStepView& step = steps[i];
    if (step.drain) {
      // Subtracted the other way round from a filling step, so the amount let out is positive:
      // 20000 to 14700 kPa gives 5300.
      lines.push_back(shell::AdditionLine(InReport(layout) ? step.reportHead : step.screenHead,
                                          step.fromKpa - step.toKpa, step.toKpa, s, layout));
      continue;
    }
    lines.push_back(shell::AdditionLine(InReport(layout) ? step.reportHead : step.screenHead,
                                        step.toKpa - step.fromKpa, step.toKpa, s, layout));
    if (!step.sourceLine.empty()) lines.push_back(step.sourceLine);
    // Position alone decides the wording: with two gases the first is followed by intermediate
    // contents and the second by final ones.
    const bool last = i + 1 == steps.size();
    lines.push_back(
        O2ContentsLine(last ? FillStage::kFinal : FillStage::kIntermediate, step.fO2After, layout));
  }
  return lines;
}

shell::Lines PlannedFillLines(gas::FillOutcome outcome, double initialKpa, double startKpa,
                              std::vector<FillStepView> steps, const shell::Settings& settings,
                              shell::FigureLayout layout) {
  if (outcome == gas::FillOutcome::kCannotBeMade) return {std::string(kCannotBeMade)};
  if (outcome == gas::FillOutcome::kDrainFirst) {
    // The drain must come first, since the last place carries the final contents.
    steps.insert(steps.begin(), DrainView(initialKpa, startKpa));
  }
  return FillStepLines(steps, settings, layout);
}

// The zero oxygen content is never printed: FillStepLines moves on after a drain's single line.
FillStepView DrainView(double fromKpa, double toKpa) {
  return {.screenHead = " DRAIN : Out ",
          .reportHead = " DRAIN  : Out ",
          .fromKpa = fromKpa,
          .toKpa = toKpa,
          .sourceLine = {},
          .fO2After = 0.0,
          .drain = true};
}

}  // namespace korval::frame
