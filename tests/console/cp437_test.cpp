#include "console/cp437.h"

#include <gtest/gtest.h>

namespace korval::console {
namespace {

TEST(Cp437, EveryCodeComesBackFromTheCharacterItShows) {
  // Code 0 shows a blank, as code 32 does: a blank is 32.
  for (int code = 1; code < 256; ++code) {
    const char32_t shown = Cp437ToUnicode(static_cast<unsigned char>(code));
    EXPECT_EQ(UnicodeToCp437(shown), code) << "code " << code;
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  // A line end, Cyrillic, the euro sign and a character past 16 bits: none in code page 437.
  for (const char32_t missing : {U'\n', U'\t', U'Д', U'€', U'\U0001F420'}) {
    EXPECT_EQ(UnicodeToCp437(missing), std::nullopt) << "U+" << std::hex << unsigned(missing);
  }
}

}  // namespace
}  // namespace korval::console
