#include "terminals/vt/vt_keys.h"

namespace korval::terminals {
namespace {

constexpr char kEscape = '\x1b';

// The length of the escape sequence at the start of `input` (which starts with ESC); the
// key it stands for, if any, goes to `keys`.
size_t EscapeSequence(std::string_view input, std::vector<console::Key>& keys) {
  if (input.size() < 2) return 1;
  if (input[1] == '[') {
    // CSI: parameter and intermediate bytes up to a final byte 0x40-0x7E.
    size_t i = 2;
    while (i < input.size()) {
      const unsigned char c = static_cast<unsigned char>(input[i]);
      ++i;
      if (c >= 0x40 && c <= 0x7E) return i;
      if (c < 0x20 || c > 0x3F) return i - 1;  // not a sequence after all: stop before it
    }
    return i;
  }
  if (input[1] == 'O') {
    // SS3: F1-F4, cursor keys in application mode, the keypad.
    if (input.size() < 3) return 2;
    if (const auto key = KeyOfKeypadFinal(input[2])) keys.push_back(*key);
    return 3;
  }
  return 1;  // a lone ESC types nothing; the character after it is read as itself
}

// The length of the UTF-8 character at the start of `input`, whose first byte is not
// ASCII; a malformed byte counts alone.
size_t Utf8CharacterLength(std::string_view input) {
  const unsigned char lead = static_cast<unsigned char>(input[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > input.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(input[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::optional<console::Key> KeyOfKeypadFinal(char final) {
  for (const KeypadKey& key : kApplicationKeypad) {
    if (key.final == final) return KeyOfCharacter(static_cast<unsigned char>(key.character));
  }
  return std::nullopt;
}

std::optional<console::Key> KeyOfCharacter(unsigned int code) {
  if (code == '\r' || code == '\n') return console::kEnter;
  if (code == 127 || code == 8) return console::kBackspace;
  if (code >= 32 && code < 127) return static_cast<console::Key>(code);
  return std::nullopt;
}

std::vector<console::Key> KeysOfVtInput(std::string_view input) {
  std::vector<console::Key> keys;
  while (!input.empty()) {
    const unsigned char c = static_cast<unsigned char>(input[0]);
    size_t length = 1;
    if (c == kEscape) {
      length = EscapeSequence(input, keys);
    } else if (c >= 0x80) {
      length = Utf8CharacterLength(input);
    } else if (const auto key = KeyOfCharacter(c)) {
      keys.push_back(*key);
    }
    input.remove_prefix(length);
  }
  return keys;
}

}  // namespace korval::terminals
