# SPDX-License-Identifier: MIT
# make run   - install what the program needs, build it, start it
# make test  - install what the tests need, build, run every test
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
RUNS ?= 21
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps-run deps-web deps-test build-qt build-qt-wayland build-program build-sanitize build-fuzz \
	build-windows build-web run run-web test test-qt test-qt-wayland test-sanitize test-fuzz test-windows test-web \
	format-check fuzz-long bench screenshot golden install package package-check clean

all: build-qt

deps-run:
	@scripts/bootstrap.sh run

deps-web:
	@scripts/bootstrap.sh web

deps-test:
	@scripts/bootstrap.sh test

# Each tree from its preset: configured every time, so that a changed preset
# applies (quick when nothing changed), then built. $(call tree,PRESET[,OPTIONS[,TARGETS]])
define tree
	@cmake --preset $(1) $(2) >/dev/null
	cmake --build --preset $(1) -j $(JOBS) $(3)
endef

build-program: deps-run
	$(call tree,program)

build-qt: deps-test
	$(call tree,qt)

# The program over a Qt without X11, as on macOS or Windows, for the shared
# suites on Wayland.
build-qt-wayland: deps-test
	$(call tree,qt-wayland)

# The whole suite again, with AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps-test
	$(call tree,sanitize)

build-fuzz: deps-test
	$(call tree,fuzz,-DFUZZ_SECONDS=$(FUZZ_SECONDS))

# The program for Windows and its tests, cross-built with MinGW-w64.
build-windows: deps-test
	$(call tree,windows)

# The program and its tests as web pages, built with Emscripten.
build-web: deps-test
	$(call tree,web)

run: build-program
	@build-program/app/qt/recognizer

# The page alone, served on 127.0.0.1 until Ctrl+C.
run-web: deps-web
	$(call tree,web,-DBUILD_TESTING=OFF,--target web_site)
	@scripts/serve-web.py build-web/app/web/site

# The Windows tree first: the Linux tree's end-to-end tests run its program under Wine.
test: format-check test-windows test-web test-qt test-qt-wayland test-fuzz test-sanitize package-check

format-check: deps-test
	@scripts/format-check.sh

test-qt: build-qt
	ctest --preset qt -j $(JOBS)

test-qt-wayland: build-qt-wayland
	ctest --preset qt-wayland -j $(JOBS)

# Under Wine, in the tree's own prefix, on an X server of the tests' own.
test-windows: build-windows
	ctest --preset windows -j $(JOBS)

# In Node, and in Chromium, Firefox and WebKitGTK.
test-web: build-web
	ctest --preset web -j $(JOBS)

test-fuzz: build-fuzz
	ctest --preset fuzz

test-sanitize: build-sanitize
	$(SANITIZER_ENV) ctest --preset sanitize -j $(JOBS)

# A longer fuzzing run: make fuzz-long FUZZ_SECONDS=3600
fuzz-long: build-fuzz
	build-fuzz/tests/fuzz/strtoint_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		build-fuzz/tests/fuzz/corpus tests/fuzz/corpus

# The core's speed, then start-up against a plain Qt window of the same
# controls and an empty one on a virtual display (wall clock, then
# instructions and page faults), with a session bus of their own that none
# of them has to launch, then the window's response to clicks, then the
# Windows program's start-up under Wine against the same window written with
# the Windows API and an empty one, then the page's bytes and first paint in
# Chromium against the same form written in HTML and an empty page, its
# take-over in each engine, and its start on a phone's network.
bench: build-qt build-windows build-web
	build-qt/bench/qt/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	. build-qt/tree.env && xvfb-run --auto-servernum --server-args="-screen 0 $$TEST_SCREEN -noreset" dbus-run-session -- \
		build-qt/bench/qt/startup_bench --runs $(RUNS) build-qt/app/qt/recognizer build-qt/bench/qt/reference_window \
		build-qt/bench/qt/empty_window
	QT_QPA_PLATFORM=offscreen build-qt/bench/qt/response_bench
	scripts/bench-wine.sh $(RUNS) build-qt/bench/qt/startup_bench build-windows
	. build-web/tree.env && $$PYTHON bench/web/web_bench.py build-web/app/web/site $(RUNS)

# A PNG of the window, taken on a virtual display.
screenshot: build-qt
	@scripts/screenshot.sh build-qt build-qt/screenshot.png

# Redraws the reference pictures of the window tests into tests/golden, the
# Windows program's under Wine included; look at every changed picture
# before committing it.
golden: build-windows build-web build-qt
	UPDATE_GOLDEN=1 ctest --preset qt -R '(Picture|^EndToEndWindows$$)'
	UPDATE_GOLDEN=1 ctest --preset web -R '^PageEndToEnd\.'
	@git status --short tests/golden

# The whole program tree: make run builds the program alone, not its manual page and changelog.
install: deps-run
	$(call tree,program,,--target all)
	cmake --install build-program --prefix $(PREFIX)

# build-package/recognizer_<version>_amd64.deb and its debug symbols, the
# Windows installer recognizer-<version>-setup.exe and recognizer-<version>-win64.zip
package: deps-test
	@scripts/package.sh

# Two packages of the same commit are the same bytes, lintian is content, and
# the Windows installer installs, upgrades and uninstalls cleanly under Wine.
package-check: deps-test
	@scripts/package-check.sh

clean:
	rm -rf build-qt build-qt-wayland build-program build-sanitize build-fuzz build-windows build-web build-package \
		build-package-windows build-package-web
