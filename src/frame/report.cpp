/*
 * Builds the common report sections as lists of lines, without writing them anywhere. Label and
 * Depth give the fixed columns, and DiveLabels decides the wording and whether a narcotic depth
 * appears.
 */
#include "frame/report.h"

#include "console/number_format.h"
#include "shell/figures.h"
#include "shell/results_file.h"

namespace korval::frame {
namespace {

std::string Label(std::string_view text, size_t width) {
  std::string label(text);
  // Pads or cuts: at width 21 " Depth" gets 15 blanks, while a text longer than the width would
  // lose its end.
  label.resize(width, ' ');
  return label + ": ";
}

std::string Depth(double metres, const shell::Settings& s, int width) {
  return shell::DepthFigure(metres, s, width, 2) + "[" + s.DepthUnit() + "]";
}

}  // namespace

shell::Lines ReportHead(int emptyLines, std::string_view title, const shell::Settings& settings) {
  shell::Lines lines = shell::ReportHeader(emptyLines, title);
  shell::Append(lines, {" Gas Model         = " + settings.GasModelLabel(),
                        " Narcotic Oxygen   = " + settings.NarcoticOxygenLabel(), "", ""});
  return lines;
}

shell::Lines DiveParticularsLines(const gas::DiveParticulars& dive, const shell::Settings& s,
                                  const DiveLabels& labels) {
  const size_t w = labels.labelWidth;
  shell::Lines lines = {" Dive Particulars...", "",
                        Label(" Depth", w) + Depth(dive.depthMetres, s, 6)};
  if (labels.narcoticDepth) {
    lines.push_back(Label(" Narcotic depth", w) + Depth(dive.narcoticDepthMetres, s, 6));
  }
  // The oxygen limit stays in bar whatever units the settings choose.
  shell::Append(lines,
                {Label(labels.maxPO2, w) + console::Fixed(dive.maxPO2Bar, 6, 2) + "[bar]", ""});
  return lines;
}

std::string ForADiveTo(double depthMetres, const shell::Settings& settings) {
  // One column wider than in the particulars, so 50 m reads "  50.00[m]".
  return " For a dive to " + Depth(depthMetres, settings, 7);
}

}  // namespace korval::frame
