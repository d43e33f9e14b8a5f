/*
 * Checks how numbers become fixed-width text: rounding, signs, padding and refusal of values that
 * are not finite. Width is a minimum throughout, so a number that needs more room is written in
 * full rather than cut.
 */
#include "console/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korval::console {
namespace {

// Halves are judged on the decimal number a double stands for, not on its exact binary value, and
// round away from zero. Thus 50 x 0.209, held just below 10.45, still gives 10.5 at one decimal.
TEST(FixedFormat, RoundsHalvesOnTheDecimalMeaning) {
  struct Case {
    const char* name;
    double value;
    int width, decimals;
    const char* expected;
  } cases[] = {
      {"heliair oxygen 10.45 held as 10.4499...", 50 * 0.209, 4, 1, "10.5"},
      {"heliair nitrogen 39.55", 50 * 0.791, 4, 1, "39.6"},
      {"46.949999999999996 is 46.95", 0.4695 * 100, 4, 1, "47.0"},
      {"2.975", 2.975, 4, 2, "2.98"},
      {"below zero keeps its sign", -0.001, 6, 2, " -0.00"},
      {"negative zero has none", -0.0, 6, 2, "  0.00"},
      {"zero", 0.0, 4, 0, "   0"},
      {"no decimal point at 0 decimals", 27.6, 4, 0, "  28"},
      {"half away from zero, negative", -2.5, 4, 0, "  -3"},
      {"a value that needs more room takes it", 12345.678, 4, 1, "12345.7"},
      {"carry through the nines", 99.995, 6, 2, "100.00"},
      {"small values", 0.0449999, 6, 3, " 0.045"},
      {"leading zero", 0.5, 4, 2, "0.50"},
      {"large width", 1.4, 6, 3, " 1.400"},
      {"percent of 0.2333...", 1.4 / 6.0 * 100, 4, 2, "23.33"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fixed(c.value, c.width, c.decimals), c.expected) << "case " << c.name;
  }
}

TEST(FixedFormat, AValueThatFailedIsNeverWritten) {
  EXPECT_THROW(Fixed(std::numeric_limits<double>::infinity(), 4, 1), UnshowableNumber);
  EXPECT_THROW(Fixed(-std::numeric_limits<double>::infinity(), 4, 1), UnshowableNumber);
  EXPECT_THROW(Fixed(std::nan(""), 2, 0), UnshowableNumber);
  // 1e300 has 301 digits before the point and, at 0 decimals, nothing after them.
  EXPECT_EQ(Fixed(1e300, 1, 0).size(), 301u);  // huge but finite: shown as computed
}

// The minus sign counts towards the width: -12 takes three places even when two are asked for.
TEST(IntegerFormat, RightAlignsInItsWidth) {
  EXPECT_EQ(Integer(5, 3), "  5");
  EXPECT_EQ(Integer(-12, 2), "-12");
  EXPECT_EQ(Integer(1234, 0), "1234");
}

}  // namespace
}  // namespace korval::console
