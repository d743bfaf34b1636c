# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by each script that starts Wine, before it starts it: runs the
# script again with the process's addresses placed without randomness, which
# every Wine process it starts inherits.
# Debian's Wine has no preloader to hold the fixed addresses Windows programs
# need; its loader takes them only once it runs, and the kernel starts the
# loader's heap anywhere in the 1 GB after it. A start whose heap (132 kB)
# lay on the fixed page of Wine's shared data, about 1 in 6,000, ended with
# status 1 and "failed to map the shared user data", said only when Wine's
# errors are shown. Placed without randomness, the heap starts 48 MB below
# that page.
if (((16#$(</proc/self/personality) & 16#40000) == 0)); then
    exec setarch "$(uname -m)" --addr-no-randomize "$BASH" "$0" "$@"
fi
