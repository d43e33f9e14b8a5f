#!/usr/bin/env bash
# Faults from outside, in a real terminal: a read-only working directory, signals at a
# prompt and while MIXDAT.OUT is being paged, and hostile bytes in MIXDAT.OUT and at the
# keyboard. Each time korval goes on or ends as it should, with the terminal restored.
source "$(dirname "$0")/lib.bash"

# 1. A working directory korval may read but not write (it runs as nobody there).
chmod 755 "$WORK"
mkdir "$WORK/readonly"
printf '1\r\n1\r\n0\r\n' > "$WORK/readonly/DEFAULT.DAT"
chmod 555 "$WORK/readonly"
KORVAL_DIR="$WORK/readonly" KORVAL_WRAP="setpriv --reuid=65534 --regid=65534 --clear-groups" \
  start_korval
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " MIXDAT.OUT: Permission denied"
keys Enter
wait_for " Select ITEM No.:"
keys "14" Enter
wait_for " DEFAULT.DAT: Permission denied"
keys Enter
wait_for " 14 : Units           :  Metric"
keys "12" Enter
wait_for " MIXDAT.OUT: No such file or directory"
keys Enter
wait_for " Select ITEM No.:"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status in a read-only directory"
expect_terminal_restored

# 2. SIGTERM and SIGHUP at a prompt.
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
for signal in TERM HUP; do
  start_korval
  wait_for "WELCOME TO KORVAL Version 5.4"
  keys Enter Enter
  wait_for " Select ITEM No.:"
  kill "-$signal" "$(korval_pid)"
  status=$(wait_exit)
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "exit status after SIG$signal: $status"
  expect_terminal_restored
done

# 3. Ctrl-C while item 12 pages the file, and hostile bytes in it.
start_korval
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " Select ITEM No.:"
printf 'plain\r\n\033[2J\033[31mRED\a\033]0;title\a\r\n' > "$WORK/MIXDAT.OUT"
keys "12" Enter
wait_for "RED"
capture=$(tmux -L "$SOCKET" capture-pane -e -p -t "$SESSION")
echo "$capture" | grep -qF " plain" || fail "the line before the escape codes was wiped"
echo "$capture" | grep -qF "←[2J←[31mRED•←]0;title•" || fail "escape codes not shown as glyphs"
echo "$capture" | grep -qF $'\033[31m' && fail "an escape code from the file reached the terminal"
keys C-c
[ "$(wait_exit)" = "130" ] || fail "exit status after Ctrl-C while paging"
expect_terminal_restored

# 4. Escape and control keys typed at a prompt are not typed text.
start_korval
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " Select ITEM No.:"
keys Escape "[31m" C-g C-a Enter
sleep 0.3
[ "$(screen_text | sed -n 24p)" = " Select ITEM No.:" ] || fail "typed escape text not erased"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after typed escape keys"
echo "1 passed, 0 failed"
