// What every back end says, in the same words, when the terminal it was given cannot hold
// the program: one text, so that a diver reads the same thing on each system.
#pragma once

#include <string_view>

namespace korval::terminals {

// Shown alone, in place of the screen, while the window is smaller than 80 x 25; cut to the
// window's width.
inline constexpr std::string_view kTooSmallNotice =
    "Please make this window at least 80 x 25 characters.";

// Why the program refuses to start when its standard input or output is redirected: the
// one line after "korval: " on standard error, with exit status 1.
inline constexpr std::string_view kNotATerminal = "standard input and output must be a terminal";

}  // namespace korval::terminals
