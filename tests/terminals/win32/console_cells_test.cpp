/*
 * Checks how console key events become the program's keys, and how a Screen becomes the stretches
 * of cells to write, without opening a console. Key events go through AppendKeys into a queue that
 * is compared with the expected keys. Screens go through ChangedRuns, which sets a screen against
 * the previous one or, given null, reports all rows whole. ConsoleImage carries the state from one
 * refresh to the next: Bring returns the runs that changed since the last call, or a notice if the
 * window is too small, and Forget makes the next Bring send everything.
 */
#include "terminals/win32/console_cells.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace korval::terminals::win32 {
namespace {

// The keys, the screen and the console codes the program writes by number.
using namespace korval::console;

// Windows virtual-key codes, written as numbers. Letters and digits need no constant, since their
// code is the ASCII capital or the digit itself, as in 'A' and '3'.
constexpr unsigned kReturnKey = 0x0D;
constexpr unsigned kBackKey = 0x08;
constexpr unsigned kTabKey = 0x09;
constexpr unsigned kEscapeKey = 0x1B;
constexpr unsigned kLeftKey = 0x25;
constexpr unsigned kF1Key = 0x70;
// The modifier flags of a key event: SHIFT_PRESSED, LEFT_CTRL_PRESSED and so on.
constexpr unsigned kShiftHeld = 0x10;
// The flags are separate bits, so a case can join them: AltGr arrives as left Ctrl with right Alt,
// 0x08 | 0x01 = 0x09.
constexpr unsigned kLeftCtrl = 0x08;
constexpr unsigned kRightCtrl = 0x04;
constexpr unsigned kLeftAlt = 0x02;
constexpr unsigned kRightAlt = 0x01;

struct KeyCase {
  const char* what;
  // In the cases below the values are: pressed or released, repeat count, virtual-key code,
  // character and, where one is held, the modifiers.
  KeyEvent event;
  std::vector<Key> typed;
};

// The keys as the Windows console reports them (Wine's console included), and what the
// ncurses writer makes of the same keys typed in a terminal.
const KeyCase kKeyCases[] = {
    {"a letter", {true, 1, 'A', u'a'}, {'a'}},
    {"a shifted letter", {true, 1, 'A', u'A'}, {'A'}},
    {"a blank", {true, 1, ' ', u' '}, {' '}},
    {"the last printable character", {true, 1, 0xC0, u'~'}, {'~'}},
    {"Enter", {true, 1, kReturnKey, u'\r'}, {kEnter}},
    {"Ctrl-J, a line feed", {true, 1, 'J', u'\n'}, {kEnter}},
    {"Backspace", {true, 1, kBackKey, 8}, {kBackspace}},
    {"Ctrl-Backspace, a delete", {true, 1, kBackKey, 127}, {kBackspace}},
    {"Tab", {true, 1, kTabKey, u'\t'}, {}},
    {"Shift+Tab, which brings a tab too", {true, 1, kTabKey, u'\t', kShiftHeld}, {}},
    {"Ctrl and a letter, a control code", {true, 1, 'E', 5, kLeftCtrl}, {}},
    {"Ctrl+Space, which brings a blank", {true, 1, ' ', u' ', kLeftCtrl}, {}},
    {"Ctrl and a digit, if it brings the digit", {true, 1, '3', u'3', kRightCtrl}, {}},
    {"Ctrl+Enter, a line feed", {true, 1, kReturnKey, u'\n', kLeftCtrl}, {kEnter}},
    {"Ctrl+H, a backspace as in a terminal", {true, 1, 'H', 8, kLeftCtrl}, {kBackspace}},
    {"AltGr (Ctrl and Alt) and a key", {true, 1, 'Q', u'@', kLeftCtrl | kRightAlt}, {'@'}},
    {"Alt and a digit", {true, 1, '3', u'3', kLeftAlt}, {'3'}},
    {"Shift and a digit", {true, 1, '3', u'#', kShiftHeld}, {'#'}},
    {"a released key", {false, 1, 'A', u'a'}, {}},
    {"a second release of Tab, as Wine sends it", {false, 1, kTabKey, u'\t'}, {}},
    {"a held key repeating", {true, 3, 'X', u'x'}, {'x', 'x', 'x'}},
    {"a pressed key with no repeat count", {true, 0, 'X', u'x'}, {'x'}},
    {"Alt released after number-pad digits", {false, 1, kAltKeyCode, u'A'}, {'A'}},
    {"Alt released with nothing composed", {false, 1, kAltKeyCode, 0}, {}},
    {"Escape", {true, 1, kEscapeKey, 27}, {}},
    {"an arrow key", {true, 1, kLeftKey, 0}, {}},
    {"a function key", {true, 1, kF1Key, 0}, {}},
    {"a letter outside ASCII", {true, 1, 0xDE, u'\u00e9'}, {}},
    {"another control character", {true, 1, 'B', 2}, {}},
};

// The character decides more than the key does: Ctrl+Enter brings a line feed and types Enter.
// Ctrl with a printable character types nothing, unless Alt is held too, because AltGr is how some
// keyboards reach characters such as '@'. A release types nothing except for Alt, which delivers a
// character composed on the number pad.
TEST(Win32ConsoleKeys, TypeWhatTheNcursesWriterTypesForTheSameKeys) {
  for (const KeyCase& c : kKeyCases) {
    std::deque<Key> keys;
    AppendKeys(c.event, keys);
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), c.typed) << c.what;
  }
}

