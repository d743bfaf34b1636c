#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page with files in place of its marker lines: the line "<!-- NAME -->"
# holds the file that NAME=FILE gives.
#   web-page.py PAGE NAME=FILE... > OUTPUT
import sys

page = open(sys.argv[1], encoding='utf-8').read()
for argument in sys.argv[2:]:
    name, path = argument.split('=', 1)
    marker = '<!-- %s -->\n' % name
    if page.count(marker) != 1:
        sys.exit('web-page.py: %s has no line "<!-- %s -->", or more than one' % (sys.argv[1], name))
    page = page.replace(marker, open(path, encoding='utf-8').read().rstrip('\n') + '\n')
sys.stdout.write(page)
