// The keys in what a keyboard sends through a terminal, as every back end gives them to the
// program: Enter, Backspace and printable ASCII are typed, and anything else (Tab, function
// and cursor keys, other control codes, characters outside ASCII) types nothing, so that a
// stray key can never reach a number prompt as something it is not: a Tab typed as a blank
// between "3" and "0" would end the number, and 30 m would be read as 3 m.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace korval::terminals {

// The key that one character the keyboard sent types, if any: CR and LF are Enter, DEL and
// BS are Backspace.
std::optional<console::Key> KeyOfCharacter(unsigned int code);

// A key of the numeric keypad in application keypad mode (switched on with the terminal's
// keypad transmit mode, as curses does), which sends ESC O and `final` in place of the
// character on its keycap: 0-9 as p-y, "." as n, "," as l, "+" as k, "-" as m, "*" as j,
// "/" as o, "=" as X, Tab as I, Enter as M (DEC's layout, which xterm and tmux keep).
struct KeypadKey {
  char final;
  char character;  // what the key types in numeric mode
};
inline constexpr KeypadKey kApplicationKeypad[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'},  {'t', '4'},  {'u', '5'}, {'v', '6'},
    {'w', '7'}, {'x', '8'}, {'y', '9'}, {'n', '.'},  {'l', ','},  {'k', '+'}, {'m', '-'},
    {'j', '*'}, {'o', '/'}, {'X', '='}, {'I', '\t'}, {'M', '\r'},
};

// The key the keypad key sending ESC O `final` types: that of its keycap's character, so
// that keypad Enter is Enter; none for any other SS3 key (F1-F4, cursor keys).
std::optional<console::Key> KeyOfKeypadFinal(char final);

// The keys of one piece of VT terminal input (xterm.js's data events, a pasted text), in
// order. A piece holds whole escape sequences, since a VT terminal sends each key in one
// piece: CSI and SS3 sequences (cursor and function keys) type nothing, except those of the
// keypad, which type their keycap's character. ESC before another character types that
// character, as ncurses reads Alt and a key. A character outside ASCII, in UTF-8, types nothing.
std::vector<console::Key> KeysOfVtInput(std::string_view input);

}  // namespace korval::terminals
