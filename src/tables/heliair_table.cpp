#include "tables/heliair_table.h"

#include <string>

#include "console/number_format.h"
#include "gas/gas_composition.h"

namespace korval::tables {
namespace {

// Three column groups of 21 rows: 10-30, 30-50 and 50-70 % helium. The contents of 30 and
// 50 % end one group and start the next.
constexpr int kFirstRowHelium = 10;
constexpr int kLastRowHelium = 30;
constexpr int kGroups = 3;
constexpr int kGroupStepHelium = 20;

// A content already in percent, as every column of the table shows it.
std::string TableFigure(double percent) { return console::Fixed(percent, 4, 1); }

}  // namespace

void ShowHeliairTable(console::Console& console) {
  console.Clear();
  const std::string heading = "    He     O2     N2      ";
  console.WriteLine(heading + heading + heading);
  for (int j = kFirstRowHelium; j <= kLastRowHelium; ++j) {
    std::string line;
    for (int k = 1; k <= kGroups; ++k) {
      const int helium = (k - 1) * kGroupStepHelium + j;
      // The rest of the mix is air, with air's own share of oxygen and nitrogen.
      const double oxygen = (100 - helium) * gas::AirOxygenFraction;
      const double nitrogen = (100 - helium) * gas::AirNitrogenFraction;
      line += "   " + TableFigure(helium) + "   " + TableFigure(oxygen) + "   " +
              TableFigure(nitrogen) + "     ";
    }
    console.WriteLine(line);
  }
  console.WaitForKey();
  console.Clear();
}

}  // namespace korval::tables
