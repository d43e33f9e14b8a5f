// How a run of the program ends, as the exit status every back end gives.
#pragma once

#include <functional>

namespace korval::app {

// Runs `run` (which takes over the terminal and runs the program) and returns its status:
// 0 after EXIT. When the keyboard input ends: "Runtime error 100 at keyboard input." on
// standard output and 100. After Ctrl-C or a signal to end: 128 plus the signal. When the
// terminal cannot be taken over or anything else fails: "korval: " and the reason on
// standard error, and 1. `restore` gives the terminal back first on each of these ways out.
int ExitStatusOf(const std::function<int()>& run, void (*restore)());

// Whether the way out that ExitStatusOf gave `status` for left a message for the user to
// read (the end of the keyboard input, a failure); EXIT and a signal leave none.
bool ExitStatusLeavesAMessage(int status);

}  // namespace korval::app
