# Set-up and everyday commands. `make run` and `make test` install whatever build
# dependency is missing (scripts/packages.txt), configure, build, and then run or test.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
RUN_DIR ?= run

.PHONY: deps configure build run test fuzz fuzz-long bench format clean install package readme-screens

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@mkdir -p $(RUN_DIR)
	@cd $(RUN_DIR) && ../$(BUILD_DIR)/korval

# Every test twice: in the normal build, and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: build
	@ctest --preset $(PRESET)
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# The libFuzzer targets: a short run from the committed seeds (CI), or a long one.
FUZZ_SECONDS ?= 30
fuzz: deps
	@cmake --preset fuzz >/dev/null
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

# Rewrites the README's screen captures from the program as it is now.
readme-screens: build
	@bash scripts/readme-screens.sh --write $(BUILD_DIR)/korval README.md

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
