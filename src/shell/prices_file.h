// PRICES.DAT, beside DEFAULT.DAT: what the blender pays per cubic metre of free gas (at
// 1 atm and 15 C) for each source mix they have priced. One line per mix: its oxygen % and
// helium % with one decimal, then the price with four, blank-separated, each line ended by
// CR LF ("32.0 0.0 0.3500"). The file is made only when a price is first saved.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gas/gas_composition.h"
#include "shell/file_store.h"

namespace korval::shell {

inline constexpr std::string_view kPricesFileName = "PRICES.DAT";

// A mix as its price knows it: oxygen and helium to the nearest tenth of a per cent, as
// they are typed and analysed.
struct PricedMix {
  int oxygenTenths = 0;
  int heliumTenths = 0;
  auto operator<=>(const PricedMix&) const = default;
};

// The mix as a price knows it; none for contents outside 0 to 100 % (a mix no cylinder holds,
// which has no price to remember).
std::optional<PricedMix> PricedMixOf(const gas::GasComposition& mix);

// The prices per cubic metre of free gas, by mix.
struct GasPrices {
  std::map<PricedMix, double> perCubicMetre;
  std::optional<double> Of(const gas::GasComposition& mix) const;
  // A finite price, not below 0, for a mix whose contents lie within 0..1; another mix is
  // left without one.
  void Set(const gas::GasComposition& mix, double pricePerCubicMetre);
};

struct PricesLoad {
  FileStatus status;                 // a failed read keeps the prices as they were
  std::vector<std::string> notices;  // the lines that took no price
};

// The prices in the text of PRICES.DAT. Blank lines are skipped; a line ends at LF, with or
// without CR. A line that is not three numbers, or whose mix is not one (below 0, or oxygen
// and helium over 100 %), or whose price is below 0, takes no price and adds a notice, the
// first few by line number. Where two lines give one mix, the later one holds.
GasPrices ParsePrices(std::string_view text, std::vector<std::string>& notices);

// The text SavePrices writes: every price in order of oxygen, then helium. The price keeps
// four decimals, far finer than any price is quoted per cubic metre or per cubic foot.
std::string FormatPrices(const GasPrices& prices);

// Reads PRICES.DAT into `prices`. A missing file means no prices, and is no problem: no
// notice, and nothing is created.
PricesLoad LoadPrices(FileStore& files, GasPrices& prices);

// Writes every price to PRICES.DAT, through FileStore::Replace (a new file renamed over the
// old one). A failure is returned for the caller to say that the prices were not saved.
FileStatus SavePrices(FileStore& files, const GasPrices& prices);

}  // namespace korval::shell
