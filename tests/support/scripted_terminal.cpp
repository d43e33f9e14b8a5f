#include "support/scripted_terminal.h"

namespace korval::testing {

void ScriptedTerminal::Type(std::string_view keys) {
  for (char c : keys) keys_.push_back(c == '\n' ? console::kEnter : static_cast<unsigned char>(c));
}

std::optional<Key> ScriptedTerminal::NextKey(int timeoutMs) {
  if (keys_.empty()) {
    // A poll that finds nothing is an answer; a wait for a key that will never come is
    // the end of the keyboard.
    if (timeoutMs >= 0) return std::nullopt;
    throw console::InputEnded();
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace korval::testing
