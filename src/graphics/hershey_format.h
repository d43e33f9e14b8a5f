// Stroke glyphs in the Hershey .jhf text form. Each glyph is a record: a five-character
// glyph number, a three-character count of coordinate pairs, then the pairs as letters
// (the letter 'R' is zero, so 'F' is -12 and '[' is 9, y growing downwards). The first
// pair is the glyph's left and right edge; the pair " R" lifts the pen. A long record
// may go on over the following lines.
#pragma once

#include <string_view>
#include <vector>

namespace korval::graphics {

struct HersheyPoint {
  int x = 0;
  int y = 0;
  bool operator==(const HersheyPoint&) const = default;
};

struct HersheyGlyph {
  int left = 0;   // where the glyph's box starts, in font units
  int right = 0;  // where the next glyph starts
  // Each stroke is drawn with the pen down from its first point to its last.
  std::vector<std::vector<HersheyPoint>> strokes;
};

// The glyphs of `text` in the order of the file. Throws std::runtime_error naming the
// line when a record is not in this form.
std::vector<HersheyGlyph> ParseJhf(std::string_view text);

}  // namespace korval::graphics
