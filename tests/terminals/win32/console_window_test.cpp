#include "terminals/win32/console_window.h"

#include <gtest/gtest.h>

namespace korval::terminals::win32 {
namespace {

// The window waits only where it would close with the program and take its last message.
TEST(Win32ConsoleWindow, WaitsForAKeyOnlyInAWindowOfItsOwnWithAMessageLeft) {
  struct Case {
    const char* name;
    ConsoleAtTheEnd end;
    bool waits;
  } cases[] = {
      {"a double click, a message left", {1, true, true, true}, true},
      {"a double click, EXIT or Ctrl+C", {1, true, false, true}, false},
      {"from Command Prompt, a message left", {2, true, true, true}, false},
      {"from a shell that another program started", {3, true, true, true}, false},
      {"Wine's console on a terminal: no window shown", {1, false, true, true}, false},
      {"a program that reads the message from a pipe", {1, true, true, false}, false},
      {"no process count (the call failed)", {0, true, true, true}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WaitsForAKeyBeforeClosing(c.end), c.waits) << "case " << c.name;
  }
}

TEST(Win32ConsoleWindow, AModifierOrALockAloneIsNotTheKeyThatCloses) {
  // Virtual key codes of winuser.h.
  for (const unsigned modifier : {0x10u, 0x11u, 0x12u, 0x14u, 0x5Bu, 0x5Cu, 0x90u, 0x91u, 0xA0u,
                                  0xA1u, 0xA2u, 0xA3u, 0xA4u, 0xA5u}) {
    EXPECT_TRUE(IsModifierKey(modifier)) << "key " << modifier;
  }
  // Enter, Escape, Space, A, F1, the left arrow, Tab, Pause.
  for (const unsigned key : {0x0Du, 0x1Bu, 0x20u, 0x41u, 0x70u, 0x25u, 0x09u, 0x13u}) {
    EXPECT_FALSE(IsModifierKey(key)) << "key " << key;
  }
}

}  // namespace
}  // namespace korval::terminals::win32
