#!/usr/bin/env bash
# The Windows zip's own build (preset windows-package) needs the cross compiler and nothing of
# the tests: configured here afresh, it has no emulator to run Windows programs with, no test
# and no GoogleTest, and none of its commands starts Wine; the programs it runs itself (the
# font table generator, the icon's drawer) are the native ones of its build-tools/ sub-build.
# Usage: windows_package_build_test.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
source_dir=$(realpath "$1")
out="$PWD/windows-package-check"
rm -rf "$out"

die() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source_dir" --preset windows-package -B "$out" >"$out.log" 2>&1 ||
  { cat "$out.log" >&2; die "configure"; }
! grep -q "CMAKE_CROSSCOMPILING_EMULATOR" "$out/CMakeCache.txt" ||
  die "an emulator: $(grep CMAKE_CROSSCOMPILING_EMULATOR "$out/CMakeCache.txt")"
tests=$(cd "$out" && ctest -N | sed -n 's/^Total Tests: //p')
[ "$tests" = "0" ] || die "$tests tests in the package build"
targets=$(ninja -C "$out" -t targets all | sed 's/:.*//')
! grep -qiE "gtest|_tests(\.exe)?$" <<<"$targets" ||
  die "test targets: $(grep -iE "gtest|_tests(\.exe)?$" <<<"$targets" | head -5 | tr '\n' ' ')"
commands=$(ninja -C "$out" -t commands all)
! grep -qi "wine" <<<"$commands" || die "a command with Wine: $(grep -i wine <<<"$commands" | head -1)"
for tool in make_triplex_table draw_icon; do
  grep -q "&& $out/build-tools/src/graphics/$tool " <<<"$commands" ||
    die "$tool is not run from the native build-tools/: $(grep "$tool" <<<"$commands" | head -3)"
done
echo "1 passed, 0 failed"
