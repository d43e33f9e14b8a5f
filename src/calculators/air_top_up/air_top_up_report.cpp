/*
 * Turns gas contents and top-up results into text lines, for the panes and for the report block.
 * Contents arrive in kPa, metres and fractions, and are converted to the user's units only here,
 * as each line is made. The report is built from the same line functions the screen uses, so a
 * change of wording or spacing in one changes both. Nothing is computed or stored: the run is only
 * read.
 */
#include <string>

#include "calculators/air_top_up/air_top_up.h"
#include "console/number_format.h"
#include "frame/mix_lines.h"
#include "frame/report.h"
#include "shell/figures.h"
#include "shell/units.h"

namespace korval::air_top_up {
namespace {

using console::Fixed;

std::string Percent(double fraction) { return shell::Percent(fraction, 4, 1); }

using shell::Append;

// A cylinder pressure in whole units of the user's choice, with its unit.
std::string Pressure(double kpa, const shell::Settings& s) {
  return shell::PressureFigure(kpa, s, 6, 0) + " [" + s.PressureUnit() + "]";
}

}  // namespace

shell::Lines InitialContentsLines(const CylinderContents& initial, const shell::Settings& s) {
  return {" Initial contents      :" + Pressure(initial.pressureKpa, s),
          frame::CompositionLine(initial.fractions)};
}

// The last two lines come from `topUpStart`, what air is added to, and not from the amount added.
shell::Lines AddedGasLines(const gas::GasComposition& added, const CylinderContents& topUpStart,
                           const shell::Settings& s) {
  return {" Add gas               :", frame::CompositionLine(added), "",
          " After GAS is added    :" + Pressure(topUpStart.pressureKpa, s) + " ",
          frame::CompositionLine(topUpStart.fractions)};
}

shell::Lines TopUpTableHeading(const shell::Settings& settings) {
  return {" Composition after Air is added....",
          " P[" + settings.PressureUnit() + "]    O2[%]     He[%]     N2[%]     MOD[" +
              settings.DepthUnit() + "]    ppO2[bar]     NAD[" + settings.DepthUnit() + "] "};
}

// The literal gaps keep the figures under TopUpTableHeading: two spaces and a pressure of width 5
// end in column 7, as " P[bar]" does. Change both together.
std::string TopUpRowLine(const TopUpRow& row, const shell::Settings& settings) {
  return "  " + shell::PressureFigure(row.pressureKpa, settings, 5, 0) + "     " +
         Percent(row.fractions.fO2) + "      " + Percent(row.fractions.fHe) + "      " +
         Percent(row.fractions.fN2) + "    " + "   " +
         shell::DepthFigure(row.depthMetres, settings, 5, 0) + "         " +
         Fixed(row.ppO2Bar, 3, 2) + "       " + shell::DepthFigure(row.nadMetres, settings, 5, 0);
}

// Sections are independent: a run with none of them still gives the head and the closing blank
// lines.
shell::Lines AirTopUpReport(const AirTopUpRun& run, const shell::Settings& s) {
  shell::Lines report =
      frame::ReportHead(2, "            Air top-up of EAN or Trimix             ", s);
  if (run.initial) {
    Append(report, InitialContentsLines(run.initial->contents, s));
    report.emplace_back();
  }
  // `topUpStart` always has a value, so `added` alone decides whether this section appears.
  if (run.added) {
    Append(report, AddedGasLines(run.added->gas, run.topUpStart, s));
    report.emplace_back();
  }
  if (run.tableRows) {
    Append(report, TopUpTableHeading(s));
    for (const TopUpRow& row : *run.tableRows) report.push_back(TopUpRowLine(row, s));
  }
  Append(report, {"", ""});
  return report;
}

}  // namespace korval::air_top_up
