#include "console/console.h"

#include <optional>

namespace korval::console {
namespace {

// The longest line the keyboard takes, as the line buffer of the console always had.
constexpr size_t kMaxLineLength = 127;

bool IsPrintable(Key key) { return key >= 32 && key < 127; }

}  // namespace

Key Console::NextKey() {
  if (!typeAhead_.empty()) {
    const Key key = typeAhead_.front();
    typeAhead_.pop_front();
    return key;
  }
  terminal_.Show(screen_);
  for (;;) {
    if (auto key = terminal_.NextKey(-1)) return *key;
  }
}

void Console::WaitForKey() {
  if (!typeAhead_.empty()) return;
  typeAhead_.push_back(NextKey());
}

Key Console::ReadKey() { return NextKey(); }

std::string Console::ReadLine() {
  std::string line;
  for (;;) {
    const Key key = NextKey();
    if (key == kEnter) {
      screen_.LineEnd();
      return line;
    }
    if (key == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        screen_.EraseBack();
      }
    } else if (IsPrintable(key) && line.size() < kMaxLineLength) {
      line += static_cast<char>(key);
      screen_.Write(std::string_view(&line.back(), 1));
    }
  }
}

void Console::Wait() {
  WaitForKey();
  pending_ = TokenCursor();
  ReadLine();
}

void Console::Pause(int ms) {
  terminal_.Show(screen_);
  terminal_.Sleep(ms);
}

template <typename T, typename Parse>
T Console::ReadNumber(Rest rest, Parse parse) {
  // The screen as the prompt left it. An entry that is not a number, or an empty line,
  // is rolled back to this, so the prompt waits again at the same place.
  const Screen atPrompt = screen_;
  for (;;) {
    std::optional<std::string> token = pending_.Next();
    if (!token) {
      pending_ = TokenCursor(ReadLine());
      token = pending_.Next();
    }
    if (token) {
      if (auto value = parse(*token)) {
        if (rest == Rest::kDiscard) pending_ = TokenCursor();
        return static_cast<T>(*value);
      }
    }
    pending_ = TokenCursor();
    screen_ = atPrompt;
  }
}

int Console::ReadInteger(Rest rest) {
  return ReadNumber<int>(rest, [](const std::string& t) { return ParseInteger(t); });
}

double Console::ReadReal(Rest rest) {
  return ReadNumber<double>(rest, [](const std::string& t) { return ParseReal(t); });
}

}  // namespace korval::console
