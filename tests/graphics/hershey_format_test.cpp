// The .jhf records become glyphs exactly, and the table built into the program is the
// font file's: two records copied from rowmant.jhf are checked against it.
#include "graphics/hershey_format.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "graphics/triplex_font.h"

namespace korval::graphics {
namespace {

using Strokes = std::vector<std::vector<HersheyPoint>>;

// After the five-column number and three-column pair count, each character stands for its distance
// from 'R'. In the second case F_ gives the edges -12 and 13, JQ the point (-8, -1), and the pair
// of a space and R lifts the pen. The count of 8 includes the edges and the lift.
TEST(HersheyFormat, RecordsBecomeEdgesAndStrokes) {
  struct Case {
    const char* name;
    const char* text;
    int left, right;
    Strokes strokes;
  } cases[] = {
      {"the blank: edges only", " 3199  1JZ\n", -8, 8, {}},
      {"a pen lift between two strokes",
       " 3224  8F_JQ[Q[R RJQJR[R\n",
       -12,
       13,
       {{{-8, -1}, {9, -1}, {9, 0}}, {{-8, -1}, {-8, 0}, {9, 0}}}},
      {"a record that goes on over the next line, with CR LF",
       " 3224  8F_JQ[Q\r\n[R RJQJR[R\r\n",
       -12,
       13,
       {{{-8, -1}, {9, -1}, {9, 0}}, {{-8, -1}, {-8, 0}, {9, 0}}}},
  };
  for (const Case& c : cases) {
    const std::vector<HersheyGlyph> glyphs = ParseJhf(c.text);
    // Later lines index glyphs[0], so a wrong count must stop the test. For the wrapped record it
    // also shows that the second line was not taken as a new glyph.
    ASSERT_EQ(glyphs.size(), 1u) << "case " << c.name;
    EXPECT_EQ(glyphs[0].left, c.left) << "case " << c.name;
    EXPECT_EQ(glyphs[0].right, c.right) << "case " << c.name;
    EXPECT_EQ(glyphs[0].strokes, c.strokes) << "case " << c.name;
  }
}

// The second case puts a good record first, so the reported line has to be 2, where the record
// holding 3 of its 8 pairs stands.
TEST(HersheyFormat, MalformedRecordsNameTheirLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"no pair count", " 3199 xxJZ\n", "line 1: no pair count"},
      {"fewer pairs than counted", " 3199  1JZ\n 3224  8F_JQ[Q\n", "line 2: record ends"},
      {"more pairs than counted", " 3199  1JZJZ\n", "line 1: record longer"},
      {"too short", " 31\n", "line 1: record too short"},
  };
  for (const Case& c : cases) {
    try {
      ParseJhf(c.text);
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const std::runtime_error& error) {
      // rfind from position 0 can match only at the start, so this is a prefix test and the rest
      // of the message may change freely.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
          << "case " << c.name << ": " << error.what();
    }
  }
}

TEST(TriplexTable, HoldsTheFontFilesGlyphs) {
  struct Case {
    char character;
    const char* record;  // as it stands in rowmant.jhf
  } cases[] = {
      {'-', " 3224  8F_JQ[Q[R RJQJR[R"},
      {'W',
       " 3023 55F^JFN[ RKFNVN[ RLFOV RRFOVN[ RRFV[ RSFVVV[ RTFWV RZGWVV[ RGFOF RRFTF RWF]F "
       "RHFKG RIFKH RMFLH RNFLG RXFZG R\\FZG"},
  };
  // These records have no line end, so the parser must accept the end of the text as the end of a
  // record.
  for (const Case& c : cases) {
    const HersheyGlyph expected = ParseJhf(c.record).at(0);
    const TriplexGlyph& glyph = kTriplexGlyphs[c.character - kTriplexFirstCharacter];
    EXPECT_EQ(glyph.left, expected.left) << "case " << c.character;
    EXPECT_EQ(glyph.right, expected.right) << "case " << c.character;
    Strokes strokes;
    // The built-in font is flat: a glyph names a range of strokes and a stroke a range of points,
    // each as first index and count. Rebuilding the nested lists lets one comparison cover the
    // number of strokes, their order and their points.
    for (int s = 0; s < glyph.strokeCount; ++s) {
      const TriplexStroke& stroke = kTriplexStrokes[glyph.firstStroke + s];
      std::vector<HersheyPoint> points;
      for (int p = 0; p < stroke.count; ++p) {
        const TriplexPoint& point = kTriplexPoints[stroke.first + p];
        points.push_back({point.x, point.y});
      }
      strokes.push_back(points);
    }
    EXPECT_EQ(strokes, expected.strokes) << "case " << c.character;
  }
  // The + 1 counts '~' itself; glyphs after it are allowed.
  EXPECT_GE(kTriplexGlyphCount, '~' - kTriplexFirstCharacter + 1) << "the font ends before ~";
}

}  // namespace
}  // namespace korval::graphics
