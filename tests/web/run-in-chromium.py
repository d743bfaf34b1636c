#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a test program of the web tree inside a page in headless Chromium:
    run-in-chromium.py SITE PROGRAM [GTEST ARGUMENTS...]
SITE holds runner.html, the page's fonts and PROGRAM.js with its
WebAssembly. Prints what the program printed; ends with its status, or 1
with the reason when it crashed or did not end within the time limit."""

import sys
import time
import urllib.parse

import browser

TIME_LIMIT = 90  # seconds


def main():
    site, program, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    with browser.served(site) as address, \
            browser.chromium(arguments=['--enable-blink-features=ComputedAccessibilityInfo']) as page:
        query = urllib.parse.urlencode({'test': program, 'args': ' '.join(arguments)})
        page.get(address + 'runner.html?' + query)
        deadline = time.monotonic() + TIME_LIMIT
        status = None
        while status is None and time.monotonic() < deadline:
            time.sleep(0.1)
            status = page.execute_script('return window.testStatus === undefined ? null : window.testStatus')
        print('\n'.join(page.execute_script('return window.testOutput')))
    if status is None:
        print('run-in-chromium.py: %s did not end within %d s' % (program, TIME_LIMIT))
        return 1
    if status == 'crashed':
        return 1
    return int(status)


if __name__ == '__main__':
    sys.exit(main())
