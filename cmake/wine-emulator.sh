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
exec wine "$@"
