/*
 * Decides what a console code looks like on screen, preferring the real character and falling back
 * only when the locale cannot write it. The fallback draws on two sources indexed by the same
 * code: a switch that gives a line-drawing shape to some codes, and a string that holds an ASCII
 * character for each of them. Nothing here keeps state, so a result depends only on the code and
 * on the caller's locale test.
 */
#include "terminals/curses/glyph_fallback.h"

#include "console/cp437.h"

namespace korval::terminals {
namespace {

using L = LineGlyph;

// The line-drawing character that stands for each console code, where one does.
LineGlyph LineGlyphOf(unsigned char code) {
  // Several codes may share a shape, so detail is lost: the half blocks 220 to 223 fill the whole
  // cell like 219, and 185, a double-line tee, becomes the same tee as 180.
  switch (code) {
    case 4:
      return L::kDiamond;
    case 7:
    case 249:
    case 250:
      return L::kBullet;
    case 16:
    case 26:
      return L::kArrowRight;
    case 17:
    case 27:
      return L::kArrowLeft;
    case 24:
    case 30:
      return L::kArrowUp;
    case 25:
    case 31:
      return L::kArrowDown;
    case 156:
      return L::kSterling;
    case 176:
      return L::kBoard;
    case 177:
    case 178:
      return L::kCheckerBoard;
    case 179:
    case 186:
      return L::kVertical;
    case 180:
    case 181:
    case 182:
    case 185:
      return L::kTeeRight;
    case 183:
    case 184:
    case 187:
    case 191:
      return L::kUpperRight;
    case 188:
    case 189:
    case 190:
    case 217:
      return L::kLowerRight;
    case 192:
    case 200:
    case 211:
    case 212:
      return L::kLowerLeft;
    case 193:
    case 202:
    case 207:
    case 208:
      return L::kTeeUp;
    case 194:
    case 203:
    case 209:
    case 210:
      return L::kTeeDown;
    case 195:
    case 198:
    case 199:
    case 204:
      return L::kTeeLeft;
    case 196:
    case 205:
      return L::kHorizontal;
    case 197:
    case 206:
    case 215:
    case 216:
      return L::kCross;
    case 201:
    case 213:
    case 214:
    case 218:
      return L::kUpperLeft;
    case 219:
    case 220:
    case 221:
    case 222:
    case 223:
    case 254:
      return L::kBlock;
    case 227:
      return L::kPi;
    case 241:
      return L::kPlusMinus;
    case 242:
      return L::kGreaterEqual;
    case 243:
      return L::kLessEqual;
    case 248:
      return L::kDegree;
    default:
      return L::kNone;
  }
}

// A plain ASCII character that reads as each console code: the letter without its accent,
// the Latin letter for a Greek one, a sign that looks alike; blanks stay blanks.
constexpr char kStandIns[] =
    " oov+++o#ooo+dd*><|!PS-|^v><L-^v"   // 0-31
    " !\"#$%&'()*+,-./0123456789:;<=>?"  // 32-63
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"  // 64-95
    "`abcdefghijklmnopqrstuvwxyz{|}~^"   // 96-127
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128-159
    "aiounNao?--//!<>###|++++++|+++++"   // 160-191
    "++++-++++++++-+++++++++++++#####"   // 192-223
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";  // 224-255
// The rows join into one string indexed by code, so a character too many or too few would shift
// all later codes. The 257th byte is the closing NUL. Code 130, an accented e, is the third
// character of the row starting at 128: 'e'.
static_assert(sizeof kStandIns == 257, "one stand-in for each console code");

}  // namespace

Glyph GlyphFor(unsigned char code, bool (*localeShows)(char32_t)) {
  Glyph glyph;
  const char32_t unicode = console::Cp437ToUnicode(code);
  // On this path `line` and `ascii` keep their defaults, so a caller has to look at `unicode`
  // first.
  if (localeShows(unicode)) {
    glyph.unicode = unicode;
    return glyph;
  }
  // Both fallbacks are filled in while `unicode` stays 0: code 196 yields kHorizontal as well as
  // '-', and the caller picks.
  glyph.line = LineGlyphOf(code);
  glyph.ascii = kStandIns[code];
  return glyph;
}

}  // namespace korval::terminals
