#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A page suite that is told to stop, or that hangs past its limit, ends with
a status and one line saying why, and leaves no browser, driver or X server
running:
    suite_end_test.py ENGINE
Each case runs a small suite that opens a page of ENGINE and then waits for
good; the case stops it at that chosen point."""

import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import unittest

ENGINE = sys.argv[1]

# The suite: a page open, then a wait that never ends by itself. Its time
# limit starts once the page is open when it is given one, so that the limit
# is not reached before.
HERE = os.path.dirname(os.path.abspath(__file__))
SUITE = textwrap.dedent('''
    import sys, threading
    sys.path.insert(0, %r)
    import browser
    engine, limit = sys.argv[1], sys.argv[2:]
    if not limit:
        browser.end_within(300)
    with browser.served(%r) as site, browser.page_in(engine) as page:
        page.open(site.address)
        if limit:
            browser.end_within(float(limit[0]))
        print('open', flush=True)
        threading.Event().wait()
''') % (HERE, HERE)


def processes():
    """{pid: (parent, state)} of every process, as ps tells them."""
    listed = subprocess.run(['ps', '-e', '-o', 'pid=,ppid=,stat='], capture_output=True, text=True, check=True)
    return {int(pid): (int(parent), state) for pid, parent, state in map(str.split, listed.stdout.splitlines())}


def descendants(pid):
    table = processes()
    found, below = [], [pid]
    while below:
        parent = below.pop()
        children = [child for child, (its_parent, _) in table.items() if its_parent == parent]
        found += children
        below += children
    return found


def running(pids):
    """Those of pids that run still (a zombie has let go of all it held)."""
    table = processes()
    return [pid for pid in pids if pid in table and not table[pid][1].startswith('Z')]


class ASuiteThatEndsEarly(unittest.TestCase):
    def run_suite(self, stop, limit=()):
        """The suite's status, what it said and the processes it had started,
        stopped by stop(suite) once its page is open. What it says goes to a
        file: a process it left behind would hold a pipe open."""
        errors = tempfile.TemporaryFile('w+')
        self.addCleanup(errors.close)
        suite = subprocess.Popen([sys.executable, '-c', SUITE, ENGINE, *limit], stdout=subprocess.PIPE,
                                 stderr=errors, text=True)
        self.addCleanup(suite.stdout.close)
        self.addCleanup(lambda: suite.poll() is None and suite.kill())
        said = suite.stdout.readline()
        started = descendants(suite.pid)
        self.addCleanup(lambda: [os.kill(pid, signal.SIGKILL) for pid in running(started)])
        if said != 'open\n':
            suite.kill()
            suite.wait()
            errors.seek(0)
            self.fail('the suite did not open its page (status %s): %s' % (suite.returncode, errors.read()))
        self.assertNotEqual(running(started), [], 'the page runs in processes of the suite\'s')
        stop(suite)
        status = suite.wait(timeout=60)
        errors.seek(0)
        return status, errors.read(), started

    def assert_nothing_left(self, started):
        self.assertEqual(running(started), [], 'processes the suite left running')

    def test_told_to_stop_it_stops_what_it_started_and_says_why(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal.Signals(number).name):
                status, errors, started = self.run_suite(lambda suite: suite.send_signal(number))
                self.assertEqual(status, 128 + number)
                self.assertEqual(errors.strip().splitlines()[-1],
                                 '-c: told to stop (%s); stopping what it started' % signal.Signals(number).name)
                self.assert_nothing_left(started)

    def test_past_its_limit_it_says_where_it_was_and_stops_what_it_started(self):
        status, errors, started = self.run_suite(lambda suite: None, ['2'])
        self.assertEqual(status, 1)
        self.assertIn('in <module>', errors, 'where the main thread was')
        self.assertEqual(errors.strip().splitlines()[-1], '-c: not done within 2 s; stopping what it started')
        self.assert_nothing_left(started)


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
