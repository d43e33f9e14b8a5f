// What every screen of the program talks to: the screen model with its active window,
// the keyboard with its type-ahead, and the number prompts.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "console/number_input.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace korval::console {

// Whether a number read discards the rest of the typed line, or keeps it so that further
// numbers on that line answer the following prompts.
enum class Rest { kDiscard, kKeep };

class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Screen operations inside the active window.
  void SetWindow(Rect window) { screen_.SetWindow(window); }
  void FullScreen() { screen_.SetWindow(Screen::kFullScreen); }
  void Clear() { screen_.ClearWindow(); }
  void ClearToEndOfLine() { screen_.ClearToEndOfLine(); }
  void GotoXY(int x, int y) { screen_.GotoXY(x, y); }
  void Write(std::string_view text) { screen_.Write(text); }
  void LineEnd() { screen_.LineEnd(); }
  void WriteLine(std::string_view text = {}) {
    screen_.Write(text);
    screen_.LineEnd();
  }

  // Keyboard.
  // Waits for a key and leaves it in the type-ahead.
  void WaitForKey();
  // One key, without echo.
  Key ReadKey();
  // One line, with echo and editing; Enter echoes a line end. Type-ahead counts.
  std::string ReadLine();
  // The program's wait: until a key is pressed, then one line, which is ignored.
  void Wait();
  // Pauses with the screen shown; keys typed meanwhile stay in the type-ahead.
  void Pause(int ms);

  // Number prompts. Text that is not a number is erased and the same prompt waits again
  // at the same place; an empty line answers nothing.
  int ReadInteger(Rest rest = Rest::kDiscard);
  double ReadReal(Rest rest = Rest::kDiscard);

 private:
  template <typename T, typename Parse>
  T ReadNumber(Rest rest, Parse parse);
  Key NextKey();

  Terminal& terminal_;
  Screen screen_;
  std::deque<Key> typeAhead_;
  TokenCursor pending_;  // what is left of the last typed line after a kKeep read
};

}  // namespace korval::console
