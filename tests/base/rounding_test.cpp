/*
 * Checks decimal rounding and truncation, as numbers and as text, on values that binary floating
 * point holds slightly off. A negative count of decimals works on the tens for numbers.
 */
#include "base/rounding.h"

#include <gtest/gtest.h>

namespace korval::base {
namespace {

TEST(DecimalRounding, RoundsAndTruncatesOnTwelveDigits) {
  EXPECT_DOUBLE_EQ(RoundDecimal(50 * 0.209, 1), 10.5);
  // Halves go away from zero, on the negative side too.
  EXPECT_DOUBLE_EQ(RoundDecimal(-2.5, 0), -3.0);
  EXPECT_DOUBLE_EQ(RoundDecimal(0.12345, 3), 0.123);
  // 1230 psi as 1230 x 0.069 x 100 kPa and back is 1229.999..., still 1230 to the tens.
  EXPECT_DOUBLE_EQ(TruncateDecimal(1230 * 0.069 * 100 / 100 / 0.069, -1), 1230.0);
  EXPECT_DOUBLE_EQ(TruncateDecimal(57.9, -1), 50.0);
  EXPECT_DOUBLE_EQ(TruncateDecimal(-57.9, 0), -57.0);
  // Nothing is left of a value smaller than the place it is cut to.
  EXPECT_DOUBLE_EQ(TruncateDecimal(5.0, -1), 0.0);
}

TEST(DecimalRounding, TextIsTheMagnitudeWithItsDecimals) {
  // The text carries no sign, so -2.5 gives "3".
  struct Case {
    const char* name;
    double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {"50 x 0.209 is 10.45, up", 50 * 0.209, 1, "10.5"},
      {"the sign is the caller's", -2.5, 0, "3"},
      {"carry through the nines", 99.995, 2, "100.00"},
      {"a leading zero stays", 0.0449999, 3, "0.045"},
      {"decimals below 0 count as 0", 27.6, -1, "28"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundedDecimalText(c.value, c.decimals), c.expected) << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::base
