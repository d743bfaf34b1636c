#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lighthouse's verdict on the built page, as a phone loads it from a server
that compresses what it can:
    lighthouse_test.py SITE
PAGE_CHECKERS names the checkers' node_modules. Its accessibility is 100,
its text legible and its targets large enough, and so are its best
practices; its performance is the bench's to measure."""

import json
import os
import subprocess
import sys
import unittest

import browser

SITE = sys.argv[1]
LIGHTHOUSE = os.path.join(os.environ.get('PAGE_CHECKERS', ''), 'lighthouse', 'cli', 'index.js')


def audited(address):
    """Lighthouse's report of the page at that address, on a phone."""
    checked = subprocess.run(
        ['node', LIGHTHOUSE, address, '--output=json', '--quiet', '--form-factor=mobile',
         '--only-categories=accessibility,best-practices,performance,seo',
         '--chrome-flags=--headless=new --no-sandbox'],
        capture_output=True, text=True, timeout=240, env=dict(os.environ, CHROME_PATH=browser.CHROMIUM))
    if checked.returncode != 0:
        raise AssertionError('lighthouse ended with status %d: %s' % (checked.returncode, checked.stderr[-2000:]))
    return json.loads(checked.stdout)


class OnAPhone(unittest.TestCase):
    def test_the_page_is_accessible_legible_and_easy_to_tap(self):
        with browser.served(SITE, compressed=True) as site:
            report = audited(site.address + 'index.html')
        scores = {name: category['score'] for name, category in report['categories'].items()}
        self.assertEqual(scores['accessibility'], 1, self.failing(report, 'accessibility'))
        self.assertEqual(scores['best-practices'], 1, self.failing(report, 'best-practices'))
        for audit in ('font-size', 'target-size', 'viewport'):
            with self.subTest(audit):
                self.assertEqual(report['audits'][audit]['score'], 1, report['audits'][audit].get('displayValue'))

    @staticmethod
    def failing(report, category):
        """The audits of the category that did not pass, for a failure to name."""
        return [reference['id'] for reference in report['categories'][category]['auditRefs']
                if report['audits'][reference['id']]['score'] not in (None, 1)]


if __name__ == '__main__':
    browser.end_within(280)
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
