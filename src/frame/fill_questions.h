// The questions that open a fill: whether the bottle is empty, and the oxygen and helium of
// a mix it holds or is to hold.
//
// Each works in the pane the caller has selected (the active window). Numbers typed as text
// are asked again by the console; nothing is checked.
#pragma once

#include <string_view>

#include "console/console.h"
#include "gas/bottle.h"
#include "gas/gas_composition.h"

namespace korval::frame {

// The order in which nitrogen, the rest of a typed mix, is worked out: 1 minus oxygen minus
// helium, or 1 minus helium minus oxygen. Each calculator keeps its own, so that no last
// digit moves.
enum class NitrogenRest { kOxygenThenHelium, kHeliumThenOxygen };

// The oxygen and helium of a mix as the user typed them, in percent.
struct TypedContents {
  double oxygenPercent = 0.0;
  double heliumPercent = 0.0;
};

// At the cursor, " Oxygen       [%] : " and " Helium       [%] : ", each read as typed.
// Nothing is checked.
TypedContents ReadContents(console::Console& con);

// ReadContents as fractions; nitrogen is the rest, in `order`. Nothing is checked.
gas::GasComposition ReadOxygenAndHelium(console::Console& con, NitrogenRest order);

// The bottle question of a calculator's fill: its fourth line, and whether the pane is
// cleared before each question or only before the first (then a repeated question is
// written below the one before).
struct BottleQuestion {
  std::string_view fourthLine;
  bool clearBeforeEachQuestion;
};
inline constexpr BottleQuestion kThreeGasBottleQuestion{"     initially some gas", true};
inline constexpr BottleQuestion kBlendingBottleQuestion{"     initially some GAS", true};
inline constexpr BottleQuestion kHeliairBottleQuestion{"     initially some HELIAIR", false};
inline constexpr BottleQuestion kNitroxBottleQuestion{"     initially some NITROX", false};

// Asks until the answer is 1 (the bottle is empty) or 2 (it holds some gas) and returns it.
// The pane is left as the question wrote it; the caller clears it when it goes on.
gas::Bottle AskBottleState(console::Console& con, const BottleQuestion& question);

}  // namespace korval::frame