TEST(Win32ConsoleKeys, KeysReadAheadStayInOrderBehindThoseWaiting) {
  // The '1' is already waiting, so the new keys must go behind it. The release of '2' comes
  // between the two presses and must not type a second '2'.
  std::deque<Key> keys{'1'};
  for (const KeyEvent& event : {KeyEvent{true, 1, '2', u'2'}, KeyEvent{false, 1, '2', u'2'},
                                KeyEvent{true, 1, kReturnKey, u'\r'}}) {
    AppendKeys(event, keys);
  }
  EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()), (std::vector<Key>{'1', '2', kEnter}));
}

TEST(Win32ConsoleCells, EveryConsoleCodeShowsTheNcursesWritersCharacterInOneCell) {
  for (int code = 0; code < 256; ++code) {
    // The code goes through unsigned char because a plain char may be signed, and codes from 128
    // up would then be negative.
    const char32_t unicode = Cp437ToUnicode(static_cast<unsigned char>(code));
    const char16_t glyph = GlyphOf(static_cast<char>(code));
    // Widening the glyph before comparing shows that nothing was cut off: a character above 0xFFFF
    // would not survive in one char16_t.
    EXPECT_EQ(static_cast<char32_t>(glyph), unicode) << "code " << code;
    EXPECT_FALSE(glyph >= 0xD800 && glyph <= 0xDFFF) << "code " << code << " is half a pair";
  }
  // The codes that the program writes by number: frames, the degree sign, the triangle.
  const std::u16string drawn = {GlyphOf(kFrameTopLeft),    GlyphOf(kFrameHorizontal),
                                GlyphOf(kFrameTopRight),   GlyphOf(kFrameVertical),
                                GlyphOf(kFrameBottomLeft), GlyphOf(kFrameBottomRight),
                                GlyphOf(kDegreeSign),      GlyphOf(kTriangleRight)};
  EXPECT_EQ(drawn, u"╔═╗║╚╝°►");
}

// Takes the screen by value and returns the changed copy, so the caller's screen stays as it was
// and calls can be nested to change several cells.
Screen WithCell(Screen screen, int col, int row, char c) {
  screen.GotoXY(col, row);
  screen.Write(std::string(1, c));
  return screen;
}

