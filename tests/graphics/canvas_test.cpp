// The canvas draws what the welcome page asks of it: bars with both corners included,
// lines one or three pixels across, and triplex text whose capitals start at the given
// point and grow with the size.
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace korval::graphics {
namespace {

// The smallest rectangle holding every pixel of `colour`; empty (right < left) if none.
struct Box {
  // The starting edges are inside out: 1 << 20 lies beyond the canvases used here and -1 before
  // them, so the first matching pixel replaces all four values, and a box that met no pixel stays
  // empty.
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
};
Box InkBox(const Canvas& canvas, std::uint8_t colour) {
  Box box;
  // MaxX and MaxY are themselves valid coordinates, hence <= in both loops.
  for (int y = 0; y <= canvas.MaxY(); ++y) {
    for (int x = 0; x <= canvas.MaxX(); ++x) {
      if (canvas.At(x, y) != colour) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

TEST(Canvas, BarFillsBetweenEitherPairOfCornersBothIncluded) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
  } cases[] = {
      {"bottom left to top right", 3, 8, 6, 2},
      {"top left to bottom right", 3, 2, 6, 8},
      {"one pixel", 4, 4, 4, 4},
  };
  for (const Case& c : cases) {
    Canvas canvas(10, 10);
    canvas.SetSolidFill(kWhite);
    canvas.SetColor(kBlue);  // the drawing colour plays no part in a bar
    canvas.Bar(c.x1, c.y1, c.x2, c.y2);
    const Box box = InkBox(canvas, kWhite);
    EXPECT_EQ(box.left, std::min(c.x1, c.x2)) << "case " << c.name;
    EXPECT_EQ(box.right, std::max(c.x1, c.x2)) << "case " << c.name;
    EXPECT_EQ(box.top, std::min(c.y1, c.y2)) << "case " << c.name;
    EXPECT_EQ(box.bottom, std::max(c.y1, c.y2)) << "case " << c.name;
    // The edge checks above would also pass for a hollow frame, so the white pixels are counted
    // too. Corners (3, 8) and (6, 2) span columns 3 to 6 and rows 2 to 8, which makes 4 * 7 = 28;
    // the + 1 is there because both ends belong to the bar.
    const int area = (box.right - box.left + 1) * (box.bottom - box.top + 1);
    int white = 0;
    for (std::uint8_t pixel : canvas.Pixels()) white += pixel == kWhite;
    EXPECT_EQ(white, area) << "case " << c.name << ": the bar has holes";
  }
}

// A thick line gains one pixel on either side of its run and none at its ends: y = 10 becomes rows
// 9 to 11 while x still goes from 2 to 17. At x = 0 the column -1 falls off the canvas, which
// leaves columns 0 and 1.
TEST(Canvas, LinesAreOneOrThreePixelsAcrossTheirRun) {
  struct Case {
    const char* name;
    LineThickness thickness;
    int x1, y1, x2, y2;
    Box expected;
  } cases[] = {
      {"thin across", LineThickness::kNormal, 2, 10, 17, 10, {2, 10, 17, 10}},
      {"thick across", LineThickness::kThick, 2, 10, 17, 10, {2, 9, 17, 11}},
      {"thick down", LineThickness::kThick, 10, 17, 10, 2, {9, 2, 11, 17}},
      {"thick at the edge is cut off", LineThickness::kThick, 0, 5, 0, 15, {0, 5, 1, 15}},
  };
  for (const Case& c : cases) {
    Canvas canvas(20, 20);
    canvas.SetColor(kBlue);
    canvas.SetLineStyle(c.thickness);
    canvas.Line(c.x1, c.y1, c.x2, c.y2);
    const Box box = InkBox(canvas, kBlue);
    EXPECT_EQ(box.left, c.expected.left) << "case " << c.name;
    EXPECT_EQ(box.top, c.expected.top) << "case " << c.name;
    EXPECT_EQ(box.right, c.expected.right) << "case " << c.name;
    EXPECT_EQ(box.bottom, c.expected.bottom) << "case " << c.name;
  }
}

// Thickness is measured down the column, not square to the line. This line climbs 20 rows over 30
// columns, so its extra pixels belong above and below it; laid to the left and right instead, they
// would leave fewer than three in the end columns.
TEST(Canvas, ADiagonalThickLineIsThreePixelsInEveryColumn) {
  Canvas canvas(40, 40);
  canvas.SetColor(kBlue);
  canvas.SetLineStyle(LineThickness::kThick);
  canvas.Line(5, 30, 35, 10);  // mostly sideways
  for (int x = 5; x <= 35; ++x) {
    int blue = 0;
    for (int y = 0; y < 40; ++y) blue += canvas.At(x, y) == kBlue;
    EXPECT_EQ(blue, 3) << "column " << x;
  }
}

TEST(Canvas, TextCapitalsStartAtThePointAndScaleWithTheSize) {
  // Capitals stand 21 font units high; size 4 draws one unit as one pixel.
  struct Case {
    const char* name;
    int size;
    // The bounds bracket 21 units times size / 4: 15.75 pixels at size 3, 21 at size 4 and 52.5 at
    // size 10. The slack takes up rounding and the counting of both end rows.
    int minHeightPx, maxHeightPx;
  } cases[] = {
      {"size 3", 3, 15, 17},
      {"size 4", 4, 21, 22},
      {"size 10", 10, 52, 56},
  };
  for (const Case& c : cases) {
    Canvas canvas(400, 200);
    canvas.SetColor(kBlue);
    canvas.SetTextSize(c.size);
    canvas.OutTextXY(20, 30, "HI");
    const Box box = InkBox(canvas, kBlue);
    EXPECT_EQ(box.top, 30) << "case " << c.name;
    EXPECT_GE(box.left, 20) << "case " << c.name;
    // The gap before the H grows with the glyph, so the tolerance is the size itself: x may reach
    // 23 at size 3 and 30 at size 10.
    EXPECT_LE(box.left, 20 + c.size) << "case " << c.name << ": the H starts near the point";
    const int height = box.bottom - box.top + 1;
    EXPECT_GE(height, c.minHeightPx) << "case " << c.name;
    EXPECT_LE(height, c.maxHeightPx) << "case " << c.name;
  }
}

TEST(Canvas, TextRunsOnWithEachGlyphsWidthAndInTheDrawingColour) {
  Canvas one(300, 60);
  one.SetColor(kBlue);
  one.SetTextSize(4);
  one.OutTextXY(10, 10, "I");
  Canvas two(300, 60);
  two.SetColor(kBlue);
  two.SetTextSize(4);
  two.OutTextXY(10, 10, "II");
  const Box first = InkBox(one, kBlue);
  const Box both = InkBox(two, kBlue);
  // Two glyphs drawn on top of each other would give equal right edges, so a clear advance is
  // demanded.
  EXPECT_GT(both.right, first.right + 5) << "the second I stands to the right of the first";
  EXPECT_EQ(both.left, first.left);
  for (std::uint8_t pixel : two.Pixels()) {
    // The assertion ends the test at the first stray pixel, and int() prints its colour as a
    // number where a std::uint8_t would come out as a character.
    ASSERT_TRUE(pixel == kBlue || pixel == kBlack) << "text drawn in colour " << int(pixel);
  }
}

TEST(Canvas, ACharacterOutsideTheFontIsDrawnAsAQuestionMark) {
  Canvas unknown(100, 60);
  unknown.SetColor(kBlue);
  unknown.SetTextSize(4);
  // Where char is signed this byte is negative, so a lookup by plain char would index before the
  // table.
  unknown.OutTextXY(10, 10, "\xE9");
  Canvas question(100, 60);
  question.SetColor(kBlue);
  question.SetTextSize(4);
  question.OutTextXY(10, 10, "?");
  EXPECT_EQ(unknown.Pixels(), question.Pixels());
  // Two blank canvases would also compare equal; an empty box has right = -1 and fails here.
  EXPECT_GE(InkBox(question, kBlue).right, 10);
}

}  // namespace
}  // namespace korval::graphics
