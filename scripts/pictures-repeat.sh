#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every picture test N times in a row, in the trees as built (make
# build-qt build-windows build-web): the page's in each engine, Qt's, and the
# Windows program's under Wine; prints how many runs of each passed, and
# keeps a failed run's output.
#   pictures-repeat.sh [--cores C] [--busy B] N
# --cores C pins each run to the first C cores, --busy B runs B busy loops
# beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/machine-shape.sh
usage="usage: $0 [--cores C] [--busy B] N"
cores=
busy=0
while (($# > 1)); do
    case $1 in
    --cores) cores=${2:?$usage} && shift ;;
    --busy) busy=${2:?$usage} && shift ;;
    *) echo "$usage" >&2 && exit 2 ;;
    esac
    shift
done
runs=${1:?$usage}
# shellcheck source=/dev/null # written by CMake into the tree
source build-web/tree.env
logs=$(mktemp -d "${TMPDIR:-/tmp}/pictures-repeat.XXXXXX")

web=(env PAGE_CHECKERS="$PWD/build-web/checkers/node_modules" "$PYTHON" tests/web/e2e_test.py)
web_pictures=(ThePictures ThePicturesAtOneAndAHalf TheDarkScheme InForcedColours OnAnyScreen
    BeforeTheProgramRuns.test_shows_that_it_is_loading_and_does_once_it_runs_what_the_user_did)
declare -A suites=(
    [chromium]="${web[*]} chromium build-web/app/web/site tests/golden $logs/artifacts ${web_pictures[*]}"
    [firefox]="${web[*]} firefox build-web/app/web/site tests/golden $logs/artifacts ${web_pictures[*]}"
    [webkit]="${web[*]} webkit build-web/app/web/site tests/golden $logs/artifacts ${web_pictures[*]}"
    [qt]="ctest --test-dir build-qt --output-on-failure --no-tests=error -R ^(MainWindowPicture|MainWindowAt144.Picture|MainWindowUnderADesktopPalette.Dark)"
    [wine]="build-qt/tests/wine/e2e_windows_test --gtest_filter=*LooksAsReviewed*"
)
declare -A passed=()
for suite in "${!suites[@]}"; do
    passed[$suite]=0
done
failed=0
for ((run = 1; run <= runs; ++run)); do
    for suite in chromium firefox webkit qt wine; do
        log=$logs/$suite-$run.log
        read -r -a command <<<"${suites[$suite]}"
        if with_shape "$cores" "$busy" "${command[@]}" >"$log" 2>&1; then
            passed[$suite]=$((passed[$suite] + 1))
            rm -f "$log"
        else
            failed=$((failed + 1))
            echo "run $run: $suite failed; its output is in $log"
        fi
    done
done
for suite in chromium firefox webkit qt wine; do
    echo "$suite: ${passed[$suite]} of $runs runs passed$(shape_words "$cores" "$busy")"
done
((failed == 0)) && rm -rf "$logs"
((failed == 0))
