#!/usr/bin/env bash
# A working folder shared with others, in a real terminal: what another user plants there
# cannot trap korval. A link at the name a save once used for its new file is never written
# through, and a pipe in place of DEFAULT.DAT or MIXDAT.OUT is named as not a regular file,
# left standing, and never waited on.
source "$(dirname "$0")/lib.bash"

# Fails unless the screen has the whole line $1.
expect_line() { screen_text | grep -qxF -- "$1" || fail "no screen line: $1"; }

# 1. A link at DEFAULT.DAT.new to a file of the person running korval (a group-writable
# folder has no sticky bit, so the system's own guard of links in shared folders does not
# apply), then a toggle: the save goes to DEFAULT.DAT alone.
mkdir "$WORK/linked" "$WORK/home"
printf 'their notes\n' > "$WORK/home/notes"
printf '1\r\n1\r\n0\r\n' > "$WORK/linked/DEFAULT.DAT"
ln -s ../home/notes "$WORK/linked/DEFAULT.DAT.new"
KORVAL_DIR="$WORK/linked" start_korval_to_menu
keys "14" Enter
wait_for " 14 : Units           :  Imperial"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after a toggle beside a planted link"
[ "$(cat "$WORK/home/notes")" = "their notes" ] || fail "the linked file was written"
[ "$(od -An -c "$WORK/linked/DEFAULT.DAT" | tr -d ' \n')" = '2\r\n1\r\n0\r\n' ] ||
  fail "DEFAULT.DAT does not hold the toggled units"
[ -f "$WORK/linked/DEFAULT.DAT" ] && [ ! -L "$WORK/linked/DEFAULT.DAT" ] ||
  fail "DEFAULT.DAT is not a file of its own"
[ "$(ls -A "$WORK/linked" | tr '\n' ' ')" = "DEFAULT.DAT DEFAULT.DAT.new MIXDAT.OUT " ] ||
  fail "the folder holds: $(ls -A "$WORK/linked")"

# 2. A pipe named DEFAULT.DAT: said before the welcome pages, the defaults in force, the pipe
# left in place by start-up and by a toggle, whose save is refused and whose new value holds
# for the run.
mkdir "$WORK/piped-settings"
mkfifo "$WORK/piped-settings/DEFAULT.DAT"
KORVAL_DIR="$WORK/piped-settings" start_korval
wait_for " DEFAULT.DAT: not a regular file"
expect_line " DEFAULT.DAT: not a regular file"
keys Enter Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter
wait_for "Default: Gas Model         = Real Gas"
keys Enter
wait_for " Select ITEM No.:"
expect_line " 14 : Units           :  Metric"
expect_line " 16 : Narcotic Oxygen :  No"
keys "14" Enter
wait_for " DEFAULT.DAT: not a regular file; not saved, kept for this run"
expect_line " DEFAULT.DAT: not a regular file; not saved, kept for this run"
keys Enter
wait_for " 14 : Units           :  Imperial"
[ -p "$WORK/piped-settings/DEFAULT.DAT" ] || fail "the pipe named DEFAULT.DAT was replaced"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status with a pipe named DEFAULT.DAT"
[ -p "$WORK/piped-settings/DEFAULT.DAT" ] || fail "the pipe named DEFAULT.DAT is gone"
head -c 200 "$WORK/piped-settings/MIXDAT.OUT" | grep -qF "KORVAL Ver. 5.4" ||
  fail "no MIXDAT.OUT banner beside a pipe named DEFAULT.DAT"

# 3. A pipe named MIXDAT.OUT: said after the welcome pages, then again by each item that
# shows, empties or writes to it; the menu comes back each time.
mkdir "$WORK/piped-results"
printf '1\r\n1\r\n0\r\n' > "$WORK/piped-results/DEFAULT.DAT"
mkfifo "$WORK/piped-results/MIXDAT.OUT"
KORVAL_DIR="$WORK/piped-results" start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " MIXDAT.OUT: not a regular file"
expect_line " MIXDAT.OUT: not a regular file"
keys Enter
wait_for " Select ITEM No.:"
for item in 12 13; do
  keys "$item" Enter
  wait_for " MIXDAT.OUT: not a regular file"
  expect_line " MIXDAT.OUT: not a regular file"
  keys Enter
  wait_for " Select ITEM No.:"
done
keys "1" Enter
wait_for " Press RETURN to continue..."
keys Enter
wait_for " 4 : Write results to file"
keys "4" Enter
wait_for " MIXDAT.OUT: not a regular file"
keys Enter "5" Enter
wait_for " 19 : EXIT"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status with a pipe named MIXDAT.OUT"
[ -p "$WORK/piped-results/MIXDAT.OUT" ] || fail "the pipe named MIXDAT.OUT was replaced"
[ "$(od -An -c "$WORK/piped-results/DEFAULT.DAT" | tr -d ' \n')" = '1\r\n1\r\n0\r\n' ] ||
  fail "DEFAULT.DAT changed"
echo "1 passed, 0 failed"
