#!/usr/bin/env bash
# Shows the graphic welcome page once for real: korval in `xterm -ti vt340` (sixel
# graphics) at 80 x 25 characters of 10 x 20 pixels under Xvfb. Saves a screenshot of
# the picture and one of the text welcome page that follows it, and checks the frame's
# left line in the first and its absence in the second.
# Usage: xterm-check.sh KORVAL_BINARY OUTPUT_DIR
set -euo pipefail
bash "$(dirname "$0")/install-deps.sh" xterm-check
korval=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display and says which on the descriptor it is given.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" display || fail "Xvfb did not start"
export DISPLAY=":$display"

printf '1\r\n1\r\n0\r\n' >"$work/DEFAULT.DAT"
xterm -ti vt340 -fn 10x20 -geometry 80x25+0+0 \
  -e sh -c "cd '$work' && '$korval'; echo \$? > '$work/status'; sleep 60" &
pids+=($!)

# The frame's left line is at x = 63..65 of the picture; xterm draws the picture 3 pixels
# in from the screen's corner (its border and the window's).
frame_pixel() {
  import -window root "$1"
  convert "$1" -format '%[pixel:p{67,303}]' info:
}
is_blue() { [[ $1 =~ ^srgb\(([0-9]+),([0-9]+),([0-9]+)\)$ ]] &&
  ((BASH_REMATCH[1] < 20 && BASH_REMATCH[2] < 20 && BASH_REMATCH[3] > 150)); }

for _ in $(seq 1 100); do
  is_blue "$(frame_pixel "$out/welcome-picture.png")" && break
  sleep 0.1
done
is_blue "$(frame_pixel "$out/welcome-picture.png")" || fail "no picture in xterm"
window=$(xdotool search --sync --class xterm | head -1)
xdotool windowfocus "$window" 2>/dev/null  # no window manager gives xterm the keyboard

xdotool type --window "$window" "x"
xdotool key --window "$window" Return
for _ in $(seq 1 100); do
  is_blue "$(frame_pixel "$out/welcome-text.png")" || break
  sleep 0.1
done
is_blue "$(frame_pixel "$out/welcome-text.png")" && fail "the picture stayed after the wait"

xdotool key --window "$window" Return Return
xdotool type --window "$window" "19"
xdotool key --window "$window" Return
for _ in $(seq 1 100); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
[ "$(cat "$work/status" 2>/dev/null)" = "0" ] || fail "korval did not end with status 0"
echo "picture: $out/welcome-picture.png, text page: $out/welcome-text.png"
echo "1 passed, 0 failed"
