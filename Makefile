# Set-up and everyday commands. `make run` and `make test` install whatever build
# dependency is missing (scripts/packages.txt), configure, build, and then run or test.
# `make help` lists the targets.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
RUN_DIR ?= run
# ON turns every build warning into an error (CI does).
WERROR ?= OFF
KORVAL_BIN := $(abspath $(BUILD_DIR)/korval)

.PHONY: help deps configure build run test fuzz fuzz-long bench format format-check \
        release-check clean install package readme-screens web serve test-web web-measure \
        deps-windows deps-windows-test windows test-windows

help:
	@echo "make run            build and start KORVAL in RUN_DIR (default ./run)"
	@echo "make test           build and run every test: normal, sanitizers, browser, Wine"
	@echo "make web            the browser build: a static site in build/web/site"
	@echo "make serve          serve build/web/site at http://127.0.0.1:SERVE_PORT/ (8000; 0: any)"
	@echo "make test-web       the page in headless Chromium against the native program"
	@echo "make web-measure    the page's size, load time and bytes per typed digit, into README"
	@echo "make fuzz           a short fuzz run of each target (FUZZ_SECONDS=30)"
	@echo "make fuzz-long      an hour per fuzz target"
	@echo "make bench          the benchmarks"
	@echo "make install        install under PREFIX (default /usr/local; DESTDIR honoured)"
	@echo "make package        the Debian package in $(BUILD_DIR)"
	@echo "make windows        the Windows zip, build/windows-package/korval-<version>-win64.zip"
	@echo "                    (needs only the mingw-w64 cross compiler, no Wine, no tests)"
	@echo "make test-windows   build for Windows with the tests and run them under Wine"
	@echo "make release-check  build and install without the tests and their libraries"
	@echo "make format         format the sources with clang-format"
	@echo "make format-check   fail on any source that is not formatted"
	@echo "make readme-screens rewrite the README's screen captures"
	@echo "make clean          remove build/"
	@echo "Variables: PRESET=$(PRESET) RUN_DIR=$(RUN_DIR) WERROR=$(WERROR) PREFIX, DESTDIR"

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) -DKORVAL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@mkdir -p "$(RUN_DIR)"
	@cd "$(RUN_DIR)" && "$(KORVAL_BIN)"

# Every test twice: in the normal build, and under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the browser build's page in headless Chromium and the
# Windows build's tests under Wine.
test: build
	@ctest --preset $(PRESET)
	@cmake --preset asan -DKORVAL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan
	@$(MAKE) --no-print-directory test-web
	@$(MAKE) --no-print-directory test-windows

# The browser build: the program as WebAssembly, the page and xterm.js in build/web/site, a
# static folder for any static host. Its tests compare the page with the native build's
# program, run by native_screens of that build.
NATIVE_SCREENS := $(abspath $(BUILD_DIR))/tests/browser/native_screens
web: deps
	@cmake --preset web -DKORVAL_WERROR=$(WERROR) -DKORVAL_NATIVE_SCREENS=$(NATIVE_SCREENS) >/dev/null
	@cmake --build --preset web

# The site on this machine only, for a look in a browser; python3 prints the address.
SERVE_PORT ?= 8000
serve: web
	@python3 -u -m http.server --bind 127.0.0.1 --directory build/web/site $(SERVE_PORT)

# Each test and the whole run have a time limit (tests/browser/CMakeLists.txt).
test-web: build web
	@ctest --preset web

# The goals in the README's "In a browser", measured and written into README.md;
# SCREENSHOT=docs/web-page.png also rewrites the page's picture after a fill.
web-measure: web
	@node build/web/tests/browser/measure.mjs build/web/site --readme README.md \
	  $(if $(SCREENSHOT),--screenshot $(SCREENSHOT))

# The Windows console build, cross-compiled with mingw-w64. The zip a Windows user downloads
# (korval.exe, README.txt and LICENSE.txt) comes from a build without the tests, which needs
# the cross compiler and the `windows` group of scripts/packages.txt alone: the generators the
# build runs are made with the native compiler. The tests' build (preset windows) runs them
# under Wine, in a Wine prefix of the build directory's own.
deps-windows:
	@bash scripts/install-deps.sh windows

deps-windows-test: deps deps-windows
	@bash scripts/install-deps.sh windows-test

windows: deps-windows
	@cmake --preset windows-package -DKORVAL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset windows-package
	@cd build/windows-package && cpack >/dev/null
	@ls build/windows-package/korval-*-win64.zip

# The unit tests under Wine, the program on Wine's console in tmux next to the POSIX
# program of the native build (built first), and the zip.
test-windows: build deps-windows-test
	@cmake --preset windows -DKORVAL_WERROR=$(WERROR) -DKORVAL_POSIX_PROGRAM=$(KORVAL_BIN) >/dev/null
	@cmake --build --preset windows
	@ctest --preset windows

# The libFuzzer targets: a short run from the committed seeds (CI), or a long one.
FUZZ_SECONDS ?= 30
fuzz: deps
	@cmake --preset fuzz -DKORVAL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/fuzz.sh build/fuzz/fuzz $(FUZZ_SECONDS)

fuzz-long:
	@$(MAKE) fuzz FUZZ_SECONDS=3600

bench: build
	@$(BUILD_DIR)/bench/korval_bench

# Installs korval and its manual page under PREFIX (DESTDIR is honoured for staging).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, korval_<version>-1_<arch>.deb, in the build directory.
package: build
	@cd $(BUILD_DIR) && cpack

# The program alone, as a distribution builds it: no GoogleTest, no Google Benchmark.
release-check: deps
	@bash scripts/release-check.sh

# Rewrites the README's screen captures from the program as it is now.
readme-screens: build
	@bash scripts/readme-screens.sh --write $(BUILD_DIR)/korval README.md

format: deps
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: deps
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
