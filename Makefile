# The two set-up commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.

BUILD_DIR ?= build
BENCH_DIR ?= build-bench
FUZZ_DIR  ?= build-fuzz
JOBS      ?= $(shell nproc)
FUZZ_SECONDS ?= 60

export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR ?= $(HOME)/.cache/ccache
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all deps configure build run test bench fuzz format clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/corvela $(ARGS)

# Every test; one virtual display serves the tests that need a window. It
# never resets when its last client leaves, so a program starting at that
# moment cannot lose its connection.
test: build
	@if [ -n "$$DISPLAY" ]; then \
	  ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS); \
	else \
	  xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96 -noreset" ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS); \
	fi

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVELA_TESTS=OFF -DCORVELA_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCORVELA_TESTS=OFF -DCORVELA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@echo "fuzz targets are in $(FUZZ_DIR)/fuzz; run one with: make fuzz-run TARGET=fuzz_archive"

fuzz-run: fuzz
	mkdir -p $(FUZZ_DIR)/corpus/$(TARGET)
	$(FUZZ_DIR)/fuzz/$(TARGET) -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus/$(TARGET) fuzz/corpus/$(TARGET)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(FUZZ_DIR)
