// The reason a failed file operation gives on Windows, from what the system says for its
// error code. Windows words its texts in the user's language, which the console's character
// set (code page 437) cannot always show: a Russian or Japanese text would reach the screen
// as a row of question marks after " DEFAULT.DAT: ". Needs no Windows, so that every choice
// is tested on any system.
#pragma once

#include <string>
#include <string_view>

namespace korval::shell {

// The reason for Windows error `code` as the screen shows it, in code page 437 on one line
// and without the full stop that ends Windows' texts: `local`, the system's text in the
// user's language, when code page 437 shows all of it; else `english`, the system's English
// text (empty where Windows has none installed); else "system error 32 (sharing violation)",
// the number with its short English name, or the number alone for a code without one.
std::string ReadableSystemMessage(unsigned long code, std::u16string_view local,
                                  std::u16string_view english);

}  // namespace korval::shell
