#!/usr/bin/env bash
# The Windows program on Wine's console, in tmux at 80 x 25, next to the POSIX program:
# windows_console.sh KORVAL_EXE POSIX_KORVAL, with the emulator command in $KORVAL_WINE.
# The same keys go to both, from start-up through a Nitrox fill and a top-up Trimix fill
# written to MIXDAT.OUT, a toggle saved to DEFAULT.DAT and a gas-at-depth table written too,
# to EXIT: the screens after each, MIXDAT.OUT and DEFAULT.DAT must be the same byte for
# byte, and each program must leave its terminal as it found it. Then Ctrl-C, and a start
# without a console.
source "$(dirname "$0")/lib.bash"
WINDOWS_BIN=$KORVAL_BIN
POSIX_BIN=$(realpath "${2:?the POSIX korval to compare with}")
[ -x "$POSIX_BIN" ] || fail "no POSIX program at $POSIX_BIN (build the default preset first)"
[ -n "${KORVAL_WINE:-}" ] || fail "KORVAL_WINE, the command that runs a Windows program, is not set"

# Wine's server and the build's prefix up before any wait is timed (a fresh prefix takes
# several seconds); the version line is the program's own, in the console's CR LF.
[ "$($KORVAL_WINE "$WINDOWS_BIN" --version)" = $'korval 5.4\r' ] || fail "korval.exe --version"
# /? is help as --help is, in Windows' words: no manual page and no signals.
for help in /? --help; do
  status=0
  $KORVAL_WINE "$WINDOWS_BIN" "$help" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  [ "$status" = "0" ] || fail "korval.exe $help: status $status, said $(cat "$WORK/err")"
  [ "$(head -1 "$WORK/out")" = $'Usage: korval [/? | --help | --version]\r' ] ||
    fail "korval.exe $help: $(cat "$WORK/out")"
  grep -qF "See README.txt, which comes with korval.exe in its zip." "$WORK/out" ||
    fail "korval.exe $help: no README.txt"
  ! grep -qE "man korval|SIG" "$WORK/out" || fail "korval.exe $help names POSIX: $(cat "$WORK/out")"
done

