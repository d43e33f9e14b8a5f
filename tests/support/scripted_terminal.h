// A terminal for tests: keys come from a script, pauses take no time, and the screen is
// read from the Console's model. When the script runs out, the keyboard has ended.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace korval::testing {

using console::Key;
using console::Screen;

class ScriptedTerminal : public console::Terminal {
 public:
  ScriptedTerminal() = default;
  // Keys to type: every character is a key, '\n' is Enter.
  explicit ScriptedTerminal(std::string_view keys) { Type(keys); }

  void Type(std::string_view keys);
  // Types `text` and Enter.
  void TypeLine(std::string_view text) {
    Type(text);
    Type("\n");
  }
  bool ScriptDone() const { return keys_.empty(); }
  int SleptMs() const { return sleptMs_; }
  // Every screen the program showed, in order: what a user saw each time it waited.
  const std::vector<Screen>& Shown() const { return shown_; }

  // When set, each shown screen goes to `watch` instead of being kept (long runs).
  void Watch(std::function<void(const Screen&)> watch) { watch_ = std::move(watch); }

  void Show(const Screen& screen) override {
    if (watch_) {
      watch_(screen);
    } else {
      shown_.push_back(screen);
    }
  }
  std::optional<Key> NextKey(int timeoutMs) override;
  void Sleep(int ms) override { sleptMs_ += ms; }

 private:
  std::deque<Key> keys_;
  std::vector<Screen> shown_;
  std::function<void(const Screen&)> watch_;
  int sleptMs_ = 0;
};

}  // namespace korval::testing
