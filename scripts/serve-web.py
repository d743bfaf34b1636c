#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves the program's page on 127.0.0.1 until interrupted:
    serve-web.py SITE [PORT]"""
import functools
import http.server
import sys


class Files(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.woff2': 'font/woff2', '.js': 'text/javascript'}
    # They name the build, so the browser asks each time whether they changed.
    NAMING_THE_BUILD = {'/', '/index.html', '/sw.js'}

    def end_headers(self):
        if self.path.split('?')[0] in self.NAMING_THE_BUILD:
            self.send_header('Cache-Control', 'no-cache')
        super().end_headers()


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Files, directory=site))
    print('The program is at http://127.0.0.1:%d/ (Ctrl+C ends this)' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == '__main__':
    main()
