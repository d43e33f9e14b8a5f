// What Windows says for one of its error codes, through its narrow message call (the file
// store uses the wide one), as a diver reads it after " DEFAULT.DAT: ": the line end and
// the full stop dropped; in the user's language, or in `language`. Windows builds only.
#pragma once

#include <windows.h>

#include <string>

namespace korval::testing {

inline std::string WindowsMessage(DWORD code, DWORD language = 0) {
  char text[512] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, language, text, sizeof text, nullptr);
  std::string message(text, length);
  while (!message.empty() && std::string("\r\n .").find(message.back()) != std::string::npos) {
    message.pop_back();
  }
  return message;
}

}  // namespace korval::testing
