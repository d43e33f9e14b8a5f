#include "tables/compressibility_display.h"

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/number_format.h"
#include "frame/faults.h"
#include "gas/compressibility.h"

namespace korval::tables {
namespace {

using console::Console;
using console::Rest;

// Three blocks of 22 columns side by side, three rows of blocks of 7 rows each below the
// two heading lines; the prompt row 24 stays free.
constexpr int kBlockWidth = 22;
constexpr int kLastBlockColumn = 66;
constexpr int kBlockHeight = 7;
constexpr int kLastRowOffset = 14;
constexpr int kFirstBlockRow = 3;
constexpr int kLastBlockRow = 23;
constexpr int kPromptRow = 24;

// The display's own air: the round 21/79 a diver looks up, not the 20.9/79.1 of the fills.
constexpr double kDisplayAirOxygen = 0.21;
constexpr double kDisplayAirNitrogen = 0.79;

// Celsius to kelvin in whole degrees, 273 rather than 273.15: the display is a look-up for a
// temperature typed to the degree, and its factors do not move in the digits it shows.
constexpr double kCelsiusOffset = 273.0;

struct BlockPosition {
  int column = 1;
  int rowOffset = 0;
};

// Where the next block goes: to the right, then a row of blocks lower. A tenth block would
// run off the bottom of the screen, so the block area is cleared and the blocks start
// again at the top left.
BlockPosition NextBlock(Console& console, BlockPosition at) {
  at.column += kBlockWidth;
  if (at.column > kLastBlockColumn) {
    at.column = 1;
    at.rowOffset += kBlockHeight;
  }
  if (at.rowOffset > kLastRowOffset) {
    for (int row = kFirstBlockRow; row <= kLastBlockRow; ++row) {
      console.GotoXY(1, row);
      console.ClearToEndOfLine();
    }
    at.rowOffset = 0;
  }
  return at;
}

// Why a lookup failed goes on the two free rows under the blocks. Those rows are made the
// window meanwhile, so that the Enter that ends the wait scrolls them alone and the blocks
// stay where they stand.
void MakeFaultRows(Console& console) {
  console.SetWindow({1, kPromptRow, console::Screen::kColumns, console::Screen::kRows});
  console.Clear();
}

void LeaveFaultRows(Console& console) {
  console.Clear();
  console.FullScreen();
}

// One value row of a block: label and factor right-aligned in 6 characters.
void WriteFactor(Console& console, int column, int row, std::string_view label, double z) {
  console.GotoXY(column, row);
  console.Write(label);
  console.Write(console::Fixed(z, 6, 3));
}

// One lookup at block position `at`: read pressure and temperature, show the four factors.
void ShowBlock(Console& console, const shell::Settings& settings, BlockPosition at) {
  const int x = at.column;
  const int y = at.rowOffset;
  console.GotoXY(x, y + 4);
  console.Write(" P [" + settings.PressureUnit() + "] : ");
  const double pressureKpa = console.ReadReal(Rest::kKeep) * settings.BarPerPressureUnit() * 100;
  console.GotoXY(x, y + 5);
  console.Write(std::string(" T [") + console::kDegreeSign + "C]  : ");
  const double temperatureK = console.ReadReal(Rest::kKeep) + kCelsiusOffset;

  // Each row is written as soon as its factor is known, so a lookup that fails part way
  // keeps the factors it did find.
  int row = y + 6;
  const auto lookup = [&] {
    const gas::GasModel model = settings.model;
    const double zO2 = gas::CompressibilityOxygen(pressureKpa, temperatureK, model);
    WriteFactor(console, x, row++, " Z(O2)   :", zO2);
    const double zN2 = gas::CompressibilityNitrogen(pressureKpa, temperatureK, model);
    WriteFactor(console, x, row++, " Z(N2)   :", zN2);
    const double zHe = gas::CompressibilityHelium(pressureKpa, temperatureK, model);
    WriteFactor(console, x, row++, " Z(He)   :", zHe);
    WriteFactor(console, x, row, " Z(AIR)  :", kDisplayAirNitrogen * zN2 + kDisplayAirOxygen * zO2);
  };
  frame::Calculate(
      console, lookup, [&] { MakeFaultRows(console); }, [&] { LeaveFaultRows(console); });
}

}  // namespace

void ShowCompressibilityFactors(Console& console, const shell::Settings& settings) {
  console.WriteLine(" DISPLAY COMPRESSIBILITY FACTORS ");
  console.WriteLine(" ******************************* ");
  BlockPosition at;
  for (;;) {
    ShowBlock(console, settings, at);
    console.GotoXY(1, kPromptRow);
    console.Write(" MORE=1, QUIT=0 : ");
    const int answer = console.ReadInteger(Rest::kKeep);
    console.GotoXY(1, kPromptRow);
    console.ClearToEndOfLine();
    if (answer == 0) {
      console.Clear();
      return;
    }
    at = NextBlock(console, at);
  }
}

}  // namespace korval::tables
