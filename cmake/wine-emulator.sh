#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: wine-emulator.sh PREFIX PROGRAM [ARG...]
# PREFIX is the build's own Wine prefix. A missing one is made first (wineboot -i, about
# 5 s), once, however many tests start at the same time, so a fresh machine needs no
# set-up by hand.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No prompt to fetch the .NET and HTML engines: KORVAL uses neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -e "$prefix/.korval-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -e "$prefix/.korval-ready" ]; then
      # The lock stays with this shell: the Wine server that wineboot leaves running must
      # not hold it. What Wine says while it makes the prefix goes to a log beside it.
      wineboot -i >"$prefix.log" 2>&1 9>&-
      touch "$prefix/.korval-ready"
    fi
  ) 9>"$prefix.lock"
fi
# On a terminal (the program itself in tmux), Wine runs it and nothing else.
if [ -t 0 ] || [ -t 1 ]; then exec wine "$@"; fi
# Under ctest -j8 Wine (8.0) now and then ends a start at once, with status 1, having run
# none of the program and written nothing: about one start in a few thousand. Such a start,
# and only such a one, is made again, once, and noted in $prefix.retries; a program that
# fails twice in a row fails, and one that says anything is never started again.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
  status=0
  wine "$@" >"$out" 2>"$err" || status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq 2 ]; then break; fi
  echo "$(date -u +%FT%TZ) status $status with no output, started again: $*" >>"$prefix.retries"
done
cat "$out"
cat "$err" >&2
exit "$status"
