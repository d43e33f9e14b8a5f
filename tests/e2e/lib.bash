# Helpers for driving the real binary in a real terminal emulator: tmux at 80 x 25.
# Source it with the korval binary as $1.
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8
KORVAL_BIN=$(realpath "$1")
WORK=$(mktemp -d)
SOCKET="korval-e2e-$$"
SESSION=korval
SOCKETS=()
cleanup() {
  for s in "${SOCKETS[@]}"; do tmux -L "$s" kill-server 2>/dev/null || true; done
  # A folder a test made read-only keeps its files from being removed.
  chmod -R u+rwX "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; echo "--- screen ---" >&2; screen_text >&2 || true; exit 1; }

# Opens a tmux server of its own (named in $SOCKET, for keys, screen_text and the waits) with
# one pane of $1 x $2 characters running the shell command $3.
open_pane() {
  SOCKET="korval-e2e-$$-${#SOCKETS[@]}"
  SOCKETS+=("$SOCKET")
  rm -f "$WORK/status"
  tmux -u -L "$SOCKET" -f /dev/null new-session -d -s "$SESSION" -x "$1" -y "$2" "$3"
  tmux -L "$SOCKET" set-option -g status off >/dev/null
}

# The end of a pane's command: the program's exit status to $WORK/status, and the pane kept
# open, so that what the program left on the screen can still be read.
KEEP_STATUS="echo \$? > '$WORK/status'; exec sleep 600"

# Starts korval in $KORVAL_DIR (default $WORK), behind $KORVAL_WRAP if set (for example
# to run it as another user), at 80 x 25; its exit status lands in $WORK/status and the
# pane stays.
start_korval() {
  open_pane 80 25 "cd '${KORVAL_DIR:-$WORK}' && ${KORVAL_WRAP:-} '$KORVAL_BIN'; $KEEP_STATUS"
}

screen_text() { tmux -L "$SOCKET" capture-pane -p -t "$SESSION"; }
keys() { tmux -L "$SOCKET" send-keys -t "$SESSION" "$@"; }

# Waits until the screen shows the fixed string $1 (10 s at most).
wait_for() {
  for _ in $(seq 1 200); do
    if screen_text | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}

# Waits until row $1 of the screen (1 to 25, trailing blanks dropped) is exactly $2 (10 s at
# most): for a check of what one row holds once the keys before it have been taken.
wait_for_row() {
  for _ in $(seq 1 200); do
    if [ "$(screen_text | sed -n "$1p")" = "$2" ]; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for row $1 to be: '$2'; it is: '$(screen_text | sed -n "$1p")'"
}

# Waits for korval to end and prints its exit status.
wait_exit() {
  for _ in $(seq 1 200); do
    if [ -s "$WORK/status" ]; then cat "$WORK/status"; return 0; fi
    sleep 0.05
  done
  fail "korval did not end"
}

# The process id of the korval running in this test's pane (other tests may run korval
# at the same time).
korval_pid() {
  local shell
  shell=$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{pane_pid}')
  pgrep -n -P "$shell" -f "^$KORVAL_BIN\$" || pgrep -n -P "$shell" -x "$(basename "$KORVAL_BIN")"
}

# Fails unless file $1 is byte for byte MIXDAT.OUT as every start leaves it: an empty line,
# the box of safety warnings, three empty lines, each line ended by CR LF.
expect_results_banner() {
  printf '%s\r\n' \
    "" \
    "******************************************************" \
    "*                 KORVAL Ver. 5.4                    *" \
    "*                                                    *" \
    "*  Do NOT attempt to mix any gases unless you are a  *" \
    "*  certified gas mixer!                              *" \
    "*                                                    *" \
    "*  Always verify the results from KORVAL using hand  *" \
    "*  calculations or a different mixing program!       *" \
    "*                                                    *" \
    "*  Always analyze your gas prior to diving!          *" \
    "*                                                    *" \
    "*  Do NOT attempt to dive NITROX or TRIMIX unless    *" \
    "*  you are certified to do so!                       *" \
    "*                                                    *" \
    "******************************************************" \
    "" "" "" | cmp -s - "$1" || fail "$1 is not the MIXDAT.OUT banner: $(od -c "$1" | head -5)"
}

# Fails unless the pane is back in its normal screen mode.
expect_terminal_restored() {
  [ "$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{alternate_on}')" = "0" ] ||
    fail "terminal left in the alternate screen"
}

# Starts korval (as start_korval does) and takes it past the welcome pages to the menu.
start_korval_to_menu() {
  start_korval
  wait_for "Graphics error : "
  keys Enter
  wait_for "WELCOME TO KORVAL Version 5.4"
  keys Enter Enter
  wait_for " Select ITEM No.:"
}
