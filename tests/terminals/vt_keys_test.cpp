#include "terminals/vt/vt_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korval::terminals {
namespace {

using console::kBackspace;
using console::kEnter;
using console::Key;

struct InputCase {
  const char* name;
  std::string input;
  std::vector<Key> keys;
};

// What xterm.js sends for a key or a paste, and the keys the ncurses terminal gives the
// program for the same keyboard.
TEST(VtKeys, APieceOfInputTypesWhatTheCursesTerminalTypes) {
  using namespace std::string_literals;
  const std::vector<InputCase> cases = {
      {"a number and Enter", "12.5\r", {'1', '2', '.', '5', kEnter}},
      {"line feed is Enter too; CR LF is two", "\r\n", {kEnter, kEnter}},
      {"Backspace as DEL and as BS", "\x7f\x08", {kBackspace, kBackspace}},
      {"Tab and Shift+Tab type nothing", "3\t\x1b[Z0", {'3', '0'}},
      {"every printable ASCII character", " ~Az09", {' ', '~', 'A', 'z', '0', '9'}},
      {"cursor keys type nothing", "\x1b[A\x1b[B\x1b[C\x1b[D", {}},
      {"function keys with parameters type nothing", "\x1b[15~\x1b[1;5P", {}},
      {"SS3 function and cursor keys type nothing", "\x1bOP\x1bOS\x1bOA\x1bOD", {}},
      {"a key with Alt: the key itself", "\x1bx", {'x'}},
      {"Escape alone types nothing", "\x1b", {}},
      {"an unfinished sequence types nothing", "\x1b[1", {}},
      {"other control codes type nothing", "\x03\x1a\x00"s, {}},
      {"characters outside ASCII type nothing",
       "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\xa0"
       "b",
       {'a', 'b'}},
      {"a stray continuation byte alone is dropped",
       "\x80"
       "5",
       {'5'}},
      {"a paste: each character a key, line ends as Enter",
       "20\r30\r\n",
       {'2', '0', kEnter, '3', '0', kEnter, kEnter}},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeysOfVtInput(c.input), c.keys);
  }
}

// The keypad in application keypad mode, as tmux and xterm send it: each key types its
// keycap's character, keypad Enter is Enter, and keypad Tab types nothing, as Tab on the main
// keyboard.
TEST(VtKeys, TheApplicationKeypadTypesItsKeycaps) {
  const std::vector<InputCase> cases = {
      {"digits 0-9",
       "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy",
       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}},
      {"a figure and keypad Enter", "\x1bOq\x1bOn\x1bOt\x1bOM", {'1', '.', '4', kEnter}},
      {"the operators", "\x1bOk\x1bOm\x1bOj\x1bOo", {'+', '-', '*', '/'}},
      {"comma, equals and Tab", "\x1bOl\x1bOX\x1bOI", {',', '='}},
      {"among typed keys and cursor keys", "2\x1bOA\x1bOp\x1b[B0", {'2', '0', '0'}},
      {"an unknown SS3 final and one cut short type nothing", "\x1bOz\x1bO", {}},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeysOfVtInput(c.input), c.keys);
  }
}

}  // namespace
}  // namespace korval::terminals
