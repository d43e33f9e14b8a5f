// The triplex stroke font in the program itself, so that the welcome page needs no font
// file at run time. The table is generated at build time from the Hershey Roman Triplex
// glyphs (rowmant.jhf, Debian's hershey-fonts-data), one glyph for each character from
// the blank (32) on.
//
// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the
// U. S. National Bureau of Standards. The format of the Font data in this distribution
// was originally created by James Hurt, Cognition, Inc., 900 Technology Park Drive,
// Billerica, MA 01821 (mit-eddie!ci-dandelion!hurt).
#pragma once

#include <cstdint>

namespace korval::graphics {

// Font units: x to the right, y downwards; capitals stand from -12 to the baseline at 9,
// and the whole character cell runs from -16 to 16.
struct TriplexPoint {
  std::int8_t x;
  std::int8_t y;
};

// One pen-down stroke: `count` points of kTriplexPoints from `first`.
struct TriplexStroke {
  std::uint16_t first;
  std::uint16_t count;
};

struct TriplexGlyph {
  std::int8_t left;   // the glyph's box starts here
  std::int8_t right;  // and the next glyph starts here
  std::uint16_t firstStroke;
  std::uint16_t strokeCount;
};

inline constexpr int kTriplexFirstCharacter = 32;
inline constexpr int kTriplexCapitalTop = -12;
inline constexpr int kTriplexCellHeight = 32;

extern const TriplexPoint kTriplexPoints[];
extern const TriplexStroke kTriplexStrokes[];
extern const TriplexGlyph kTriplexGlyphs[];
extern const int kTriplexGlyphCount;

}  // namespace korval::graphics
