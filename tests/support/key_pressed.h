// Whether a key waits for the program, asked of a console on a ScriptedTerminal.
#pragma once

#include "console/console.h"
#include "console/terminal.h"

namespace korval::testing {

// True when a key is waiting for `con`: typed ahead and not yet read, or next in the
// script. The key stays for the next read. A ScriptedTerminal's keyboard ends with its
// script, so a wait for a key that finds none ends at once, and that is the answer "no".
inline bool KeyPressed(console::Console& con) {
  try {
    con.WaitForKey();
    return true;
  } catch (const console::InputEnded&) {
    return false;
  }
}

}  // namespace korval::testing
