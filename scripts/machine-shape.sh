# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the repeat scripts: a run on a machine of another shape than
# this one, as CI may give: fewer cores, or cores busy with other work.

# with_shape CORES BUSY COMMAND...: runs the command pinned to the first
# CORES cores (all of them where CORES is empty), with BUSY busy loops beside
# it until it ends; its status.
with_shape() {
    local cores=$1 busy=$2
    shift 2
    local loops=() status=0 loop
    for ((loop = 0; loop < busy; ++loop)); do
        (while :; do :; done) &
        loops+=($!)
    done
    # Stopped however this ends.
    # shellcheck disable=SC2064 # the loops of this call
    trap "kill ${loops[*]} 2>/dev/null" EXIT
    if [[ -n $cores ]]; then
        taskset --cpu-list "0-$((cores - 1))" "$@" || status=$?
    else
        "$@" || status=$?
    fi
    if ((${#loops[@]} > 0)); then
        kill "${loops[@]}" 2>/dev/null || true
        wait "${loops[@]}" 2>/dev/null || true
    fi
    trap - EXIT
    return "$status"
}

# shape_words CORES BUSY: the shape in words, for a run's line.
shape_words() {
    local words=()
    [[ -n $1 ]] && words+=("pinned to $1 cores")
    (($2 > 0)) && words+=("$2 busy loops beside it")
    ((${#words[@]} > 0)) && printf ', %s' "${words[@]}"
    return 0
}
