#include "terminals/curses/glyph_fallback.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace korval::terminals {
namespace {

bool AsciiOnly(char32_t c) { return c >= 0x20 && c < 0x7F; }
bool Everything(char32_t) { return true; }

TEST(GlyphFallback, AUtf8LocaleShowsEveryCharacterAsItIs) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int code = 0; code < 256; ++code) {
    const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), &Everything);
    EXPECT_EQ(glyph.unicode, console::Cp437ToUnicode(static_cast<unsigned char>(code)))
        << "case code " << code;
  }
}

TEST(GlyphFallback, AnAsciiLocaleDrawsFramesWithLinesAndTheRestAsAscii) {
  struct Case {
    const char* name;
    unsigned char code;
    LineGlyph line;
    char ascii;
  } cases[] = {
      {"frame top left", 201, LineGlyph::kUpperLeft, '+'},
      {"frame top right", 187, LineGlyph::kUpperRight, '+'},
      {"frame bottom left", 200, LineGlyph::kLowerLeft, '+'},
      {"frame bottom right", 188, LineGlyph::kLowerRight, '+'},
      {"frame across", 205, LineGlyph::kHorizontal, '-'},
      {"frame down", 186, LineGlyph::kVertical, '|'},
      {"degree sign", 248, LineGlyph::kDegree, 'o'},
      {"triangle of the consumption table", 16, LineGlyph::kArrowRight, '>'},
      {"e acute", 130, LineGlyph::kNone, 'e'},
      {"smiling face", 1, LineGlyph::kNone, 'o'},
      {"beta", 225, LineGlyph::kNone, 'B'},
      {"non-breaking space", 255, LineGlyph::kNone, ' '},
  };
  for (const Case& c : cases) {
    const Glyph glyph = GlyphFor(c.code, &AsciiOnly);
    EXPECT_EQ(glyph.unicode, 0u) << "case " << c.name;
    EXPECT_EQ(glyph.line, c.line) << "case " << c.name;
    EXPECT_EQ(glyph.ascii, c.ascii) << "case " << c.name;
  }
  // Plain ASCII stays itself.
  EXPECT_EQ(GlyphFor('A', &AsciiOnly).unicode, U'A');
}

TEST(GlyphFallback, NoCharacterBecomesABlank) {
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = console::Cp437ToUnicode(static_cast<unsigned char>(code));
    const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), &AsciiOnly);
    const bool blank = unicode == U' ' || unicode == 0xA0;
    // Only codes left with nothing but ASCII are judged: 'A' keeps its unicode and 201 has a line
    // glyph, so both are skipped, while 130 goes on with 'e'.
    if (glyph.unicode != 0 || glyph.line != LineGlyph::kNone) continue;
    EXPECT_TRUE((glyph.ascii > ' ' && glyph.ascii < 0x7F) || (blank && glyph.ascii == ' '))
        << "case code " << code;
  }
}

}  // namespace
}  // namespace korval::terminals
