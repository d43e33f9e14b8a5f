// The native program's screens for the browser tests: KORVAL run on a scripted console in
// FOLDER (where it writes DEFAULT.DAT and MIXDAT.OUT, as in a working folder), with a picture
// display of 640 x 480 as the page offers. Each KEYS argument is typed in turn, "\n" for
// Enter; the first may be empty. Whenever the program waits for a key and the keys typed so
// far are used up, the screen it shows is the one a user saw after them: it is written out,
// and the next argument is typed. After the last one the keyboard ends.
//
// Output on stdout, as JSON: {"screens": [{"rows": [25 rows in UTF-8], "cursor": [column,
// row]}, ...], "exit": status or null}, one screen per KEYS argument (fewer if the program
// ended first).
// Usage: native_screens FOLDER KEYS...
#include <deque>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "shell/file_store.h"
#include "support/scripted_graphics.h"

namespace {

using korval::console::Key;
using korval::console::Screen;

class ChunkedTerminal : public korval::console::Terminal {
 public:
  explicit ChunkedTerminal(std::vector<std::string> chunks)
      : chunks_(chunks.begin(), chunks.end()) {
    TypeNextChunk();
  }

  void Show(const Screen& screen) override { last_ = screen; }
  std::optional<Key> NextKey(int timeoutMs) override {
    // A poll that finds nothing is an answer; a wait is where a user looks at the screen.
    while (keys_.empty()) {
      if (timeoutMs >= 0) return std::nullopt;
      seen_.push_back(last_);
      if (chunks_.empty()) throw korval::console::InputEnded();
      TypeNextChunk();
    }
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Sleep(int) override {}

  // After EXIT: the screen the program left, for the keys that led to it.
  void Ended() { seen_.push_back(last_); }
  const std::vector<Screen>& Seen() const { return seen_; }

 private:
  void TypeNextChunk() {
    for (const char c : chunks_.front()) {
      keys_.push_back(c == '\n' ? korval::console::kEnter : static_cast<unsigned char>(c));
    }
    chunks_.pop_front();
  }

  std::deque<std::string> chunks_;
  std::deque<Key> keys_;
  Screen last_;
  std::vector<Screen> seen_;
};

// A JSON string of the row's characters in UTF-8; the console shows no control codes, but a
// quotation mark or a backslash is escaped.
std::string JsonRow(const Screen& screen, int row) {
  std::string text = "\"";
  for (int column = 1; column <= Screen::kColumns; ++column) {
    const char32_t c =
        korval::console::Cp437ToUnicode(static_cast<unsigned char>(screen.At(column, row)));
    if (c == U'"' || c == U'\\') text += '\\';
    korval::console::AppendUtf8(c, text);
  }
  return text + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: native_screens FOLDER KEYS...\n";
    return 2;
  }
  ChunkedTerminal terminal(std::vector<std::string>(argv + 2, argv + argc));
  korval::console::Console con(terminal);
  korval::shell::DiskFileStore files(argv[1]);
  korval::testing::ScriptedGraphics pictures(640, 480);
  std::string exitStatus = "null";
  try {
    exitStatus = std::to_string(korval::app::ProgramStart(con, files, &pictures));
    terminal.Ended();
  } catch (const korval::console::InputEnded&) {
    // the keys are used up: every screen asked for has been seen
  }
  std::cout << "{\"screens\": [";
  const char* screenSeparator = "\n";
  for (const Screen& screen : terminal.Seen()) {
    std::cout << screenSeparator << "{\"rows\": [";
    for (int row = 1; row <= Screen::kRows; ++row) {
      std::cout << (row > 1 ? ",\n" : "\n") << JsonRow(screen, row);
    }
    std::cout << "], \"cursor\": [" << screen.CursorColumn() << ", " << screen.CursorRow() << "]}";
    screenSeparator = ",\n";
  }
  std::cout << "], \"exit\": " << exitStatus << "}\n";
  return std::cout ? 0 : 1;
}
