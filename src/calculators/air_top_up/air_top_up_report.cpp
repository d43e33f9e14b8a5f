#include <string>

#include "calculators/air_top_up/air_top_up.h"
#include "console/number_format.h"
#include "frame/mix_lines.h"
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

shell::Lines InitialContentsLines(const AirTopUpRun& run) {
  return {" Initial contents      :" + Pressure(run.initial.pressureKpa, run.settings),
          frame::CompositionLine(run.initial.fractions)};
}

shell::Lines AddedGasLines(const AirTopUpRun& run) {
  return {" Add gas               :", frame::CompositionLine(run.addedGas), "",
          " After GAS is added    :" + Pressure(run.topUpStart.pressureKpa, run.settings) + " ",
          frame::CompositionLine(run.topUpStart.fractions)};
}

shell::Lines TopUpTableHeading(const shell::Settings& settings) {
  return {" Composition after Air is added....",
          " P[" + settings.PressureUnit() + "]    O2[%]     He[%]     N2[%]     MOD[" +
              settings.DepthUnit() + "]    ppO2[bar]     NAD[" + settings.DepthUnit() + "] "};
}

std::string TopUpRowLine(const TopUpRow& row, const shell::Settings& settings) {
  return "  " + shell::PressureFigure(row.pressureKpa, settings, 5, 0) + "     " +
         Percent(row.fractions.fO2) + "      " + Percent(row.fractions.fHe) + "      " +
         Percent(row.fractions.fN2) + "    " + "   " +
         shell::DepthFigure(row.depthMetres, settings, 5, 0) + "         " +
         Fixed(row.ppO2Bar, 3, 2) + "       " + shell::DepthFigure(row.nadMetres, settings, 5, 0);
}

shell::Lines AirTopUpReport(const AirTopUpRun& run, const std::vector<TopUpRow>& tableRows) {
  shell::Lines report =
      shell::ReportHeader(2, "            Air top-up of EAN or Trimix             ");
  Append(report, {" Gas Model         = " + run.settings.GasModelLabel(),
                  " Narcotic Oxygen   = " + run.settings.NarcoticOxygenLabel(), "", ""});
  if (run.initialSpecified) {
    Append(report, InitialContentsLines(run));
    report.emplace_back();
  }
  if (run.gasAdded) {
    Append(report, AddedGasLines(run));
    report.emplace_back();
  }
  if (run.airAdded) {
    Append(report, TopUpTableHeading(run.settings));
    for (const TopUpRow& row : tableRows) report.push_back(TopUpRowLine(row, run.settings));
  }
  Append(report, {"", ""});
  return report;
}

}  // namespace korval::air_top_up
