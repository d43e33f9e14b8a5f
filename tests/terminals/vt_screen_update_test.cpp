/*
 * Checks that the bytes from VtScreenUpdate turn a terminal showing one screen into a terminal
 * showing the next. VtModel plays the terminal: Apply hands the bytes to Sequence or Text, which
 * change the cells, the cursor and the pending wrap. ExpectShows then compares the model with the
 * program's Screen, cells and cursor both. A model first needs an update made from a null previous
 * screen and then the later updates in order, since an update builds on what is already shown. One
 * test pins the exact bytes for chosen changes, the other runs random steps on a single model.
 */
#include "terminals/vt/vt_screen_update.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "console/cp437.h"

namespace korval::terminals {
namespace {

using console::Cp437ToUnicode;
using console::kDegreeSign;
using console::kFrameHorizontal;
using console::kFrameTopLeft;
using console::kFrameTopRight;
using console::Screen;

// A VT terminal of 80 x 25 as xterm.js behaves for what the update may contain: erase
// display, cursor position, and UTF-8 text that advances the cursor and waits to wrap after
// the last column. Anything else, and any text that would wrap or scroll, is a failure:
// the program's screen never wraps on the terminal's terms.
class VtModel {
 public:
  VtModel() { cells_.fill(U' '); }

  void Apply(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = Sequence(bytes, i);
      } else {
        ASSERT_GE(c, 0x20) << "control byte " << int(c) << " at " << i;
        i = Text(bytes, i);
      }
    }
  }

  // Columns and rows count from 1, as in the escape sequences, while the array counts from 0:
  // column 80 of row 25 is element 1999.
  char32_t At(int column, int row) const { return cells_[(row - 1) * 80 + (column - 1)]; }
  int cursorColumn = 1;
  int cursorRow = 1;

 private:
  // Returns the index just after the sequence. In ESC [ 10;13 H the parameters are "10;13", the
  // row before the column. Checks here are EXPECT_ because gtest's ASSERT_ macros need a function
  // that returns void.
  size_t Sequence(const std::string& bytes, size_t i) {
    EXPECT_LT(i + 1, bytes.size());
    EXPECT_EQ(bytes[i + 1], '[');
    const size_t end = bytes.find_first_of("HJ", i + 2);
    EXPECT_NE(end, std::string::npos);
    const std::string parameters = bytes.substr(i + 2, end - i - 2);
    if (bytes[end] == 'J') {
      EXPECT_EQ(parameters, "2");
      // Erasing leaves the cursor where it was, so an update that erases has to set the position
      // itself before it writes text.
      cells_.fill(U' ');
    } else {
      const size_t semicolon = parameters.find(';');
      EXPECT_NE(semicolon, std::string::npos) << parameters;
      cursorRow = std::stoi(parameters.substr(0, semicolon));
      cursorColumn = std::stoi(parameters.substr(semicolon + 1));
      EXPECT_TRUE(cursorRow >= 1 && cursorRow <= 25 && cursorColumn >= 1 && cursorColumn <= 80)
          << parameters;
      // A cursor position ends the wait at the right edge, so text may follow again.
      pendingWrap_ = false;
    }
    return end + 1;
  }

  size_t Text(const std::string& bytes, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte tells the length, and each following byte adds six bits. For E2 95 94 the lead
    // leaves 2, then 2 * 64 + 0x15 = 0x95, then 0x95 * 64 + 0x14 = 0x2554, the top left corner of
    // a frame.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 7;
    for (size_t k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    EXPECT_FALSE(pendingWrap_) << "text past column 80 would wrap";
    cells_[(cursorRow - 1) * 80 + (cursorColumn - 1)] = c;
    // After column 80 the cursor stays there with the wrap pending, and one more character without
    // a new position is reported as a failure.
    if (cursorColumn == 80) {
      pendingWrap_ = true;
    } else {
      ++cursorColumn;
    }
    return i + length;
  }

  std::array<char32_t, 80 * 25> cells_;
  bool pendingWrap_ = false;
};

void ExpectShows(const VtModel& model, const Screen& screen) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(model.At(column, row),
                Cp437ToUnicode(static_cast<unsigned char>(screen.At(column, row))))
          << "column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(model.cursorColumn, screen.CursorColumn());
  EXPECT_EQ(model.cursorRow, screen.CursorRow());
}

struct UpdateCase {
  const char* name;
  std::function<void(Screen&)> before;  // null: nothing shown yet
  std::function<void(Screen&)> after;   // applied to a copy of `before`
  std::string bytes;
};

// The prompt is 12 characters long, so the cursor ends at column 13 of row 10, the 10;13 in the
// expected bytes.
void PromptAtRow10(Screen& s) {
  s.GotoXY(1, 10);
  s.Write("Depth (m) ? ");
}

