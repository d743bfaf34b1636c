#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs what CI runs, .ci/run, on N clean clones of this repository's last
# commit, one after another, and prints each run's result and time.
#   ci-repeat.sh [--first-start] [--cores C] [--busy B] N
# --first-start gives each run what a new machine has: a new, empty home
# folder, cache and runtime folder, so that Wine, fontconfig and Qt start for
# the first time. --cores C pins each run to the first C cores, and --busy B
# runs B busy loops beside it, as a loaded machine would. A failed run's log
# and clone are kept; a passed run's go.
set -euo pipefail
source "$(dirname "$0")/machine-shape.sh"
usage="usage: $0 [--first-start] [--cores C] [--busy B] N"
first_start=false
cores=
busy=0
while (($# > 1)); do
    case $1 in
    --first-start) first_start=true ;;
    --cores) cores=${2:?$usage} && shift ;;
    --busy) busy=${2:?$usage} && shift ;;
    *) echo "$usage" >&2 && exit 2 ;;
    esac
    shift
done
runs=${1:?$usage}
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse --short HEAD)
failed=0
for ((run = 1; run <= runs; ++run)); do
    work=$(mktemp -d "${TMPDIR:-/tmp}/ci-repeat.XXXXXX")
    git clone -q "$top" "$work/clone"
    environment=()
    if $first_start; then
        mkdir -p "$work/home/.cache" "$work/runtime"
        chmod 700 "$work/runtime"
        environment=(HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
            XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share")
    fi
    start=$SECONDS
    status=0
    (cd "$work/clone" && with_shape "$cores" "$busy" env "${environment[@]}" bash .ci/run) >"$work/log" 2>&1 ||
        status=$?
    took=$((SECONDS - start))
    # Not "$(... && echo ...)": under set -e a substitution that fails ends the script.
    shape=$(shape_words "$cores" "$busy")
    how="run $run of $runs ($commit$shape): "
    if $first_start; then
        how="run $run of $runs ($commit, first start$shape): "
    fi
    if ((status == 0)); then
        echo "${how}passed in $((took / 60)) min $((took % 60)) s"
        rm -rf "$work"
    else
        failed=$((failed + 1))
        echo "${how}failed with status $status after $((took / 60)) min $((took % 60)) s; log in $work/log"
        grep -E '\*\*\*|Failed|FAILED|Timeout|Error' "$work/log" | tail -n 15 || true
    fi
done
((failed == 0))
