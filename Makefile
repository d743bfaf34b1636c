# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
MAKEFLAGS += --no-print-directory
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
RUNS ?= 21

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@scripts/bootstrap.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD_DIR)/app/recognizer

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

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

clean:
	rm -rf $(BUILD_DIR)
