#!/usr/bin/python3
"""Build-time tool: a font made wider by a factor, every glyph and its advance.

The page's terminal keeps 80 x 25 cells; on a landscape phone the screen is more than twice
as wide as it is high, and cells of the font as drawn would leave a third of the width
unused, or be too small to read. A font a fifth wider fills the width at a readable size,
with the frames' lines still meeting from cell to cell (spacing between the letters would
break them). Composite glyphs are drawn out first, so that no part is widened twice.

Usage: widen_font.py INPUT OUTPUT FACTOR   (WOFF2 in and out, through fontTools)
"""
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont


def widen(font, factor):
    glyph_set = font.getGlyphSet()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    widened = {}
    for name in font.getGlyphOrder():
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(TransformPen(pen, (factor, 0, 0, 1, 0, 0)))
        widened[name] = pen.glyph()
    for name, glyph in widened.items():
        glyf[name] = glyph
        advance, _ = hmtx[name]
        glyph.recalcBounds(glyf)
        hmtx[name] = (round(advance * factor), getattr(glyph, "xMin", 0))
    font["OS/2"].xAvgCharWidth = round(font["OS/2"].xAvgCharWidth * factor)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: widen_font.py INPUT OUTPUT FACTOR\n")
        return 2
    # The source's time stamp kept: the same sources give the same bytes, and so the same
    # cache name for the site.
    font = TTFont(argv[1], recalcTimestamp=False)
    widen(font, float(argv[3]))
    font.flavor = "woff2"
    font.save(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
