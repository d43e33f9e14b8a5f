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

// The keys of one piece of VT terminal input (xterm.js's data events, a pasted text), in
// order. A piece holds whole escape sequences, since a VT terminal sends each key in one
// piece: CSI and SS3 sequences (cursor and function keys) type nothing, except keypad
// Enter (ESC O M). ESC before another character types that character, as ncurses reads
// Alt and a key. A character outside ASCII, in UTF-8, types nothing.
std::vector<console::Key> KeysOfVtInput(std::string_view input);

}  // namespace korval::terminals
