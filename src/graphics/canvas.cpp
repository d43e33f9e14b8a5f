#include "graphics/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "base/rounding.h"
#include "graphics/triplex_font.h"

namespace korval::graphics {
namespace {

int ToPixel(double value) { return static_cast<int>(base::RoundDecimal(value, 0)); }

// Visits every pixel of the line from (x1, y1) to (x2, y2), end points included.
template <typename Visit>
void Trace(int x1, int y1, int x2, int y2, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    visit(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

}  // namespace

Canvas::Canvas(int widthPx, int heightPx)
    : width_(widthPx),
      height_(heightPx),
      pixels_(static_cast<size_t>(widthPx) * heightPx, kBlack) {}

void Canvas::Plot(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[Index(x, y)] = colour;
}

void Canvas::Bar(int x1, int y1, int x2, int y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Plot(x, y, fillColour_);
  }
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
  // A thick line is the thin one with a pixel on either side across its run: above and
  // below a line that runs mostly sideways, left and right of one that runs mostly down.
  const int half = thickness_ == LineThickness::kThick ? 1 : 0;
  const bool mostlySideways = std::abs(x2 - x1) >= std::abs(y2 - y1);
  Trace(x1, y1, x2, y2, [&](int x, int y) {
    for (int offset = -half; offset <= half; ++offset) {
      if (mostlySideways) {
        Plot(x, y + offset, colour_);
      } else {
        Plot(x + offset, y, colour_);
      }
    }
  });
}

void Canvas::PenLine(int x1, int y1, int x2, int y2, int penPx) {
  Trace(x1, y1, x2, y2, [&](int x, int y) {
    for (int dy = 0; dy < penPx; ++dy) {
      for (int dx = 0; dx < penPx; ++dx) Plot(x + dx, y + dy, colour_);
    }
  });
}

void Canvas::OutTextXY(int x, int y, std::string_view text) {
  // Size 1 is an 8-pixel cell; the font's cell is kTriplexCellHeight units high.
  const double scale = textSize_ * 8.0 / kTriplexCellHeight;
  // The strokes are drawn with a square pen about one font unit wide, so that the three
  // strokes of a triplex letter close up into one at every size.
  const int penPx = std::max(1, ToPixel(scale));
  double penX = x;
  for (unsigned char character : text) {
    int index = character - kTriplexFirstCharacter;
    if (index < 0 || index >= kTriplexGlyphCount) index = '?' - kTriplexFirstCharacter;
    const TriplexGlyph& glyph = kTriplexGlyphs[index];
    for (int s = 0; s < glyph.strokeCount; ++s) {
      const TriplexStroke& stroke = kTriplexStrokes[glyph.firstStroke + s];
      int lastX = 0;
      int lastY = 0;
      for (int p = 0; p < stroke.count; ++p) {
        const TriplexPoint& point = kTriplexPoints[stroke.first + p];
        const int px = ToPixel(penX + (point.x - glyph.left) * scale);
        const int py = ToPixel(y + (point.y - kTriplexCapitalTop) * scale);
        if (p == 0) {
          PenLine(px, py, px, py, penPx);
        } else {
          PenLine(lastX, lastY, px, py, penPx);
        }
        lastX = px;
        lastY = py;
      }
    }
    penX += (glyph.right - glyph.left) * scale;
  }
}

}  // namespace korval::graphics
