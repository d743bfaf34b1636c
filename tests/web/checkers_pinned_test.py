#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's checkers are pinned, so that Debian's npm 9 and a newer npm
install the same tree from the lock file:

    pinned_test.py CHECKERS_FOLDER

each of package.json's dependencies at one version, and no overrides (npm 9
fails on one that meets a dependency declared as "latest"); every package
of the lock at its version, with its address in the registry (npm 9 takes
a "latest" as met only by a package with one) and its hash."""

import json
import os
import re
import sys
import unittest

FOLDER = sys.argv[1]


def read(name):
    with open(os.path.join(FOLDER, name), encoding='utf-8') as file:
        return json.load(file)


class TheCheckers(unittest.TestCase):
    def test_are_each_at_one_version_without_overrides(self):
        declared = read('package.json')
        self.assertNotIn('overrides', declared)
        for name, version in declared['dependencies'].items():
            self.assertRegex(version, r'^\d+\.\d+\.\d+$', name)

    def test_every_package_of_the_lock_has_its_version_address_and_hash(self):
        for path, package in read('package-lock.json')['packages'].items():
            if not path:
                continue
            with self.subTest(path):
                name = path.rsplit('node_modules/', 1)[1]
                self.assertEqual(package.get('resolved'), 'https://registry.npmjs.org/%s/-/%s-%s.tgz' % (
                    name, name.split('/')[-1], package.get('version')))
                self.assertTrue(re.match(r'^sha512-', package.get('integrity', '')), package.get('integrity'))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=1)
