/*
 * Turns glyph records into strokes in three steps: continuation lines are joined until the
 * header's pair count is met, the first pair gives the edges, and the remaining pairs become
 * points split at pen lifts. A record that fails a check throws, so no partial list is returned.
 */
#include "graphics/hershey_format.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace korval::graphics {
namespace {

constexpr int kHeaderLength = 8;  // glyph number (5) and pair count (3)

int Coordinate(char letter) { return letter - 'R'; }

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

int PairCount(std::string_view header, int lineNumber) {
  std::string_view field = header.substr(5, 3);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  int count = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
  // The whole field must parse, so "1 2" fails. A count below 1 is refused because GlyphFromPairs
  // reads the edge pair unchecked.
  if (error != std::errc() || end != field.data() + field.size() || count < 1) {
    Fail(lineNumber, "no pair count");
  }
  return count;
}

HersheyGlyph GlyphFromPairs(std::string_view pairs, int lineNumber) {
  HersheyGlyph glyph;
  glyph.left = Coordinate(pairs[0]);
  glyph.right = Coordinate(pairs[1]);
  std::vector<HersheyPoint> stroke;
  for (size_t i = 2; i + 1 < pairs.size(); i += 2) {
    // Decoded as a point, " R" would be (-50, 0). Repeated pen lifts add no empty stroke.
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
      stroke.clear();
      continue;
    }
    if (pairs[i] < ' ' || pairs[i + 1] < ' ') Fail(lineNumber, "control character in a pair");
    stroke.push_back({Coordinate(pairs[i]), Coordinate(pairs[i + 1])});
  }
  if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
  return glyph;
}

}  // namespace

std::vector<HersheyGlyph> ParseJhf(std::string_view text) {
  std::vector<HersheyGlyph> glyphs;
  int lineNumber = 0;
  auto nextLine = [&text, &lineNumber]() {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    return line;
  };
  while (!text.empty()) {
    std::string_view line = nextLine();
    if (line.empty()) continue;
    // Continuation lines advance lineNumber, so errors keep the line where the record began.
    const int recordLine = lineNumber;
    if (line.size() < kHeaderLength + 2) Fail(recordLine, "record too short");
    const int count = PairCount(line, recordLine);
    std::string pairs(line.substr(kHeaderLength));
    // A count of 40 needs 80 letters after the header; blank lines in between add none.
    while (pairs.size() < static_cast<size_t>(2 * count)) {
      if (text.empty()) Fail(recordLine, "record ends before its last pair");
      pairs += nextLine();
    }
    if (pairs.size() != static_cast<size_t>(2 * count)) {
      Fail(recordLine, "record longer than its pair count");
    }
    glyphs.push_back(GlyphFromPairs(pairs, recordLine));
  }
  return glyphs;
}

}  // namespace korval::graphics
