// Build-time tool: the program's icon, drawn as the welcome picture is: the white panel in its
// blue frame and the program's name in the triplex font, on a square. Written as a binary PPM
// (P6), which the browser build turns into the PNG of its web app manifest (for a phone's home
// screen and the browser's tab) and the Windows build into korval.exe's icon, in the sizes
// Explorer shows.
// Usage: draw_icon OUTPUT.ppm
#include <fstream>
#include <iostream>

#include "graphics/canvas.h"

namespace {

using korval::graphics::Canvas;

constexpr int kSizePx = 512;

void DrawIcon(Canvas& canvas) {
  canvas.SetSolidFill(korval::graphics::kWhite);
  canvas.Bar(16, 16, kSizePx - 17, kSizePx - 17);
  canvas.SetColor(korval::graphics::kBlue);
  canvas.SetLineStyle(korval::graphics::LineThickness::kThick);
  const int low = 40;
  const int high = kSizePx - 41;
  canvas.Line(low, low, high, low);
  canvas.Line(high, low, high, high);
  canvas.Line(high, high, low, high);
  canvas.Line(low, high, low, low);
  // At size 12 "KORVAL" is some 370 pixels wide and 70 high: the middle of the frame, with
  // the greeting above it as on the welcome page (no version: an icon stays on a phone).
  canvas.SetTextSize(5);
  canvas.OutTextXY(66, 170, "Welcome to:");
  canvas.SetTextSize(12);
  canvas.OutTextXY(66, 232, "KORVAL");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draw_icon OUTPUT.ppm\n";
    return 2;
  }
  Canvas canvas(kSizePx, kSizePx);
  DrawIcon(canvas);
  std::ofstream out(argv[1], std::ios::binary);
  out << "P6\n" << canvas.Width() << ' ' << canvas.Height() << "\n255\n";
  for (const std::uint8_t index : canvas.Pixels()) {
    const korval::graphics::Rgb colour = korval::graphics::kPalette[index & 0x0F];
    out.put(static_cast<char>(colour.red));
    out.put(static_cast<char>(colour.green));
    out.put(static_cast<char>(colour.blue));
  }
  return out ? 0 : 1;
}
