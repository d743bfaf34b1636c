#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What each Windows program asks of Wine's server from its start until its
main thread first waits for a message, counted by a server of the prefix's
that traces every request (wineserver -d1): the requests of the program's
own threads, up to and with its main thread's first get_message that finds
nothing waiting. The counts repeat to within a few requests; the median of
ROUNDS starts is printed, and ours beside the reference's.

    server_requests.py SCREEN PREFIX PROBE ROUNDS PROGRAM REFERENCE EMPTY

Run it under scripts/wine-layout.sh's placing (bench-wine.sh does), with the
prefix's own server and X server stopped: it starts its own."""

import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 1.05
REQUEST = re.compile(r'^([0-9a-f]{4}): ([a-z_]+)\(')
REPLY = re.compile(r'^([0-9a-f]{4}): ([a-z_]+)\(\) = (\S+)')
NEW_THREAD = re.compile(r'\btid=([0-9a-f]{4})')


def count(lines):
    """The requests of the program that starts in these lines, up to its
    first wait for a message; None if it has not waited yet."""
    main, ours, requests = None, set(), 0
    for line in lines:
        reply = REPLY.match(line)
        if reply:
            thread, name, result = reply.groups()
            if thread in ours and name == 'new_thread':
                made = NEW_THREAD.search(line)
                if made:
                    ours.add(made.group(1))
            if thread == main and name == 'get_message' and result == 'PENDING':
                return requests
            continue
        request = REQUEST.match(line)
        if not request:
            continue
        thread, name = request.groups()
        if main is None and name == 'init_first_thread':
            main = thread
            ours.add(thread)
        if thread in ours:
            requests += 1
    return None


def started(command, environment, **options):
    return subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, start_new_session=True, **options)


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGKILL)
    process.wait()


def main():
    screen, prefix, probe, rounds, programs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5:8]
    work = tempfile.mkdtemp(prefix='server-requests-')
    environment = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=')
    xvfb = started(['Xvfb', '-displayfd', '1', '-screen', '0', screen, '-nolisten', 'tcp', '-noreset'],
                   environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    environment['DISPLAY'] = ':' + xvfb.stdout.readline().decode().strip()
    trace_path = os.path.join(work, 'trace')
    trace = open(trace_path, 'wb')
    server = started(['wineserver', '-f', '-d1', '-p'], environment, stdout=subprocess.DEVNULL, stderr=trace)
    desktop = None
    try:
        subprocess.run(['wineboot'], env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120, check=False)
        desktop = started(['wine', probe, 'desktop', 'hold'], environment, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL)
        desktop.stdout.readline()
        counts = [[], [], []]
        for _ in range(rounds):
            for index, program in enumerate(programs):
                trace.flush()
                start = os.path.getsize(trace_path)
                process = started(['wine', program], environment, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
                deadline = time.monotonic() + 60
                found = None
                while found is None and time.monotonic() < deadline and process.poll() is None:
                    time.sleep(0.1)
                    with open(trace_path, 'rb') as traced:
                        traced.seek(start)
                        found = count(traced.read().decode('latin-1').split('\n'))
                stop(process)
                if found is None:
                    sys.exit('server_requests.py: %s never waited for a message (it %s)' % (
                        program, 'ended' if process.returncode is not None else 'took too long'))
                counts[index].append(found)
    finally:
        for process in (desktop, server):
            if process:
                stop(process)
        subprocess.run(['wineserver', '-k'], env=environment, stderr=subprocess.DEVNULL, check=False)
        stop(xvfb)
        trace.close()
        os.remove(trace_path)
        os.rmdir(work)
    ours, reference, empty = (statistics.median(c) for c in counts)
    ratio = ours / reference
    print('\nrequests to Wine\'s server until the first wait for a message, median of %d starts (min max):' % rounds)
    for name, values in zip(('ours', 'reference', 'empty window'), counts):
        print('  %-14s %6d  (%d %d)' % (name, statistics.median(values), min(values), max(values)))
    print('ours/reference %6.3f   target %.2f  %s' % (ratio, TARGET, 'within' if ratio <= TARGET else 'ABOVE'))


if __name__ == '__main__':
    main()
