# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
MAKEFLAGS += --no-print-directory
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
RUNS ?= 21
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps build build-sanitize build-fuzz run test test-plain test-sanitize test-fuzz fuzz-long \
	bench screenshot golden install package clean

all: build

deps:
	@scripts/bootstrap.sh

build: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The whole suite again, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps
	@[ -f $(SANITIZE_DIR)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DRECOGNIZER_SANITIZE=ON -DRECOGNIZER_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

build-fuzz: deps
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DCMAKE_CXX_COMPILER=clang++ -DRECOGNIZER_FUZZ=ON
	cmake -S . -B $(FUZZ_DIR) -DFUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	cmake --build $(FUZZ_DIR) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD_DIR)/app/recognizer

test: test-plain test-fuzz test-sanitize

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	ctest --test-dir $(FUZZ_DIR) --output-on-failure

test-sanitize: build-sanitize
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# A longer fuzzing run: make fuzz-long FUZZ_SECONDS=3600
fuzz-long: build-fuzz
	$(FUZZ_DIR)/tests/fuzz/strtoint_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		$(FUZZ_DIR)/tests/fuzz/corpus tests/fuzz/corpus

# The core's speed, then start-up against a plain Qt window of the same
# controls on a virtual display, then the window's response to clicks.
bench: build
	$(BUILD_DIR)/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
		$(BUILD_DIR)/bench/startup_bench --runs $(RUNS) $(BUILD_DIR)/app/recognizer $(BUILD_DIR)/bench/reference_window
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/response_bench

# A PNG of the window, taken on a virtual display.
screenshot: build
	@scripts/screenshot.sh $(BUILD_DIR) $(BUILD_DIR)/screenshot.png

# Redraws the reference pictures of the window tests into tests/golden;
# look at every changed picture before committing it.
golden: build
	UPDATE_GOLDEN=1 ctest --test-dir $(BUILD_DIR) -R Picture --output-on-failure
	@git status --short tests/golden

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
