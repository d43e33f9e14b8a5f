/*
 * Checks how typed text becomes values: a cursor cuts a line into tokens, and two parsers turn a
 * token into a number or into nothing. In the parser tables nullopt means the token is refused as
 * a whole, so 12a must not yield 12.
 */
#include "console/number_input.h"

#include <gtest/gtest.h>

namespace korval::console {
namespace {

// Hex digits fill sixteen bits that are then read as signed: $1F is 31 and $ffff is -1, while
// $10000 needs a seventeenth bit and is refused.
TEST(IntegerToken, FollowsTheIntegerSyntax) {
  struct Case {
    const char* token;
    std::optional<int> expected;
  } cases[] = {
      {"19", 19},
      {"+7", 7},
      {"-3", -3},
      {"$1F", 31},
      {"$ffff", -1},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"1.0", std::nullopt},
      {"abc", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"$10000", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = ParseInteger(c.token);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "case " << c.token;
    if (value) {
      EXPECT_EQ(*value, *c.expected) << "case " << c.token;
    }
  }
}

// 1e400 is well formed but beyond the range of a double, so it is refused like a syntax error.
TEST(RealToken, FollowsTheRealSyntax) {
  struct Case {
    const char* token;
    std::optional<double> expected;
  } cases[] = {
      {"200", 200.0},        {"1.4", 1.4},
      {".5", 0.5},           {"-10", -10.0},
      {"+2.5e1", 25.0},      {"1E-2", 0.01},
      {"5.", 5.0},           {"e5", std::nullopt},
      {".", std::nullopt},   {"1e", std::nullopt},
      {"1e+", std::nullopt}, {"1,5", std::nullopt},
      {"$10", std::nullopt}, {"1e400", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = ParseReal(c.token);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "case " << c.token;
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.expected) << "case " << c.token;
    }
  }
}

TEST(TokenCursor, SplitsOnBlanksAndControlCharacters) {
  // The literal is split because \x takes all the hex digits that follow it, and 20 would join the
  // escape.
  TokenCursor cursor(
      " \t200\x01"
      "20  x ");
  EXPECT_EQ(cursor.Next(), "200");
  EXPECT_EQ(cursor.Next(), "20");
  EXPECT_FALSE(cursor.AtEnd());
  EXPECT_EQ(cursor.Next(), "x");
  EXPECT_TRUE(cursor.AtEnd());
  EXPECT_EQ(cursor.Next(), std::nullopt);
}

}  // namespace
}  // namespace korval::console
