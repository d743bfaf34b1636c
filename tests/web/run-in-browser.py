#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a test program of the web tree inside a page of a browser engine:
    run-in-browser.py ENGINE SITE PROGRAM [GTEST ARGUMENTS...]
SITE holds runner.html, the page's fonts and PROGRAM.js with its
WebAssembly. Prints what the program printed; ends with its status, or 1
with the reason when it crashed or did not end within the time limit."""

import sys
import time
import urllib.parse

import browser

TIME_LIMIT = 90  # seconds


def main():
    engine, site, program, arguments = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    browser.end_within(TIME_LIMIT + 20)
    if engine != 'chromium':
        # Only Chromium tells a page the names it gives assistive technology;
        # the end-to-end suite hears them in every engine, through its driver.
        arguments = arguments + ['--gtest_filter=-*ScreenReadersHear*']
    # Chromium tells a page the names it gives assistive technology when asked to.
    told = ['--enable-blink-features=ComputedAccessibilityInfo'] if engine == 'chromium' else []
    with browser.served(site) as served, browser.page_in(engine, arguments=told) as page:
        query = urllib.parse.urlencode({'test': program, 'args': ' '.join(arguments)})
        page.open(served.address + 'runner.html?' + query)
        deadline = time.monotonic() + TIME_LIMIT
        status = None
        while status is None and time.monotonic() < deadline:
            time.sleep(0.1)
            status = page.run('return window.testStatus === undefined ? null : window.testStatus')
        print('\n'.join(page.run('return window.testOutput || []')))
    if status is None:
        print('run-in-browser.py: %s did not end within %d s in %s' % (program, TIME_LIMIT, engine))
        return 1
    if status == 'crashed':
        return 1
    return int(status)


if __name__ == '__main__':
    sys.exit(main())