TEST(VtScreenUpdate, SendsOnlyWhatChangedInTheFewestBytes) {
  const std::vector<UpdateCase> cases = {
      {"nothing changed", PromptAtRow10, [](Screen&) {}, ""},
      {"a typed digit where the cursor stands: the digit alone", PromptAtRow10,
       [](Screen& s) { s.Write("5"); }, "5"},
      {"a change away from the cursor: its position first, then the cursor back", PromptAtRow10,
       [](Screen& s) {
         s.GotoXY(1, 3);
         s.Write("N");
         s.GotoXY(13, 10);
       },
       "\x1b[3;1HN\x1b[10;13H"},
      {"Backspace: a blank, then the cursor back on it",
       [](Screen& s) {
         // The terminal's cursor is at column 14 after the "5". Writing the blank at 13 moves it
         // to 14 again, so the position is sent a second time.
         PromptAtRow10(s);
         s.Write("5");
       },
       [](Screen& s) { s.EraseBack(); }, "\x1b[10;13H \x1b[10;13H"},
      {"the cursor alone moved", PromptAtRow10, [](Screen& s) { s.GotoXY(7, 3); }, "\x1b[3;7H"},
      {"two changes a short gap apart: one run through the gap",
       [](Screen& s) {
         s.Write("abcdefgh");
         s.GotoXY(1, 2);
       },
       [](Screen& s) {
         // The four unchanged letters between X and Y cost four bytes, while the position ESC [
         // 1;6 H would cost six.
         s.GotoXY(1, 1);
         s.Write("X");
         s.GotoXY(6, 1);
         s.Write("Y");
         s.GotoXY(1, 2);
       },
       "\x1b[1;1HXbcdeY\x1b[2;1H"},
      {"two changes far apart: two cursor positions", [](Screen& s) { s.GotoXY(1, 2); },
       [](Screen& s) {
         // Here 38 cells lie between the two letters, and a new position takes seven bytes.
         s.GotoXY(1, 1);
         s.Write("X");
         s.GotoXY(40, 1);
         s.Write("Y");
         s.GotoXY(1, 2);
       },
       "\x1b[1;1HX\x1b[1;40HY\x1b[2;1H"},
      {"the console character set as UTF-8: the degree sign and a frame", nullptr,
       [](Screen& s) {
         s.Write(std::string{kFrameTopLeft, kFrameHorizontal, kFrameTopRight});
         s.GotoXY(1, 2);
         s.Write(std::string{'2', '0', kDegreeSign, 'C'});
       },
       "\x1b[2J\x1b[1;1H\u2554\u2550\u2557\x1b[2;1H20\u00b0C"},
      {"first showing of a blank screen: erase, cursor home", nullptr, [](Screen&) {},
       "\x1b[2J\x1b[1;1H"},
      {"the last column: the cursor is set again, the terminal waits to wrap there",
       [](Screen& s) { s.GotoXY(1, 25); },
       [](Screen& s) {
         s.GotoXY(80, 24);
         s.Write("Z");  // the program's cursor goes on to column 1 of the next row
       },
       "\x1b[24;80HZ\x1b[25;1H"},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen before;
    if (c.before) c.before(before);
    Screen after = before;
    c.after(after);
    const std::string bytes = VtScreenUpdate(c.before ? &before : nullptr, after);
    EXPECT_EQ(bytes, c.bytes);
    VtModel model;
    // The model is first brought to `before`, as a real terminal would be, so the update is also
    // judged by its effect and not just by its bytes.
    if (c.before) model.Apply(VtScreenUpdate(nullptr, before));
    model.Apply(bytes);
    ExpectShows(model, after);
  }
}

// Any sequence of what the program does to its screen, shown after each step, leaves the
// terminal showing exactly that screen, and a step that changes nothing sends nothing.
TEST(VtScreenUpdate, KeepsATerminalEqualToTheScreenThroughRandomWork) {
  // A fixed seed gives the same steps on each run, so a failing step number can be reproduced.
  std::mt19937 random(20240611);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Screen screen;
  VtModel model;
  model.Apply(VtScreenUpdate(nullptr, screen));
  for (int step = 0; step < 3000; ++step) {
    const Screen before = screen;
    // 6 and 7 both fall to `default`, so text is written about twice as often as any other step is
    // taken.
    switch (pick(8)) {
      case 0: {
        // The right edge is at most 60 + 19 = 79 and the bottom at most 20 + 4 = 24, so the window
        // stays on the screen. It can be as small as one cell.
        const int left = 1 + pick(60), top = 1 + pick(20);
        screen.SetWindow({left, top, left + pick(20), top + pick(5)});
        break;
      }
      case 1:
        screen.ClearWindow();
        break;
      case 2:
        screen.ClearToEndOfLine();
        break;
      case 3:
        screen.GotoXY(1 + pick(80), 1 + pick(25));
        break;
      case 4:
        screen.LineEnd();
        break;
      case 5:
        screen.EraseBack();
        break;
      default: {
        std::string text(static_cast<size_t>(pick(30)), ' ');
        for (char& c : text) c = static_cast<char>(pick(256));  // every code, 0 included
        screen.Write(text);
      }
    }
    const std::string bytes = VtScreenUpdate(&before, screen);
    // The same model is used for all the steps, so an error left by one update stays visible to
    // the later comparisons.
    model.Apply(bytes);
    ASSERT_NO_FATAL_FAILURE(ExpectShows(model, screen)) << "step " << step;
    ASSERT_TRUE(VtScreenUpdate(&screen, screen).empty());
    // The model's EXPECT_ checks do not stop the test. Without this return, one bad update could
    // be followed by thousands of further failures.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace korval::terminals
