// "Blend from any gases" given the gases of a fixed calculator, in its order, shows what that
// calculator shows for the same cylinder and goal: every step line, source line and contents
// line of the fill pane, in both gas models and both unit systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/any_gas/any_gas_fill.h"
#include "calculators/any_gas/any_gas_lines.h"
#include "calculators/heliair/heliair.h"
#include "calculators/nitrox/nitrox.h"
#include "calculators/three_gas_trimix/three_gas_fill.h"
#include "calculators/three_gas_trimix/three_gas_lines.h"
#include "frame/fill_lines.h"
#include "shell/units.h"

namespace korval::any_gas {
namespace {

using gas::GasComposition;
using shell::Lines;
using shell::Settings;

// A mix as the blender types it, oxygen and helium in per cent; nitrogen is the rest, as
// the calculators' contents questions take it.
GasComposition Typed(double o2Percent, double hePercent) {
  const double fO2 = o2Percent / 100;
  const double fHe = hePercent / 100;
  return {fO2, fHe, (1 - fO2) - fHe};
}

const GasComposition kHelium = Typed(0, 100);
const GasComposition kOxygen = Typed(100, 0);
const GasComposition kAir = Typed(20.9, 0);

enum class Item { kNitrox, kHeliair, kHeliumOxygenAir, kHeliumOxygenNitrox, kHelioxOxygenNitrox };

struct Case {
  const char* name;
  Item item;
  double initialBar;  // 0: empty; in imperial each pressure is typed as 15 times as many psi
  GasComposition initial;
  double goalBar;
  GasComposition goal;
  double helioxO2Percent = 0;
  double nitroxO2Percent = 0;
};

// The gases of each fixed calculator, in its filling order (item 3: helium first).
std::vector<GasComposition> GasesOf(const Case& c) {
  switch (c.item) {
    case Item::kNitrox:
      return {kOxygen, kAir};
    case Item::kHeliair:
      return {kHelium, kAir};
    case Item::kHeliumOxygenAir:
      return {kHelium, kOxygen, kAir};
    case Item::kHeliumOxygenNitrox:
      return {kHelium, kOxygen, Typed(c.nitroxO2Percent, 0)};
    case Item::kHelioxOxygenNitrox:
      return {Typed(c.helioxO2Percent, 100 - c.helioxO2Percent), kOxygen,
              Typed(c.nitroxO2Percent, 0)};
  }
  return {};
}

// The fill pane's lines of the fixed calculator, from what its dialogue takes of the case.
Lines FixedItemLines(const Case& c, double initialKpa, double goalKpa, const Settings& s) {
  const gas::Bottle bottle = initialKpa > 0 ? gas::Bottle::kHoldsGas : gas::Bottle::kEmpty;
  switch (c.item) {
    case Item::kNitrox: {
      nitrox::NitroxFillInputs in;
      in.bottle = bottle;
      in.initialO2Fraction = c.initial.fO2;
      in.initialN2Fraction = c.initial.fN2;
      in.initialPressureKpa = initialKpa;
      in.goalO2Fraction = c.goal.fO2;
      in.goalN2Fraction = c.goal.fN2;
      in.goalPressureKpa = goalKpa;
      return nitrox::NitroxFillLines(
          nitrox::PlanNitroxFill(in, 0, s.model, 100 * s.BarPerPressureUnit()), s,
          shell::FigureLayout::kScreen);
    }
    case Item::kHeliair: {
      // The Heliair calculator takes the cylinder's heliair by its oxygen, the goal by its
      // helium.
      heliair::HeliairFillInputs in;
      in.bottle = bottle;
      in.initial = heliair::HeliairFromOxygen(c.initial.fO2);
      in.initialPressureKpa = initialKpa;
      in.goal = heliair::HeliairFromHelium(c.goal.fHe);
      in.goalPressureKpa = goalKpa;
      return heliair::HeliairFillLines(
          heliair::PlanHeliairFill(in, 0, 0, s.model, 100 * s.BarPerPressureUnit()), s,
          shell::FigureLayout::kScreen);
    }
    default: {
      three_gas::ThreeGasFillInputs in;
      in.bottle = bottle;
      in.initial = c.initial;
      in.initialPressureKpa = initialKpa;
      in.goal = c.goal;
      in.goalPressureKpa = goalKpa;
      in.order = three_gas::FillOrder::kHeliumFirst;
      in.helioxO2Fraction = c.helioxO2Percent / 100;
      in.nitroxO2Fraction = c.nitroxO2Percent / 100;
      const three_gas::FillPlanner planner =
          c.item == Item::kHeliumOxygenAir      ? three_gas::HeliumOxygenAirPlan
          : c.item == Item::kHeliumOxygenNitrox ? three_gas::HeliumOxygenNitroxPlan
                                                : three_gas::HelioxOxygenNitroxPlan;
      return three_gas::FillStepScreenLines(
          three_gas::PlanThreeGasFill(in, planner, 0, false, 0, s.model,
                                      100 * s.BarPerPressureUnit()),
          s);
    }
  }
}

TEST(AnyGasIdentityTest, TheFixedCalculatorsGasesShowTheirFills) {
  // Heliair of 20 % helium holds 0.8 x 20.9 = 16.72 % oxygen; of 35 %, 0.65 x 20.9 = 13.585.
  const Case cases[] = {
      {"item 1 from empty", Item::kNitrox, 0, {}, 200, Typed(32, 0)},
      {"item 1 onto EAN32", Item::kNitrox, 50, Typed(32, 0), 200, Typed(36, 0)},
      {"item 1 onto air", Item::kNitrox, 70, kAir, 210, Typed(40, 0)},
      // Too much oxygen already: both drain first.
      {"item 1 drains", Item::kNitrox, 200, Typed(32, 0), 200, Typed(50, 0)},
      {"item 2 from empty", Item::kHeliair, 0, {}, 200, Typed(13.585, 35)},
      {"item 2 onto heliair", Item::kHeliair, 50, Typed(16.72, 20), 200, Typed(13.585, 35)},
      {"item 3 from empty", Item::kHeliumOxygenAir, 0, {}, 200, Typed(21, 35)},
      {"item 3 onto 21/35", Item::kHeliumOxygenAir, 50, Typed(21, 35), 200, Typed(18, 45)},
      {"item 3 onto air", Item::kHeliumOxygenAir, 40, kAir, 230, Typed(23, 24)},
      {"item 5 from empty", Item::kHeliumOxygenNitrox, 0, {}, 200, Typed(21, 35), 0, 32},
      {"item 5 onto air", Item::kHeliumOxygenNitrox, 50, kAir, 200, Typed(25, 25), 0, 36},
      {"item 8 from empty", Item::kHelioxOxygenNitrox, 0, {}, 200, Typed(30, 25), 10, 32},
      {"item 8 onto 18/45", Item::kHelioxOxygenNitrox, 50, Typed(18, 45), 200, Typed(30, 25), 21,
       32},
  };
  for (const Case& c : cases) {
    for (const shell::UnitSystem units :
         {shell::UnitSystem::kMetric, shell::UnitSystem::kImperial}) {
      for (const gas::GasModel model : {gas::GasModel::kRealGas, gas::GasModel::kIdealGas}) {
        Settings s;
        s.units = units;
        s.model = model;
        const double perBar = s.Imperial() ? 15 : 1;
        const double initialKpa = shell::PressureToKpa(c.initialBar * perBar, s);
        const double goalKpa = shell::PressureToKpa(c.goalBar * perBar, s);
        AnyGasInputs in;
        in.initialPressureKpa = initialKpa;
        in.initial = c.initial;
        in.goalPressureKpa = goalKpa;
        in.goal = c.goal;
        for (const GasComposition& mix : GasesOf(c)) in.sources.push_back({mix, std::nullopt});
        in.model = model;
        in.kpaPerUnit = 100 * s.BarPerPressureUnit();
        const std::string label = std::string(c.name) +
                                  (s.Imperial() ? ", imperial, " : ", metric, ") +
                                  s.GasModelLabel();
        const AnyGasFill fill = CalculateAnyGasFill(in);
        EXPECT_NE(fill.outcome, FillOutcome::kCannotBeMade) << "case " << label;
        EXPECT_EQ(AnyGasFillLines(in, fill, s, shell::FigureLayout::kScreen),
                  FixedItemLines(c, initialKpa, goalKpa, s))
            << "case " << label;
      }
    }
  }
}

}  // namespace
}  // namespace korval::any_gas
