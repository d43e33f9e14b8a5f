/*
 * Checks gas prices on their way between the text of PRICES.DAT and the map in GasPrices, which is
 * keyed by oxygen and helium in tenths of a per cent. Parsing goes line by line and reports a
 * refused line in a notice without stopping. Loading and saving run over a store in memory, with a
 * failing wrapper around it where an error is wanted. Compositions are written as fractions of
 * oxygen, helium and nitrogen, in that order.
 */
#include "shell/prices_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/faulty_file_store.h"
#include "support/memory_file_store.h"

namespace korval::shell {
namespace {

constexpr gas::GasComposition kNitrox32{0.32, 0.0, 0.68};
constexpr gas::GasComposition kTrimix2135{0.21, 0.35, 0.44};
constexpr gas::GasComposition kHelium{0.0, 1.0, 0.0};

TEST(PricesFile, ReadsEachLineOrSaysItTakesNoPrice) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::pair<PricedMix, double>> prices;
    std::vector<std::string> notices;
  } cases[] = {
      {"CR LF lines",
       "32.0 0.0 0.35\r\n21.0 35.0 4.5\r\n",
       {{{320, 0}, 0.35}, {{210, 350}, 4.5}},
       {}},
      {"LF only, no end to the last line",
       "32.0 0.0 0.35\n0.0 100.0 12",
       {{{320, 0}, 0.35}, {{0, 1000}, 12}},
       {}},
      {"blanks, tabs and blank lines", "\r\n  20.9\t0  0\r\n\r\n", {{{209, 0}, 0}}, {}},
      {"whole numbers and more decimals",
       "32 0 0.35\r\n10.04 89.96 8\r\n",
       {{{320, 0}, 0.35}, {{100, 900}, 8}},
       {}},
      {"the later line of one mix holds",
       "32.0 0.0 0.35\r\n32.0 0.0 0.40\r\n",
       {{{320, 0}, 0.40}},
       {}},
      {"text",
       "32.0 0.0 0.35\r\nhelium is dear\r\n",
       {{{320, 0}, 0.35}},
       {" PRICES.DAT: line 2 is not valid; it takes no price."}},
      {"a negative price",
       "32.0 0.0 -0.35\r\n",
       {},
       {" PRICES.DAT: line 1 is not valid; it takes no price."}},
      {"a mix over 100 %",
       "\r\n\r\n60.0 50.0 3\r\n",
       {},
       {" PRICES.DAT: line 3 is not valid; it takes no price."}},
      {"below 0 %", "-1.0 0.0 3\r\n", {}, {" PRICES.DAT: line 1 is not valid; it takes no price."}},
      {"two figures",
       "32.0 0.35\r\n",
       {},
       {" PRICES.DAT: line 1 is not valid; it takes no price."}},
      {"four figures",
       "32.0 0.0 0.35 1\r\n",
       {},
       {" PRICES.DAT: line 1 is not valid; it takes no price."}},
      {"one figure too long to be one",
       "32.0 0.0 0.350000000000000000000000000000001\r\n",
       {},
       {" PRICES.DAT: line 1 is not valid; it takes no price."}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> notices;
    const GasPrices prices = ParsePrices(c.text, notices);
    // A map built from a range holds one entry per key, so a case lists each mix once, with the
    // price that holds in the end.
    const std::map<PricedMix, double> expected(c.prices.begin(), c.prices.end());
    EXPECT_EQ(prices.perCubicMetre, expected) << "case " << c.name;
    EXPECT_EQ(notices, c.notices) << "case " << c.name;
  }
}

TEST(PricesFile, AGarbledFileNamesItsFirstBadLinesAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 8; ++i) text += "x\r\n";
  std::vector<std::string> notices;
  ParsePrices(text, notices);
  // Five bad lines get a notice each and a sixth notice counts the rest: 8 - 5 = 3. The size is
  // asserted first because the indexing below would otherwise run past the end.
  ASSERT_EQ(notices.size(), 6u);
  EXPECT_EQ(notices[4], " PRICES.DAT: line 5 is not valid; it takes no price.");
  EXPECT_EQ(notices[5], " PRICES.DAT: 3 more lines are not valid; they take no price.");
  for (const std::string& notice : notices) EXPECT_LE(notice.size(), 78u) << notice;
}

