// The fill dialogue of the two calculators that fill one gas and then air on top (Nitrox:
// oxygen then air; Heliair: helium then air). The blender gives each mix by one figure, and
// the calculator says what mix that figure stands for.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "frame/fill_questions.h"
#include "gas/bottle.h"
#include "gas/gas_composition.h"
#include "shell/settings.h"

namespace korval::frame {

struct TwoStageFillDialogue {
  BottleQuestion bottle;
  bool emptyLineBeforeInitialPrompt;  // between " Initial contents..." and its prompt
  std::string_view initialPrompt;     // " Oxygen             [%] : "
  std::string_view initialPressure;   // " Pressure [", before the unit and "] : "
  std::string_view goalPrompt;
  std::string_view goalPressure;
  // The mix the typed percentage stands for, and the line that shows it once typed.
  gas::GasComposition (*initialOf)(double typedPercent);
  std::string (*initialLine)(double typedPercent, const gas::GasComposition& mix);
  gas::GasComposition (*goalOf)(double typedPercent);
  std::string (*goalLine)(const gas::GasComposition& mix);
};

// What the fill starts from and aims at; pressures in kPa. An empty bottle has pressure and
// contents 0.
struct TwoStageFillStart {
  gas::Bottle bottle = gas::Bottle::kEmpty;
  gas::GasComposition initial;
  double initialPressureKpa = 0.0;
  gas::GasComposition goal;
  double goalPressureKpa = 0.0;
};

// In the pane the caller has selected: the bottle question, then what the bottle holds (rows
// 1 to 3) and the goal (rows 5 to 7). What the bottle holds is worked out as soon as it is
// known, so that a pressure it cannot be worked out at (0 in the real-gas model) is refused,
// by a gas::CalcError, before the goal is asked.
TwoStageFillStart AskTwoStageFill(console::Console& con, const shell::Settings& settings,
                                  const TwoStageFillDialogue& dialogue);

}  // namespace korval::frame
