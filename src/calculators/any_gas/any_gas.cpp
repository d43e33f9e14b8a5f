#include "calculators/any_gas/any_gas.h"

#include <string_view>
#include <vector>

#include "calculators/any_gas/any_gas_dialogue.h"
#include "calculators/any_gas/any_gas_lines.h"
#include "frame/dive_dialogue.h"
#include "shell/notices.h"

namespace korval::any_gas {
namespace {

using console::Console;
using Desk = frame::Desk<AnyGasRun>;

const std::vector<std::string_view> kIntroduction = {
    " BLEND FROM ANY GASES ",
    " ********************",
    "",
    "",
    " The PROCEDURE calculates fill pressures to mix a blend specified by the   ",
    " user from two or three source gases of any contents (helium, oxygen,     ",
    " air, nitrox, heliox or trimix), added in the order given by the user.    ",
    "",
    " The bottle may be empty, or may contain some gas when filling starts.    ",
    " Where it holds too much of a gas for the blend, it is drained first.     ",
    "",
    " The PROCEDURE may correct the fill pressures for the temperature of the  ",
    " bottle while it is filled, and give the gas used and its cost.           ",
    "",
    "",
};

shell::Lines MenuLines(const AnyGasRun&) {
  return {" 1 : Define Cylinder and Goal ", " 2 : Define Source Gases ",
          " 3 : Calculate Fill Pressures ", " 4 : Write results to file ", " 5 : EXIT "};
}

// Item 1, in the input pane.
void DefineCylinderAndGoal(Desk& desk) {
  const CylinderAndGoal cylinder = AskCylinderAndGoal(desk.con(), desk.settings);
  desk.run.cylinder = cylinder;
  desk.run.plan.reset();
}

// Item 2, in the work pane.
void DefineSourceGases(Desk& desk) {
  const std::vector<gas::GasComposition> gases = AskSourceGases(desk.con());
  desk.run.gases = gases;
  desk.run.plan.reset();
}

// A price is remembered only for a mix that PRICES.DAT can hold: contents within 0 to 100 %.
bool Priceable(const gas::GasComposition& mix) {
  const std::optional<shell::PricedMix> priced = shell::PricedMixOf(mix);
  return priced && priced->oxygenTenths + priced->heliumTenths <= 1000;
}

// The prices typed are remembered for the visit and saved to PRICES.DAT, in one save; a
// save that fails is said in the pane, and the prices hold for the visit all the same.
void RememberPrices(Desk& desk, const FillConditions& conditions) {
  const std::vector<gas::GasComposition>& gases = *desk.run.gases;
  bool typed = false;
  for (size_t i = 0; i < conditions.typedPricesPerCubicMetre.size(); ++i) {
    if (!conditions.typedPricesPerCubicMetre[i] || !Priceable(gases[i])) continue;
    desk.run.prices.Set(gases[i], *conditions.typedPricesPerCubicMetre[i]);
    typed = true;
  }
  if (!typed) return;
  const shell::FileStatus status = shell::SavePrices(desk.ctx.files, desk.run.prices);
  if (!status.ok) shell::ShowFileProblem(desk.con(), shell::kPricesFileName, status);
}

AnyGasInputs InputsOf(const AnyGasRun& run, const FillConditions& conditions,
                      const shell::Settings& s) {
  AnyGasInputs in;
  in.initialPressureKpa = run.cylinder->initialPressureKpa;
  in.initial = run.cylinder->initial;
  in.goalPressureKpa = run.cylinder->goalPressureKpa;
  in.goal = run.cylinder->goal;
  for (size_t i = 0; i < run.gases->size(); ++i) {
    const gas::GasComposition& mix = (*run.gases)[i];
    SourceGas source{mix, std::nullopt};
    if (conditions.waterVolumeCubicMetres) {
      // A price typed for a mix that cannot be remembered still prices this fill.
      const std::optional<double>& typed = conditions.typedPricesPerCubicMetre[i];
      source.pricePerCubicMetre = typed ? typed : run.prices.Of(mix);
    }
    in.sources.push_back(source);
  }
  in.model = s.model;
  in.useTemperatureK = conditions.useTemperatureK;
  in.fillTemperatureK = conditions.fillTemperatureK;
  in.kpaPerUnit = 100 * s.BarPerPressureUnit();
  in.waterVolumeCubicMetres = conditions.waterVolumeCubicMetres;
  return in;
}

// Item 3: the conditions and the fill in the work pane, the mix in the result pane.
void CalculateFill(Desk& desk) {
  Console& con = desk.con();
  const shell::Settings& s = desk.settings;
  const FillConditions conditions = AskFillConditions(con, s, *desk.run.gases, desk.run.prices);
  RememberPrices(desk, conditions);
  PlannedFill plan;
  plan.inputs = InputsOf(desk.run, conditions, s);
  plan.temperatureCorrected = conditions.temperatureCorrected;
  plan.rating = conditions.rating;
  plan.fill = CalculateAnyGasFill(plan.inputs);
  // Every line is made before the plan is kept: a figure that cannot be shown changes
  // nothing. Where the goal cannot be made, no mix is described.
  const shell::Lines fillLines = FillPaneLines(plan, s);
  const shell::Lines mixed =
      plan.fill.outcome == FillOutcome::kCannotBeMade ? shell::Lines{} : MixedLines(plan, s);
  desk.run.plan = plan;
  con.Clear();
  frame::WriteLines(con, fillLines, false);
  Console& result = desk.Select(frame::Pane::kResult);
  result.Clear();
  frame::WriteLines(result, mixed, false);
}

}  // namespace

AnyGasRun StartAnyGasRun(shell::Context& ctx) {
  AnyGasRun run;
  Console& con = ctx.console;
  const shell::PricesLoad load = shell::LoadPrices(ctx.files, run.prices);
  if (!load.status.ok) {
    shell::ShowFileProblem(con, shell::kPricesFileName, load.status);
    con.Clear();
  } else if (!load.notices.empty()) {
    shell::ShowNoticesAndWait(con, load.notices);
    con.Clear();
  }
  return run;
}

const frame::Calculator<AnyGasRun>& AnyGasCalculator() {
  static const frame::Calculator<AnyGasRun> calculator{
      .introduction = kIntroduction,
      .menuLines = MenuLines,
      .exitItem = 5,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineCylinderAndGoal},
              {.number = 2, .pane = frame::Pane::kWork, .action = DefineSourceGases},
              // The fill needs what the frame calls a dive here: the cylinder, its goal and
              // the gases, all defined.
              {.number = 3, .pane = frame::Pane::kWork, .needsDive = true, .action = CalculateFill},
              {.number = 4, .action = frame::WriteReport<AnyGasRun>},
          },
      .report = AnyGasReport,
      .hasDive = [](const AnyGasRun& run) { return run.cylinder && run.gases; },
  };
  return calculator;
}

}  // namespace korval::any_gas
