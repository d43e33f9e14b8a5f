#!/usr/bin/env bash
# Builds and installs KORVAL as a distribution would, with the tests off and GoogleTest and
# Google Benchmark made unfindable (a find_package of either fails the configure), so that
# the build is proven to need only ncursesw,
# libpng, libsixel and the font data; then runs the installed program's --version.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# -O2, as Debian builds its packages: GCC 12 at -O3 warns of overlapping copies deep inside
# std::string that cannot happen (its bug 105329), and CI treats warnings as errors.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKORVAL_WERROR="${WERROR:-OFF}" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/korval usr/share/man/man1/korval.1.gz; do
  [ -f "$stage/$file" ] || { echo "release-check: $file was not installed" >&2; exit 1; }
done
[ "$("$stage/usr/bin/korval" --version)" = "korval $(sed -n 's/^project(korval VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] ||
  { echo "release-check: the installed korval does not give its version" >&2; exit 1; }
echo "release-check: built and installed without the test libraries"
