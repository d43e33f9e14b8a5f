#!/usr/bin/env bash
# A terminal type that cannot run a full-screen program (TERM unset, unknown or dumb): one
# line on stderr naming TERM and what KORVAL needs, exit status 1, and no file written:
# neither DEFAULT.DAT nor MIXDAT.OUT, and no picture query sent to the terminal.
source "$(dirname "$0")/lib.bash"
needs="KORVAL needs a full-screen terminal of at least 80 x 25 characters"
check_refusal() {  # $1: what the case is, $2: the env arguments, $3: the expected line
  local dir="$WORK/$1"
  mkdir -p "$dir"
  KORVAL_DIR="$dir" KORVAL_WRAP="env $2" start_korval_stderr "$dir/stderr"
  [ "$(wait_exit)" = "1" ] || fail "$1: exit status"
  [ "$(cat "$dir/stderr")" = "$3" ] || fail "$1: said '$(cat "$dir/stderr")'"
  [ -z "$(ls -A "$dir" | grep -v '^stderr$')" ] || fail "$1: wrote $(ls -A "$dir")"
  # Nothing reached the terminal: no query for pictures, no screen drawn.
  [ -z "$(screen_text | tr -d ' \n')" ] || fail "$1: the terminal shows: $(screen_text)"
}

# Like start_korval, with standard error to a file so the screen shows only what went to
# the terminal.
start_korval_stderr() {
  open_pane 80 25 "cd '$KORVAL_DIR' && $KORVAL_WRAP '$KORVAL_BIN' 2>'$1'; $KEEP_STATUS"
}

check_refusal dumb "TERM=dumb" "korval: TERM=dumb cannot place the cursor and clear the screen; $needs"
check_refusal unset "-u TERM" "korval: TERM is not set; $needs"
check_refusal unknown "TERM=no-such-terminal" \
  "korval: TERM=no-such-terminal is not a terminal type known here; $needs"
echo "PASS unusable_terminal"
