// The one small interface between the program and a text device: a real terminal, or a
// scripted one in tests. Everything above the console layer goes through Console, which
// goes through this.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "console/screen.h"

namespace korval::console {

// Keys as the program sees them: printable ASCII characters, Enter and Backspace.
using Key = int;
inline constexpr Key kEnter = '\r';
inline constexpr Key kBackspace = '\b';

// The keyboard is gone (end of input, or the terminal was lost).
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("keyboard input ended") {}
};

// A signal asked the program to end (Ctrl-C, SIGTERM, SIGHUP).
class Interrupted : public std::runtime_error {
 public:
  explicit Interrupted(int signal) : std::runtime_error("interrupted"), signal_(signal) {}
  int Signal() const { return signal_; }

 private:
  int signal_;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Brings the device up to date with `screen`, cursor included.
  virtual void Show(const Screen& screen) = 0;
  // The next key if one arrives within `timeoutMs` milliseconds (negative: wait as long
  // as it takes). Throws InputEnded or Interrupted.
  virtual std::optional<Key> NextKey(int timeoutMs) = 0;
  // Pauses for `ms` milliseconds. Throws Interrupted.
  virtual void Sleep(int ms) = 0;
};

}  // namespace korval::console
