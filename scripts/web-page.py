#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page with the form's markup in place of its marker line, "<!-- FORM -->".
#   web-page.py PAGE MARKUP > OUTPUT
import sys

page = open(sys.argv[1], encoding='utf-8').read()
markup = open(sys.argv[2], encoding='utf-8').read()
if page.count('<!-- FORM -->\n') != 1:
    sys.exit('web-page.py: %s has no line "<!-- FORM -->", or more than one' % sys.argv[1])
sys.stdout.write(page.replace('<!-- FORM -->\n', markup + '\n'))
