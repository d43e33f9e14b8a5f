#!/usr/bin/env bash
# Runs the console back end's tests on a console: under Wine, on a pseudo-terminal of
# 80 x 25 made by script(1), so that Wine gives the program a console of its own.
# Usage: run_in_console.sh EMULATOR... PROGRAM; the test output is printed afterwards.
set -euo pipefail
results=$(mktemp)
keyboard_pid=
cleanup() {
  [ -n "$keyboard_pid" ] && kill "$keyboard_pid" 2>/dev/null
  rm -f "$results"
}
trap cleanup EXIT
command=""
for word in "$@"; do command+=" $(printf '%q' "$word")"; done
# The pseudo-terminal's keyboard stays open and silent: at the end of script's standard
# input the console would receive stray key events.
exec 3< <(exec sleep 600)
keyboard_pid=$!
status=0
script -qec "stty rows 25 cols 80; exec $command $(printf '%q' "$results")" /dev/null <&3 \
  >/dev/null 2>&1 || status=$?
cat "$results"
exit "$status"
