#!/usr/bin/env bash
# How korval ends when the keyboard goes away: Ctrl-C at a prompt ends it with 130 and the
# terminal given back in its normal mode; a terminal lost under it without a SIGHUP ends
# it with 100, the status of the end of keyboard input, rather than leaving it waiting
# for ever on a terminal that is gone.
source "$(dirname "$0")/lib.bash"
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
start_korval_to_menu
keys C-c
status=$(wait_exit)
[ "$status" = "130" ] || fail "exit status after Ctrl-C: $status"
expect_terminal_restored

# The lost terminal: the shell that starts korval ignores the hangup, so that no SIGHUP
# reaches korval, and keeps its exit status; then the tmux server, and with it the
# terminal, goes away.
# The pane is not kept: a sleep would inherit the ignored hangup and outlive the test.
open_pane 80 25 "cd '$WORK' && trap '' HUP && '$KORVAL_BIN'; echo \$? > '$WORK/status'"
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for_row 24 " Select ITEM No.:"
pid=$(korval_pid)
tmux -L "$SOCKET" kill-server
for _ in $(seq 1 200); do
  [ -s "$WORK/status" ] && break
  sleep 0.05
done
if [ ! -s "$WORK/status" ]; then
  kill -KILL "$pid" 2>/dev/null || true
  fail "korval went on after its terminal was lost"
fi
[ "$(cat "$WORK/status")" = "100" ] || fail "exit status after the terminal was lost: $(cat "$WORK/status")"
echo "1 passed, 0 failed"
