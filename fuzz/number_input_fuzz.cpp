// The number reader: any bytes as typed text. Whatever it accepts is a finite number in
// range, and a prompt given text that is not a number always waits again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/number_input.h"
#include "support/scripted_terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korval::console;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TokenCursor tokens(text);
  while (auto token = tokens.Next()) {
    if (auto real = ParseReal(*token); real && !std::isfinite(*real)) std::abort();
    if (auto integer = ParseInteger(*token); integer && (*integer < -32768 || *integer > 32767)) {
      std::abort();
    }
    for (char c : *token) {
      if (IsTokenSeparator(c)) std::abort();
    }
  }
  // The same bytes typed at prompts, then a number that must answer the last of them.
  korval::testing::ScriptedTerminal terminal;
  terminal.Type(text);
  terminal.Type("\n42\n");
  Console con(terminal);
  try {
    for (int i = 0; i < 64; ++i) {
      const double value = i % 2 ? con.ReadReal(Rest::kKeep) : con.ReadInteger();
      if (!std::isfinite(value)) std::abort();
    }
  } catch (const InputEnded&) {
  }
  return 0;
}