// A run is a row with its first and last changed column, counted from 1 and both included. Changes
// at columns 3 and 70 of row 7 give the single run {7, 3, 70}, 68 cells with the unchanged ones
// between them.
TEST(Win32ConsoleCells, OnlyTheChangedStretchOfEachRowIsWritten) {
  const Screen blank;
  struct Case {
    const char* what;
    Screen next;
    std::vector<CellRun> runs;
  };
  Screen twoInARow = WithCell(WithCell(blank, 3, 7, 'a'), 70, 7, 'b');
  // The screen scrolls when its last cell is written, so the edges are reached apart.
  Screen edges = WithCell(WithCell(WithCell(blank, 1, 1, 'a'), 80, 24, 'b'), 1, 25, 'c');
  const Case cases[] = {
      {"nothing changed", blank, {}},
      {"one cell", WithCell(blank, 40, 10, 'x'), {{10, 40, 40}}},
      {"two cells of a row, and the cells between", twoInARow, {{7, 3, 70}}},
      {"the first cell, the last column, the last row",
       edges,
       {{1, 1, 1}, {24, 80, 80}, {25, 1, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangedRuns(&blank, c.next), c.runs) << c.what;
}

TEST(Win32ConsoleCells, AScreenWhoseCellsAreUnknownIsWrittenWhole) {
  const std::vector<CellRun> runs = ChangedRuns(nullptr, Screen());
  // ASSERT rather than EXPECT, because the loop below indexes the runs by row and must not go past
  // their end.
  ASSERT_EQ(runs.size(), static_cast<size_t>(Screen::kRows));
  for (int row = 1; row <= Screen::kRows; ++row) {
    EXPECT_EQ(runs[row - 1], (CellRun{row, 1, Screen::kColumns}));
  }
}

// The order of the calls matters, since the image remembers what it last sent: first all 25 rows,
// then nothing, then the one changed cell. After Forget the unchanged screen is sent whole again.
TEST(Win32ConsoleImage, RefreshesSendWhatChangedSinceTheLastOne) {
  ConsoleImage image;
  Screen screen;
  EXPECT_EQ(image.Bring(screen, 80, 25).runs.size(), static_cast<size_t>(Screen::kRows));
  EXPECT_TRUE(image.Bring(screen, 80, 25).runs.empty());
  screen = WithCell(screen, 5, 2, 'q');
  EXPECT_EQ(image.Bring(screen, 80, 25).runs, (std::vector<CellRun>{{2, 5, 5}}));
  // A window larger than the screen shows it as it is.
  EXPECT_TRUE(image.Bring(screen, 132, 50).runs.empty());
  image.Forget();
  EXPECT_EQ(image.Bring(screen, 80, 25).runs.size(), static_cast<size_t>(Screen::kRows));
}

TEST(Win32ConsoleImage, ATooSmallWindowShowsTheNoticeAndTheWholeScreenAfterwards) {
  struct Case {
    int columns;
    int rows;
    std::u16string notice;
  };
  // One dimension below 80 x 25 is enough to bring the notice. It is cut to the window's width, so
  // 20 columns leave "Please make this win", and a window of no columns gets an empty notice but
  // still counts as too small.
  const Case cases[] = {
      {79, 25, u"Please make this window at least 80 x 25 characters."},
      {80, 24, u"Please make this window at least 80 x 25 characters."},
      {20, 10, u"Please make this win"},
      {0, 0, u""},
  };
  for (const Case& c : cases) {
    ConsoleImage image;
    const Screen screen = WithCell(Screen(), 1, 1, 'k');
    // This first refresh makes the image know the screen. Without it, the full refresh at the end
    // would prove nothing, as a new image sends all rows anyway.
    image.Bring(screen, 80, 25);
    const Refresh small = image.Bring(screen, c.columns, c.rows);
    EXPECT_TRUE(small.tooSmall) << c.columns << " x " << c.rows;
    EXPECT_EQ(small.notice, c.notice) << c.columns << " x " << c.rows;
    EXPECT_TRUE(small.runs.empty());
    // The notice overwrote the screen: the same screen is written whole once it fits.
    const Refresh again = image.Bring(screen, 80, 25);
    EXPECT_FALSE(again.tooSmall);
    EXPECT_EQ(again.runs.size(), static_cast<size_t>(Screen::kRows));
  }
}

}  // namespace
}  // namespace korval::terminals::win32
