#include "shell/prices_file.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/rounding.h"
#include "console/number_format.h"
#include "console/number_input.h"

namespace korval::shell {
namespace {

// The bad lines named one by one; any more are counted in one last notice, so that a
// garbled file cannot fill the screen with them.
constexpr size_t kNamedBadLines = 5;

// No figure of a price line needs more characters than this.
constexpr size_t kTokenLimit = 32;

int TenthsOfPercent(double percent) {
  return static_cast<int>(base::RoundDecimal(percent * 10, 0));
}

// Tenths of a per cent with one decimal, exactly: "20.9".
std::string PercentText(int tenths) {
  const int magnitude = std::abs(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

std::optional<double> Number(const std::optional<std::string>& token) {
  if (!token || token->size() > kTokenLimit) return std::nullopt;
  return console::ParseReal(*token);
}

// One line's mix and price, or nullopt for a line that is not a valid one.
std::optional<std::pair<PricedMix, double>> ReadPriceLine(std::string line) {
  console::TokenCursor tokens(std::move(line));
  const std::optional<double> oxygen = Number(tokens.Next());
  const std::optional<double> helium = Number(tokens.Next());
  const std::optional<double> price = Number(tokens.Next());
  if (!oxygen || !helium || !price || !tokens.AtEnd()) return std::nullopt;
  if (!(*oxygen >= 0 && *helium >= 0 && *price >= 0)) return std::nullopt;
  // Each within 100 first, so that no figure, however large, overflows an int.
  if (!(*oxygen <= 100 && *helium <= 100)) return std::nullopt;
  const PricedMix mix{TenthsOfPercent(*oxygen), TenthsOfPercent(*helium)};
  if (mix.oxygenTenths + mix.heliumTenths > 1000) return std::nullopt;
  return std::make_pair(mix, *price);
}

}  // namespace

std::optional<PricedMix> PricedMixOf(const gas::GasComposition& mix) {
  // Within 0 to 100 % first, so that no content, however large, overflows an int.
  const auto within = [](double fraction) { return fraction >= 0 && fraction <= 1; };
  if (!within(mix.fO2) || !within(mix.fHe)) return std::nullopt;
  return PricedMix{TenthsOfPercent(mix.fO2 * 100), TenthsOfPercent(mix.fHe * 100)};
}

std::optional<double> GasPrices::Of(const gas::GasComposition& mix) const {
  const std::optional<PricedMix> priced = PricedMixOf(mix);
  if (!priced) return std::nullopt;
  const auto it = perCubicMetre.find(*priced);
  if (it == perCubicMetre.end()) return std::nullopt;
  return it->second;
}

void GasPrices::Set(const gas::GasComposition& mix, double pricePerCubicMetre) {
  if (const std::optional<PricedMix> priced = PricedMixOf(mix)) {
    perCubicMetre[*priced] = pricePerCubicMetre;
  }
}

GasPrices ParsePrices(std::string_view text, std::vector<std::string>& notices) {
  GasPrices prices;
  size_t badLines = 0;
  size_t lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    ++lineNumber;
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string line(text.substr(pos, end - pos));
    pos = end + 1;
    if (console::TokenCursor(line).AtEnd()) continue;  // a blank line holds no price
    if (const auto entry = ReadPriceLine(line)) {
      prices.perCubicMetre[entry->first] = entry->second;
    } else if (++badLines <= kNamedBadLines) {
      notices.push_back(" PRICES.DAT: line " + std::to_string(lineNumber) +
                        " is not valid; it takes no price.");
    }
  }
  if (badLines > kNamedBadLines) {
    const size_t more = badLines - kNamedBadLines;
    notices.push_back(" PRICES.DAT: " + std::to_string(more) +
                      (more == 1 ? " more line is not valid; it takes no price."
                                 : " more lines are not valid; they take no price."));
  }
  return prices;
}

std::string FormatPrices(const GasPrices& prices) {
  std::string text;
  for (const auto& [mix, price] : prices.perCubicMetre) {
    text += PercentText(mix.oxygenTenths) + " " + PercentText(mix.heliumTenths) + " " +
            console::Fixed(price, 0, 4) + "\r\n";
  }
  return text;
}

PricesLoad LoadPrices(FileStore& files, GasPrices& prices) {
  PricesLoad load;
  std::string text;
  load.status = files.Read(kPricesFileName, text);
  if (!load.status.ok && load.status.notFound) {
    prices = GasPrices{};
    load.status = FileStatus::Ok();
    return load;
  }
  if (!load.status.ok) return load;
  prices = ParsePrices(text, load.notices);
  return load;
}

FileStatus SavePrices(FileStore& files, const GasPrices& prices) {
  return files.Replace(kPricesFileName, FormatPrices(prices));
}

}  // namespace korval::shell
