// How a console byte is drawn on a terminal whose locale cannot show every character of
// code page 437 (LANG=C over SSH, say): the frames with the terminal's own line-drawing set,
// the degree sign and the arrows likewise, anything else as a plain ASCII stand-in. A cell
// is never left blank where the screen holds a character.
#pragma once

#include <cstdint>

namespace korval::terminals {

// The characters of a terminal's line-drawing set (terminfo's acsc), by what they look like.
// It has single lines only, so a double-line frame is drawn with single lines.
enum class LineGlyph : std::uint8_t {
  kNone,
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kHorizontal,
  kVertical,
  kTeeLeft,   // ├
  kTeeRight,  // ┤
  kTeeDown,   // ┬
  kTeeUp,     // ┴
  kCross,
  kBlock,
  kBoard,
  kCheckerBoard,
  kDegree,
  kPlusMinus,
  kBullet,
  kDiamond,
  kArrowRight,
  kArrowLeft,
  kArrowUp,
  kArrowDown,
  kLessEqual,
  kGreaterEqual,
  kPi,
  kSterling,
};

// What to draw for one console code: its Unicode character when the locale shows it,
// otherwise a line-drawing character where one looks the same, otherwise `ascii`.
struct Glyph {
  char32_t unicode = 0;  // 0: the locale cannot show the character
  LineGlyph line = LineGlyph::kNone;
  char ascii = ' ';
};

// The glyph of console code `code`; `localeShows` says whether the locale can write a
// Unicode character.
Glyph GlyphFor(unsigned char code, bool (*localeShows)(char32_t));

}  // namespace korval::terminals
