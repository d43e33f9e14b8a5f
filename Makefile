# Set-up and everyday commands. `make run` and `make test` install whatever build
# dependency is missing (scripts/packages.txt), configure, build, and then run or test.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
RUN_DIR ?= run

.PHONY: deps configure build run test bench format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@mkdir -p $(RUN_DIR)
	@cd $(RUN_DIR) && ../$(BUILD_DIR)/src/korval

test: build
	@ctest --preset $(PRESET)

bench: build
	@$(BUILD_DIR)/bench/korval_bench

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
