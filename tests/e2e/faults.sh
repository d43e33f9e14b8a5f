#!/usr/bin/env bash
# Faults from outside, in a real terminal: a read-only working directory, signals at a
# prompt and while MIXDAT.OUT is being paged, and hostile bytes in MIXDAT.OUT and at the
# keyboard. Each time korval goes on or ends as it should, with the terminal restored.
source "$(dirname "$0")/lib.bash"

# Root writes through any file's or folder's permissions, so when the test runs as root
# korval runs as nobody in the folders whose permissions it must meet; any other user is
# refused by them as it is.
if [ "$(id -u)" = 0 ]; then
  AS_ANOTHER_USER="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chmod 755 "$WORK"
else
  AS_ANOTHER_USER=""
fi

# 1. A working directory korval may read but not write.
mkdir "$WORK/readonly"
printf '1\r\n1\r\n0\r\n' > "$WORK/readonly/DEFAULT.DAT"
chmod 555 "$WORK/readonly"
KORVAL_DIR="$WORK/readonly" KORVAL_WRAP="$AS_ANOTHER_USER" start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " MIXDAT.OUT: Permission denied"
keys Enter
wait_for " Select ITEM No.:"
keys "14" Enter
wait_for " DEFAULT.DAT: Permission denied; not saved, kept for this run"
keys Enter
wait_for_row 24 " Select ITEM No.:"
[ "$(screen_text | sed -n 17p)" = " 14 : Units           :  Imperial" ] ||
  fail "a toggle that could not be saved did not hold for the run"
keys "12" Enter
wait_for " MIXDAT.OUT: No such file or directory"
keys Enter
wait_for " Select ITEM No.:"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status in a read-only directory"
expect_terminal_restored

# 2. MIXDAT.OUT made read-only, then deleted, while korval runs: a report that cannot be
# written is said in the pane, and what the file held is kept.
mkdir "$WORK/writable"
chmod 777 "$WORK/writable"
printf '1\r\n1\r\n0\r\n' > "$WORK/writable/DEFAULT.DAT"
KORVAL_DIR="$WORK/writable" KORVAL_WRAP="$AS_ANOTHER_USER" start_korval
wait_for "Graphics error : "
keys Enter Enter Enter
wait_for " Select ITEM No.:"
chmod 444 "$WORK/writable/MIXDAT.OUT"
keys "1" Enter
wait_for " Press RETURN to continue..."
keys Enter
wait_for " 4 : Write results to file"
keys "4" Enter
wait_for " MIXDAT.OUT: Permission denied"
expect_results_banner "$WORK/writable/MIXDAT.OUT"
keys Enter
rm -f "$WORK/writable/MIXDAT.OUT"
keys "4" Enter
wait_for " MIXDAT.OUT: No such file or directory"
keys Enter "5" Enter
wait_for " 19 : EXIT"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after MIXDAT.OUT faults"

# 3. DEFAULT.DAT deleted, then garbled, while korval runs: the next reload recreates it
# with the defaults, then takes the default for the garbled line only, and says so.
printf '2\r\n1\r\n1\r\n' > "$WORK/DEFAULT.DAT"
start_korval
wait_for "Graphics error : "
keys Enter
wait_for "WELCOME TO KORVAL Version 5.4"
keys Enter Enter
wait_for " 14 : Units           :  Imperial"
rm "$WORK/DEFAULT.DAT"
keys "17" Enter
wait_for " P [bar] :"
[ "$(od -An -c "$WORK/DEFAULT.DAT" | tr -d ' \n')" = '1\r\n1\r\n0\r\n' ] ||
  fail "DEFAULT.DAT not recreated with the defaults"
keys "200 20" Enter "0" Enter
wait_for " 14 : Units           :  Metric"
printf 'x\r\n2\r\n1\r\n' > "$WORK/DEFAULT.DAT"
keys "17" Enter
wait_for " DEFAULT.DAT: the Units setting is not valid; using 1."
keys Enter
wait_for " P [bar] :"
keys "200 20" Enter
wait_for " Z(AIR)  : 1.000"
keys "0" Enter
wait_for " 15 : Gas Model       :  Ideal Gas"
screen_text | grep -qF " 14 : Units           :  Metric" || fail "garbled units line"
[ "$(od -An -c "$WORK/DEFAULT.DAT" | tr -d ' \n')" = 'x\r\n2\r\n1\r\n' ] ||
  fail "a garbled DEFAULT.DAT was rewritten without a toggle"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after DEFAULT.DAT faults"

# 4. SIGTERM and SIGHUP at a prompt and while item 12 pages the file.
printf '1\r\n1\r\n0\r\n' > "$WORK/DEFAULT.DAT"
for signal in TERM HUP; do
  for place in prompt paging; do
    start_korval_to_menu
    if [ "$place" = paging ]; then
      keys "12" Enter
      wait_for "KORVAL Ver. 5.4"
    fi
    kill "-$signal" "$(korval_pid)"
    status=$(wait_exit)
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" = "$expected" ] || fail "exit status after SIG$signal at the $place: $status"
    expect_terminal_restored
  done
done

# 5. Ctrl-C while item 12 pages the file, and hostile bytes in it.
start_korval_to_menu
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

# 6. Escape and control keys typed at a prompt are not typed text: only the printable
# characters after the escape show, and Enter erases them as any text that is not a number.
start_korval_to_menu
keys Escape "[31m" C-g C-a "9"
wait_for_row 24 " Select ITEM No.: [31m9"
keys Enter
wait_for_row 24 " Select ITEM No.:"
keys "19" Enter
[ "$(wait_exit)" = "0" ] || fail "exit status after typed escape keys"
echo "1 passed, 0 failed"
