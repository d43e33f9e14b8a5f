// Whether the Windows program waits for a key before its console window closes. Free of
// <windows.h>, so that the native build tests it too.
#pragma once

#include <string_view>

namespace korval::terminals::win32 {

// What a window kept open says under the program's last message.
inline constexpr std::string_view kPressAnyKey = "Press any key to close this window.";

// Whether virtual key `code` is one held with others (Shift, Ctrl, Alt, the Windows keys)
// or a lock (Caps, Num, Scroll Lock): none of them alone is the key the notice asks for,
// and Alt goes down with the Alt+Tab that only leaves the window.
inline bool IsModifierKey(unsigned code) {
  return (code >= 0x10 && code <= 0x12) || code == 0x14 || code == 0x5B || code == 0x5C ||
         code == 0x90 || code == 0x91 || (code >= 0xA0 && code <= 0xA5);
}

// What decides, at the end of a run, whether the window waits.
struct ConsoleAtTheEnd {
  unsigned processes = 0;        // attached to the console, ours among them
  bool windowShown = false;      // the console has a window on the screen
  bool messageLeft = false;      // the run ended with a message for the user to read
  bool outputOnConsole = false;  // standard output and error go to the console
};

// A double click in Explorer starts the program in a console window made for it alone (the
// console has one process, ours), which closes as soon as the program ends: a last message
// there ("Runtime error 100 at keyboard input.", why it cannot start, the help of a shortcut
// with /?) would vanish unread, so the window waits for a key. It does not wait after EXIT
// or Ctrl+C, which the diver chose and which leave nothing to read, nor for a closed window;
// nor in a console it shares with the shell that started it (Command Prompt, PowerShell, a
// Windows Terminal tab), which stays open; nor in a console with no window on the screen
// (Wine's on a terminal, one made without a window), where no one could press the key; nor
// when the message went to a file or a pipe of the program that started it.
inline bool WaitsForAKeyBeforeClosing(const ConsoleAtTheEnd& end) {
  return end.processes == 1 && end.windowShown && end.messageLeft && end.outputOnConsole;
}

}  // namespace korval::terminals::win32
