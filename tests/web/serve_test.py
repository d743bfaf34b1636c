#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The script that serves the page for make run-web, as a host should:

    serve_test.py SERVE_SCRIPT SITE

the files that name the build with Cache-Control: no-cache, the rest
cacheable, each with its type."""

import subprocess
import sys
import unittest
import urllib.request

SERVE, SITE = sys.argv[1:3]


class TheServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = subprocess.Popen([sys.executable, SERVE, SITE, '0'], stdout=subprocess.PIPE,
                                      stdin=subprocess.DEVNULL, text=True)
        said = cls.server.stdout.readline()
        if 'http://127.0.0.1:' not in said:
            cls.server.kill()
            cls.server.wait()
            raise RuntimeError('the server did not start (status %s): %r' % (cls.server.poll(), said))
        cls.address = said.split()[4]

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()

    def test_sends_what_names_the_build_as_not_to_be_cached_and_each_file_with_its_type(self):
        for path, cache, kind in (('', 'no-cache', 'text/html'), ('index.html', 'no-cache', 'text/html'),
                                  ('sw.js', 'no-cache', 'text/javascript'), ('recognizer.js', None, 'text/javascript'),
                                  ('recognizer.wasm', None, 'application/wasm'),
                                  ('manifest.webmanifest', None, 'application/manifest+json'),
                                  ('fonts/tahoma.woff2', None, 'font/woff2')):
            with self.subTest(path or '/'), urllib.request.urlopen(self.address + path, timeout=10) as answer:
                self.assertEqual(answer.headers['Cache-Control'], cache)
                self.assertEqual(answer.headers.get_content_type(), kind)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
