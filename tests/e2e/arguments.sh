#!/usr/bin/env bash
# The command line: --help and --version answer on standard output with status 0, anything
# else is refused on standard error with status 2. None of them needs a terminal or writes
# a file in the current folder.
source "$(dirname "$0")/lib.bash"
cd "$WORK"
run() {  # runs korval with the arguments given, no terminal, into out/err/status
  set +e
  "$KORVAL_BIN" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
  echo $? >"$WORK/status"
  set -e
}
nothing_written() {
  [ -z "$(ls -A "$WORK" | grep -vxE 'out|err|status')" ] || fail "$1 wrote $(ls -A "$WORK")"
}

for help in --help -h; do
  run "$help"
  [ "$(cat "$WORK/status")" = 0 ] || fail "$help: status $(cat "$WORK/status")"
  [ "$(head -1 "$WORK/out")" = "Usage: korval [--help | --version]" ] || fail "$help: usage"
  grep -qF "DEFAULT.DAT" "$WORK/out" || fail "$help: no word of DEFAULT.DAT"
  grep -qF "See man korval." "$WORK/out" || fail "$help: no manual page"
  [ ! -s "$WORK/err" ] || fail "$help: said on stderr: $(cat "$WORK/err")"
  nothing_written "$help"
done

for version in --version -V; do
  run "$version"
  [ "$(cat "$WORK/status")" = 0 ] || fail "$version: status"
  [ "$(cat "$WORK/out")" = "korval 5.4" ] || fail "$version: said '$(cat "$WORK/out")'"
  nothing_written "$version"
done

run --metric
[ "$(cat "$WORK/status")" = 2 ] || fail "unknown argument: status $(cat "$WORK/status")"
[ ! -s "$WORK/out" ] || fail "unknown argument: said on stdout"
[ "$(cat "$WORK/err")" = "korval: unknown argument '--metric'
Usage: korval [--help | --version]" ] || fail "unknown argument: said '$(cat "$WORK/err")'"
nothing_written "--metric"
echo "PASS arguments"
