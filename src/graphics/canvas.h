// An in-memory picture of 16 palette colours, drawn the way the welcome page needs: a
// filled bar in the fill style, solid lines one or three pixels thick, and stroked text
// in the triplex font. It knows nothing of terminals; a GraphicsDevice shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korval::graphics {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of a colour display adapter, by palette index.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kBlue = 1;
inline constexpr std::uint8_t kWhite = 15;
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

enum class LineThickness { kNormal = 1, kThick = 3 };

class Canvas {
 public:
  // A black picture of `widthPx` x `heightPx`; drawing colour white, thin lines, solid
  // white fill, text size 1.
  Canvas(int widthPx, int heightPx);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The largest coordinates: the origin is the top left pixel, y grows downwards.
  int MaxX() const { return width_ - 1; }
  int MaxY() const { return height_ - 1; }

  // The palette index at (x, y).
  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Row after row from the top, one palette index per pixel.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  void SetColor(std::uint8_t colour) { colour_ = colour; }
  void SetLineStyle(LineThickness thickness) { thickness_ = thickness; }
  // Only solid fills are drawn; the colour is the fill's own.
  void SetSolidFill(std::uint8_t colour) { fillColour_ = colour; }
  // Triplex text, horizontal; size 1 is a character cell of 8 x 8 pixels.
  void SetTextSize(int size) { textSize_ = size; }

  // Fills the rectangle between two opposite corners, both included, in the fill colour.
  void Bar(int x1, int y1, int x2, int y2);
  // A solid line in the drawing colour; a thick one is three pixels across.
  void Line(int x1, int y1, int x2, int y2);
  // Text in the drawing colour with the top left of its capitals at (x, y).
  void OutTextXY(int x, int y, std::string_view text);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  void Plot(int x, int y, std::uint8_t colour);
  void PenLine(int x1, int y1, int x2, int y2, int penPx);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint8_t colour_ = kWhite;
  std::uint8_t fillColour_ = kWhite;
  LineThickness thickness_ = LineThickness::kNormal;
  int textSize_ = 1;
};

}  // namespace korval::graphics
