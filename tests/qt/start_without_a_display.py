#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program built for a Qt without X11, started where no compositor
listens: it ends with status 1 and one line that says so, not with a signal.

    start_without_a_display.py PROGRAM"""

import subprocess
import sys
import tempfile

EXPECTED_START = 'recognizer: no display could be opened: '


def main():
    program = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as runtime:
        for platform in ('wayland', 'no-such-platform'):
            environment = {'PATH': '/usr/bin:/bin', 'XDG_RUNTIME_DIR': runtime, 'WAYLAND_DISPLAY': 'nothing-here',
                           'QT_QPA_PLATFORM': platform, 'LANG': 'C.UTF-8'}
            ended = subprocess.run([program], env=environment, capture_output=True, timeout=30)
            said = ended.stderr.decode(errors='replace')
            lines = said.splitlines()
            if ended.returncode != 1 or len(lines) != 1 or not lines[0].startswith(EXPECTED_START) or \
                    len(lines[0]) == len(EXPECTED_START):
                failures.append('on the platform "{}": status {}, said {!r}; expected status 1 and one line '
                                'starting {!r} with a reason'.format(platform, ended.returncode, said, EXPECTED_START))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