pane_title() { tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{pane_title}'; }

# Takes the program of $1 ("posix" or "windows") to the main menu as start_korval_to_menu
# does, in $WORK/$1, with the pane's terminal settings saved first, to compare after it.
start_side_to_menu() {
  mkdir -p "$WORK/$1"
  printf '1\r\n1\r\n0\r\n' >"$WORK/$1/DEFAULT.DAT"
  KORVAL_DIR=$WORK/$1
  KORVAL_WRAP="stty -g >'$WORK/stty.before' &&"
  if [ "$1" = windows ]; then
    KORVAL_BIN=$WINDOWS_BIN KORVAL_WRAP+=" $KORVAL_WINE"
  else
    KORVAL_BIN=$POSIX_BIN
  fi
  start_korval_to_menu
}

# Fails unless the pane's terminal settings are as before the program, the cursor shows,
# and what is typed now is echoed by the terminal as at any shell prompt.
expect_shell_gets_the_terminal_back() {
  stty -g <"$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{pane_tty}')" >"$WORK/stty.after"
  cmp -s "$WORK/stty.before" "$WORK/stty.after" ||
    fail "terminal settings changed: $(cat "$WORK/stty.before") -> $(cat "$WORK/stty.after")"
  [ "$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{cursor_flag}')" = "1" ] ||
    fail "cursor left hidden"
  keys "typed-after-the-end"
  wait_for "typed-after-the-end"
}

# One run of the program of $1 from start-up to EXIT, saving what the screen shows after
# each fill and the table as $WORK/$1.nitrox, .trimix, .depth and .anygas. The keys
# of each calculator go in at once, typed ahead of the prompts that take them.
run_side() {
  start_side_to_menu "$1"
  # Wine's console passes the window's title on to the terminal.
  if [ "$1" = windows ]; then
    [ "$(pane_title)" = KORVAL ] || fail "the window's title while it runs: $(pane_title)"
  fi

  # Nitrox, Real Gas: a dive to 30 m at 1.4 bar, EAN36 as the alternative, an empty
  # bottle to EAN32 at 200 bar. The depth's digits have a Tab, a Shift+Tab, Ctrl-E and
  # Ctrl+Space between them, which type nothing: the dive is to 30 m, not 3.
  keys 1 Enter Enter 1 Enter 3 Tab BTab C-e C-Space 0 Enter 1.4 Enter 2 Enter 36 Enter 3 Enter \
    1 Enter 32 Enter 200 Enter
  wait_for_row 22 "║ Final O2 contents        :  32.00[%] ║║                                      ║"
  wait_for_row 8 "║                                      ║║ Select ITEM No.:                     ║"
  screen_text >"$WORK/$1.nitrox"
  keys 4 Enter 5 Enter
  wait_for_row 24 " Select ITEM No.:"

  # Trimix from helium, oxygen and air: a dive to 50 m, narcotic depth 30 m, 1.4 bar,
  # 18/45 as the alternative, an empty bottle to 21/35 at 200 bar, helium first.
  keys 3 Enter Enter 1 Enter 50 Enter 30 Enter 1.4 Enter 2 Enter 18 Enter 45 Enter \
    3 Enter 1 Enter 1 Enter 21 Enter 35 Enter 200 Enter
  wait_for "You have now mixed"
  wait_for_row 8 "║                                      ║║ Select ITEM No.:                     ║"
  screen_text >"$WORK/$1.trimix"
  keys 4 Enter 5 Enter
  wait_for_row 24 " Select ITEM No.:"

  keys 15 Enter
  wait_for " 15 : Gas Model       :  Ideal Gas"

  # Gas at depth in the Ideal Gas just saved: 18/45 in water of 20 C, the table's three
  # waits, its last page.
  keys 21 Enter Enter 1 Enter 18 Enter 45 Enter 20 Enter 2 Enter Enter Enter Enter
  wait_for " Density at a water temperature of 20.0[°C], Ideal Gas (Z = 1)"
  wait_for_row 7 "║ Density 5.2 [g/L] at    :   60.7[m]  ║║ Select ITEM No.:                     ║"
  screen_text >"$WORK/$1.depth"
  keys 3 Enter 4 Enter
  wait_for_row 24 " Select ITEM No.:"

  # Blend from any gases, Ideal Gas: an empty cylinder to 18/44 at 200 bar from 32 % nitrox,
  # 21/35 and helium, no temperature correction, 12 l, a price for each gas (PRICES.DAT).
  keys 20 Enter Enter 1 Enter 0 Enter 200 Enter 18 Enter 44 Enter 2 Enter 3 Enter 32 Enter \
    0 Enter 21 Enter 35 Enter 0 Enter 100 Enter 3 Enter 1 Enter 12 Enter 0.5 Enter 4 Enter \
    10 Enter
  wait_for " Total  :"
  wait_for_row 8 "║                                      ║║ Select ITEM No.:                     ║"
  screen_text >"$WORK/$1.anygas"
  keys 4 Enter 5 Enter
  wait_for_row 24 " Select ITEM No.:"
  keys 19 Enter
  local status
  status=$(wait_exit)
  [ "$status" = "0" ] || fail "$1: exit status $status"
  expect_terminal_restored
  ! screen_text | grep -qF "KORVAL MAIN MENU" || fail "$1: the menu stayed on the screen"
  [ "$(pane_title)" != KORVAL ] || fail "$1: the title KORVAL stayed"
  expect_shell_gets_the_terminal_back
}

run_side posix
run_side windows

for fill in nitrox trimix depth anygas; do
  cmp -s "$WORK/posix.$fill" "$WORK/windows.$fill" ||
    fail "the $fill screens differ: $(diff "$WORK/posix.$fill" "$WORK/windows.$fill")"
done
grep -qF " OXYGEN: Add   27[bar] to :   27[bar]" "$WORK/windows.nitrox" ||
  fail "the Nitrox fill: $(cat "$WORK/windows.nitrox")"
# EAN32 at 30 m: 0.32 x (30 / 10 + 1) bar = 1.280 bar of oxygen (at 3 m it would be 0.416).
grep -qF "║ For a dive to   30.00[m]             ║" "$WORK/windows.nitrox" &&
  grep -qF "║ Which gives : ppO2 = 1.280 [bar]     ║" "$WORK/windows.nitrox" ||
  fail "the depth typed with Tab and Ctrl keys: $(cat "$WORK/windows.nitrox")"
grep -qF "AIR   : Add  113[bar] to :  200[bar]" "$WORK/windows.trimix" ||
  fail "the Trimix fill: $(cat "$WORK/windows.trimix")"
# 75 m, past 6.2 g/L: M = 0.18 x 31.998 + 0.45 x 4.0026 + 0.37 x 28.014 = 17.92599 g/mol,
# 17.92599 x 850 kPa / (8.3144 x 293.15 K) = 6.25 g/L; END 85 x 0.37 / 0.791 - 10 = 29.8 m.
grep -qF "║      75      8.50    1.53    3.83     29.8      6.25   ppO2>1.4 >6.2 g/L     ║" \
  "$WORK/windows.depth" || fail "the gas-at-depth table: $(cat "$WORK/windows.depth")"
# 18/44 from 32 % nitrox, 21/35 and helium: 60, 80 and 60 bar; 12 l takes 11.647 l of free
# gas (1 atm, 15 C) per bar at 293 K: 2329 l in all, at 0.5, 4 and 10 per m3 11.06.
grep -qF " HELIUM: Add   60[bar] to :  200[bar]" "$WORK/windows.anygas" ||
  fail "the blend from any gases: $(cat "$WORK/windows.anygas")"
grep -qF " Total  :   2329[l]      11.06" "$WORK/windows.anygas" ||
  fail "the gas used and its cost: $(cat "$WORK/windows.anygas")"
# Frames and the other glyphs of code page 437 as their Unicode characters.
grep -qF "╔══════════════════════════════════════╗╔" "$WORK/windows.nitrox" || fail "frames"

for file in MIXDAT.OUT DEFAULT.DAT PRICES.DAT; do
  cmp "$WORK/posix/$file" "$WORK/windows/$file" || fail "$file differs from the POSIX program's"
done
grep -qF "*     NITROX   NITROX   NITROX   NITROX   NITROX     *" "$WORK/windows/MIXDAT.OUT" ||
  fail "no Nitrox report in MIXDAT.OUT"
grep -qF "*          Trimix from Helium + Oxygen + Air         *" "$WORK/windows/MIXDAT.OUT" ||
  fail "no Trimix report in MIXDAT.OUT"
grep -qF "*         Gas at depth: MOD, END and density         *" "$WORK/windows/MIXDAT.OUT" ||
  fail "no gas-at-depth report in MIXDAT.OUT"
! grep -qv $'\r$' "$WORK/windows/MIXDAT.OUT" || fail "a line of MIXDAT.OUT without CR LF"
[ "$(od -An -c "$WORK/windows/DEFAULT.DAT" | tr -d ' ')" = '1\r\n2\r\n0\r\n' ] ||
  fail "DEFAULT.DAT after the toggle: $(od -c "$WORK/windows/DEFAULT.DAT")"
# The save left no new file behind.
[ "$(ls "$WORK/windows")" = $'DEFAULT.DAT\nMIXDAT.OUT\nPRICES.DAT' ] ||
  fail "left in the folder: $(ls "$WORK/windows")"

# Ctrl-C at the menu: the status of SIGINT, as on POSIX, and the console given back.
rm -rf "$WORK/windows"
start_side_to_menu windows
keys C-c
status=$(wait_exit)
[ "$status" = "130" ] || fail "exit status after Ctrl-C: $status"
! screen_text | grep -qF "KORVAL MAIN MENU" || fail "the menu stayed on the screen after Ctrl-C"
expect_shell_gets_the_terminal_back

# Started in a window below 80 x 25: the POSIX program's notice alone. (Wine's console takes
# the terminal's size once, at start, so a resize while it runs cannot be tested here.)
mkdir -p "$WORK/small"
open_pane 60 20 "cd '$WORK/small' && $KORVAL_WINE '$WINDOWS_BIN'; $KEEP_STATUS"
wait_for_row 1 "Please make this window at least 80 x 25 characters."
[ "$(screen_text | sed 1d | tr -d ' \n')" = "" ] || fail "more than the request in a small window"
keys C-c
[ "$(wait_exit)" = "130" ] || fail "exit status after Ctrl-C in a small window"

# No console (both redirected): the POSIX program's refusal, word for word (its line ended
# as Windows ends text lines, CR LF), and its status.
status=0
$KORVAL_WINE "$WINDOWS_BIN" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" = "1" ] || fail "exit status without a console: $status"
[ "$(cat "$WORK/err")" = $'korval: standard input and output must be a terminal\r' ] ||
  fail "without a console it said: $(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "wrote to a redirected output: $(cat "$WORK/out")"
echo "1 passed, 0 failed"
