/*
 * Turns the inputs and result of a fill, already computed, into lines of text for the screen panes
 * and the report, converting units but solving nothing. The contents of a gas pick one of six
 * fixed kinds, which supply its name and step heads wherever it appears. Pane and report share the
 * same builders for the fill steps and the gas-used rows, with the layout argument and label
 * callbacks making the difference. The report is assembled in sections from whatever the run
 * holds, and free gas is read only where a water volume is known.
 */
#include "calculators/any_gas/any_gas_lines.h"

#include <cmath>
#include <string>

#include "console/cp437.h"
#include "console/number_format.h"
#include "frame/mix_lines.h"
#include "frame/report.h"
#include "shell/units.h"

namespace korval::any_gas {
namespace {

using console::Fixed;
using shell::Append;
using shell::FigureLayout;
using shell::Lines;
using shell::Percent;
using shell::Settings;

// Heads are padded so that "Add" starts in the same column for all six: 13 characters on the
// screen, 14 in the report. KindOf hands out references to these very objects and SourceLine
// compares their addresses, so they must not be copied on the way.
constexpr GasKind kHelium{"HELIUM", " HELIUM: Add ", " HELIUM : Add "};
constexpr GasKind kOxygen{"OXYGEN", " OXYGEN: Add ", " OXYGEN : Add "};
constexpr GasKind kAirKind{"AIR", " AIR   : Add ", " AIR    : Add "};
constexpr GasKind kNitrox{"NITROX", " NITROX: Add ", " NITROX : Add "};
constexpr GasKind kHeliox{"HELIOX", " HELIOX: Add ", " HELIOX : Add "};
constexpr GasKind kTrimix{"TRIMIX", " TRIMIX: Add ", " TRIMIX : Add "};

// Whether a content is `tenths` tenths of a per cent, as it is typed and shown.
bool Is(double fraction, int tenths) { return std::fabs(fraction * 1000 - tenths) < 0.5; }

constexpr std::string_view kReportTitle = "          Blend from any gases";

// The report's labels, padded so that their figures stand under the goal's.
std::string ReportLabel(std::string_view text) {
  std::string label(text);
  // Pads a short label but would also cut one longer than 22 characters, so a new label has to
  // fit.
  label.resize(22, ' ');
  return label + ":   ";
}

// " HELIUM" padded to the widest name, as the screen's gas-used rows begin.
std::string ScreenName(std::string_view name) {
  std::string padded = " " + std::string(name);
  padded.resize(7, ' ');
  return padded + " : ";
}

bool InReport(FigureLayout layout) { return layout == FigureLayout::kReport; }

// Free gas in litres, or in cubic feet in imperial units, with its unit.
std::string FreeGas(double litres, const Settings& s, FigureLayout layout) {
  const std::string gap = InReport(layout) ? " " : "";
  if (s.Imperial()) {
    // Litres to m3, then to cubic feet: 2831.7 l is 2.8317 m3, or 100.0 cu ft.
    return Fixed(litres / 1000 / kCubicMetresPerCubicFoot, 7, 1) + gap + "[cu ft]";
  }
  return Fixed(litres, 6, 0) + gap + "[l]";
}

// Shared by the figures and the words that replace them, which keeps the column aligned.
constexpr int kCostWidth = 11;

std::string Cost(const std::optional<double>& cost, std::string_view unknown) {
  if (cost) return Fixed(*cost, kCostWidth, 2);
  std::string text(unknown);
  // The text must not exceed kCostWidth, since the subtraction is unsigned. "no price" gets 3
  // spaces in front, "--" gets 9.
  text.insert(0, kCostWidth - text.size(), ' ');
  return text;
}

// Each step's free gas and cost, then the total, each row led by `labelOf(step)`.
template <class LabelOf>
Lines GasUsedRows(const PlannedFill& plan, const Settings& s, FigureLayout layout, LabelOf labelOf,
                  const std::string& totalLabel) {
  // Needs a fill that was made with a water volume: the free gas of the steps and of the total is
  // dereferenced unchecked.
  Lines rows;
  const AnyGasFill& fill = plan.fill;
  for (size_t i = 0; i < fill.steps.size(); ++i) {
    const FillStep& step = fill.steps[i];
    rows.push_back(labelOf(i) + FreeGas(*step.freeGasLitres, s, layout) +
                   Cost(step.cost, "no price"));
  }
  // The total shows "--" only when a gas that is really added lacks a price; an unpriced gas that
  // adds nothing reads "no price" in its own row and leaves the total standing.
  rows.push_back(totalLabel + FreeGas(*fill.freeGasLitres, s, layout) + Cost(fill.cost, "--"));
  return rows;
}

// The mix the fill gives, named as the calculators of its kind name it: "Nitrox : EAN32.0",
// "Heliox : 21.0 / 79.0", "Trimix : 18.0 / 45.0".
std::string MixName(const gas::GasComposition& mix) {
  // Helium is tested first, so pure oxygen comes out as EAN100.0 rather than as a heliox with no
  // helium.
  if (Is(mix.fHe, 0)) return "Nitrox : EAN" + Percent(mix.fO2, 4, 1);
  const std::string contents = Percent(mix.fO2, 4, 1) + " / " + Percent(mix.fHe, 4, 1);
  if (Is(mix.fN2, 0)) return "Heliox : " + contents;
  return "Trimix : " + contents;
}

constexpr std::string_view kHeliumFromTwoGases = " The helium is what two gases give";

std::string DegreesUnit(const Settings& s) {
  return std::string(1, console::kDegreeSign) + s.TemperatureUnit();
}

std::vector<frame::FillStepView> StepViews(const AnyGasInputs& in, const AnyGasFill& fill) {
  std::vector<frame::FillStepView> views;
  // Starts from the gauge at the fill temperature, as the step pressures are, and not from
  // drainedPressureKpa, which belongs to the temperature of use. Each step then begins where the
  // last ended: a start of 5000 kPa with steps to 8000 and 20000 gives 5000 to 8000, then 8000 to
  // 20000.
  double fromKpa = fill.startGaugeKpa;
  for (size_t i = 0; i < fill.steps.size(); ++i) {
    const gas::GasComposition& mix = in.sources[i].mix;
    const GasKind& kind = KindOf(mix);
    views.push_back({kind.screenHead, kind.reportHead, fromKpa, fill.steps[i].pressureKpa,
                     SourceLine(mix), fill.steps[i].contents.fO2});
    fromKpa = fill.steps[i].pressureKpa;
  }
  return views;
}

Lines CylinderSection(const CylinderAndGoal& c, const Settings& s) {
  Lines lines =
      frame::CylinderReportLines(ReportLabel(" Goal contents"), c.goal, c.goalPressureKpa, s);
  lines.emplace_back();
  if (c.initialPressureKpa > 0) {
    Append(lines, frame::CylinderReportLines(ReportLabel(" Initial contents"), c.initial,
                                             c.initialPressureKpa, s));
  } else {
    lines.emplace_back(" The bottle to be filled is empty");
  }
  lines.emplace_back();
  return lines;
}

// Numbers the gases from 1 by position; the gas-used rows in FillSection build the same labels.
Lines GasesSection(const std::vector<gas::GasComposition>& gases) {
  Lines lines;
  for (size_t i = 0; i < gases.size(); ++i) {
    const std::string label =
        " Gas " + std::to_string(i + 1) + ", " + std::string(KindOf(gases[i]).name);
    Append(lines, frame::ContentsLines(ReportLabel(label), gases[i], 6));
  }
  lines.emplace_back();
  return lines;
}

Lines TemperatureLines(const AnyGasInputs& in, const Settings& s) {
  const std::string unit = " [" + s.TemperatureUnit() + "]";
  return {
      ReportLabel(" Fill temperature") + Fixed(shell::KelvinToShown(in.fillTemperatureK, s), 6, 2) +
          unit,
      ReportLabel(" Use temperature") + Fixed(shell::KelvinToShown(in.useTemperatureK, s), 6, 2) +
          unit,
      "",
  };
}

// How big the cylinder is, as it was given: its water volume, or in imperial its rating.
Lines CylinderSizeLines(const PlannedFill& plan, const Settings& s) {
  // A rating takes precedence over the water volume. Without one the volume is dereferenced, so
  // call this only when it is set; 0.012 m3 shows as 12.00 l.
  if (plan.rating) {
    return {
        ReportLabel(" Rated capacity") + Fixed(plan.rating->capacityCubicFeet, 6, 2) + " [cu ft]",
        ReportLabel(" Rated pressure") + shell::PressureFigure(plan.rating->pressureKpa, s, 6, 2) +
            " [" + s.PressureUnit() + "]",
    };
  }
  return {ReportLabel(" Water volume") + Fixed(*plan.inputs.waterVolumeCubicMetres * 1000, 6, 2) +
          " [l]"};
}

Lines FillSection(const PlannedFill& plan, const Settings& s) {
  const AnyGasInputs& in = plan.inputs;
  Lines lines;
  if (plan.temperatureCorrected) Append(lines, TemperatureLines(in, s));
  Append(lines, AnyGasFillLines(in, plan.fill, s, FigureLayout::kReport));
  lines.emplace_back();
  // Leaves before the final mix and the gas used, which a refused fill does not have: its contents
  // are defaults and its totals are unset.
  if (plan.fill.outcome == FillOutcome::kCannotBeMade) {
    lines.emplace_back();
    return lines;
  }
  lines.push_back(" You have now mixed " + MixName(plan.fill.finalContents));
  // Set for any fill from two gases, so the note also appears when the helium comes out at 0.
  if (plan.fill.heliumFromTwoGases) lines.emplace_back(kHeliumFromTwoGases);
  lines.emplace_back();
  if (in.waterVolumeCubicMetres) {
    Append(lines, {" Gas used and cost...", ""});
    Append(lines, CylinderSizeLines(plan, s));
    Append(lines, GasUsedRows(
                      plan, s, FigureLayout::kReport,
                      [&](size_t i) {
                        return ReportLabel(" Gas " + std::to_string(i + 1) + ", " +
                                           std::string(KindOf(in.sources[i].mix).name));
                      },
                      ReportLabel(" Total")));
    lines.emplace_back();
  }
  // Every way out of this function ends on two empty lines, the refused fill included.
  lines.emplace_back();
  return lines;
}

}  // namespace

// The order of the tests decides: pure helium has no nitrogen and would pass for heliox, and pure
// oxygen has no helium and would pass for nitrox. Contents match to within half a tenth of a per
// cent, so 20.9 % oxygen is air while 21.0 % is nitrox.
const GasKind& KindOf(const gas::GasComposition& mix) {
  if (Is(mix.fHe, 1000)) return kHelium;
  if (Is(mix.fO2, 1000)) return kOxygen;
  if (Is(mix.fHe, 0)) return Is(mix.fO2, 209) ? kAirKind : kNitrox;
  if (Is(mix.fN2, 0)) return kHeliox;
  return kTrimix;
}

// Compares addresses, which works because KindOf returns the constants themselves. Helium, oxygen
// and air fall through to an empty line, their names saying all there is.
std::string SourceLine(const gas::GasComposition& mix) {
  const GasKind& kind = KindOf(mix);
  if (&kind == &kNitrox) return " ( Nitrox " + Percent(mix.fO2, 3, 1) + " [%] O2 ) ";
  if (&kind == &kHeliox) return " ( Heliox " + Percent(mix.fO2, 3, 1) + " [%] O2 ) ";
  if (&kind == &kTrimix) {
    return " ( Trimix " + Percent(mix.fO2, 3, 1) + " [%] O2, " + Percent(mix.fHe, 3, 1) +
           " [%] He ) ";
  }
  return {};
}

Lines AnyGasFillLines(const AnyGasInputs& inputs, const AnyGasFill& fill, const Settings& settings,
                      FigureLayout layout) {
  // Both pressures passed here are at the temperature of use, while those in the step views are
  // gauge readings at the fill temperature.
  return frame::PlannedFillLines(fill.outcome, inputs.initialPressureKpa, fill.drainedPressureKpa,
                                 StepViews(inputs, fill), settings, layout);
}

Lines FillPaneLines(const PlannedFill& plan, const Settings& s) {
  Lines lines;
  if (plan.temperatureCorrected) {
    const std::string unit = "[" + DegreesUnit(s) + "]";
    lines.push_back(
        " Fill at " + Fixed(shell::KelvinToShown(plan.inputs.fillTemperatureK, s), 5, 1) + unit +
        ", use at " + Fixed(shell::KelvinToShown(plan.inputs.useTemperatureK, s), 5, 1) + unit);
  }
  Append(lines, AnyGasFillLines(plan.inputs, plan.fill, s, FigureLayout::kScreen));
  return lines;
}

// The caller must have ruled out kCannotBeMade, as the outcome is not checked here and the
// gas-used rows need the totals of a completed fill.
Lines MixedLines(const PlannedFill& plan, const Settings& s) {
  const AnyGasFill& fill = plan.fill;
  Lines lines = {
      " You have now mixed...",
      "",
      " " + MixName(fill.finalContents),
      "",
      frame::CompositionLine(fill.finalContents),
  };
  if (fill.heliumFromTwoGases) lines.emplace_back(kHeliumFromTwoGases);
  if (plan.inputs.waterVolumeCubicMetres) {
    Append(lines, {"", " Gas used and cost..."});
    Append(lines, GasUsedRows(
                      plan, s, FigureLayout::kScreen,
                      [&](size_t i) { return ScreenName(KindOf(plan.inputs.sources[i].mix).name); },
                      ScreenName("Total")));
  }
  return lines;
}

Lines AnyGasReport(const AnyGasRun& run, const Settings& s) {
  Lines report = frame::ReportHead(2, kReportTitle, s);
  // With neither cylinder nor gases the report is its head alone, and a plan would not be looked
  // at.
  if (!run.cylinder && !run.gases) return report;
  Append(report, {" Filling Data...", ""});
  // Each section has its own test, so a run that stopped partway reports as far as it got.
  if (run.cylinder) Append(report, CylinderSection(*run.cylinder, s));
  if (run.gases) Append(report, GasesSection(*run.gases));
  if (run.plan) Append(report, FillSection(*run.plan, s));
  return report;
}

}  // namespace korval::any_gas