TEST(PricesFile, APriceBelongsToItsMixToATenthOfAPerCent) {
  GasPrices prices;
  prices.Set(kNitrox32, 0.35);
  EXPECT_EQ(prices.Of({0.3204, 0.0, 0.6796}), 0.35);          // 32.04 % is 32.0
  EXPECT_EQ(prices.Of({0.3206, 0.0, 0.6794}), std::nullopt);  // 32.06 % is 32.1
  EXPECT_EQ(prices.Of({0.32, 0.001, 0.679}), std::nullopt);
  EXPECT_EQ(prices.Of(kHelium), std::nullopt);
}

TEST(PricesFile, AMixNoCylinderHoldsHasNoPrice) {
  // Contents typed far outside a whole (a source gas of 1e300 % oxygen) are no key at all:
  // nothing is remembered for them and nothing is offered.
  GasPrices prices;
  // The last two mixes add up to 1, so a check of the sum alone would let them in; it is the
  // negative or oversized share that rules them out.
  for (const gas::GasComposition& mix :
       {gas::GasComposition{1e298, 0, -1e298}, gas::GasComposition{0.21, -0.5, 1.29},
        gas::GasComposition{0.5, 1.5, -1}}) {
    prices.Set(mix, 3.0);
    EXPECT_EQ(prices.Of(mix), std::nullopt);
  }
  EXPECT_TRUE(prices.perCubicMetre.empty());
}

TEST(PricesFile, SavedPricesReadBackTheSame) {
  testing::MemoryFileStore files;
  GasPrices prices;
  // Set in another order than the file's, and the helium price with more decimals than it keeps:
  // 30.017466 is written as 30.0175, and that is what reads back.
  prices.Set(kTrimix2135, 4.5);
  prices.Set(kNitrox32, 0.35);
  prices.Set(kHelium, 30.017466);
  prices.Set(gas::kAir, 0);
  ASSERT_TRUE(SavePrices(files, prices).ok);
  // In order of oxygen, then helium; four decimals; CR LF.
  EXPECT_EQ(files.files.at("PRICES.DAT"),
            "0.0 100.0 30.0175\r\n20.9 0.0 0.0000\r\n21.0 35.0 4.5000\r\n32.0 0.0 0.3500\r\n");
  GasPrices read;
  const PricesLoad load = LoadPrices(files, read);
  EXPECT_TRUE(load.status.ok);
  EXPECT_TRUE(load.notices.empty());
  EXPECT_EQ(read.Of(kNitrox32), 0.35);
  EXPECT_EQ(read.Of(kTrimix2135), 4.5);
  EXPECT_EQ(read.Of(kHelium), 30.0175);
  // A price of 0 is kept and differs from having no price, which would be nullopt.
  EXPECT_EQ(read.Of(gas::kAir), 0);
}

TEST(PricesFile, AMissingFileIsNoPricesAndIsNotCreated) {
  testing::MemoryFileStore files;
  GasPrices prices;
  prices.Set(kNitrox32, 0.35);  // whatever was held before is gone
  const PricesLoad load = LoadPrices(files, prices);
  // A missing file counts as success with an empty list, while a failed read leaves the prices
  // alone.
  EXPECT_TRUE(load.status.ok);
  EXPECT_TRUE(load.notices.empty());
  EXPECT_TRUE(prices.perCubicMetre.empty());
  EXPECT_TRUE(files.files.empty());
}

TEST(PricesFile, AFileThatCannotBeReadOrWrittenSaysWhy) {
  testing::MemoryFileStore memory;
  memory.files["PRICES.DAT"] = "32.0 0.0 0.35\r\n";
  testing::FaultyFileStore files(memory);
  files.failRead = "Permission denied";
  GasPrices prices;
  prices.Set(kHelium, 30);
  const PricesLoad load = LoadPrices(files, prices);
  EXPECT_FALSE(load.status.ok);
  EXPECT_EQ(load.status.reason, "Permission denied");
  EXPECT_EQ(prices.Of(kHelium), 30);  // kept as it was
  EXPECT_EQ(prices.Of(kNitrox32), std::nullopt);

  // SavePrices writes through Replace, so this reason reaches its status. The old text stays
  // because the wrapper returns before it touches the store inside.
  files.failReplace = "Read-only file system";
  const FileStatus saved = SavePrices(files, prices);
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.reason, "Read-only file system");
  EXPECT_EQ(memory.files.at("PRICES.DAT"), "32.0 0.0 0.35\r\n");
}

}  // namespace
}  // namespace korval::shell
