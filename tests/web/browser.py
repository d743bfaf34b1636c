# SPDX-License-Identifier: MIT
"""What the web tests and benchmarks share: a folder served on 127.0.0.1,
and headless Chromium driven through its WebDriver by Selenium. Both are
stopped when their `with` block ends, however it ends."""

import contextlib
import functools
import http.server
import os
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


class _Files(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.woff2': 'font/woff2', '.js': 'text/javascript'}

    def log_message(self, format, *arguments):
        pass


@contextlib.contextmanager
def served(folder):
    """The folder's files at http://127.0.0.1:PORT/, a port of the system's choosing."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(_Files, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield 'http://127.0.0.1:%d/' % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


@contextlib.contextmanager
def chromium(width=1280, height=1024, scale=1.0, arguments=()):
    """Headless Chromium of a window of that size and device pixel ratio, with
    a profile of its own that nothing outside reaches: no background network,
    no updates, no sync. Its sandbox is off only for root, whom it refuses
    to start for otherwise."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    as_root = ['--no-sandbox'] if os.geteuid() == 0 else []
    for argument in ['--headless=new', *as_root, '--disable-gpu', '--disable-dev-shm-usage',
                     '--window-size=%d,%d' % (width, height), '--force-device-scale-factor=%g' % scale,
                     '--no-first-run', '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--disable-quic', *arguments]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
