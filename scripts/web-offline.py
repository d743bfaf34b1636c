#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's offline copy, keyed by content: from the built site, the page
# with the build it is of (a hash of every other file) in place of @BUILD@,
# and the service worker with every file and the hash of its bytes.
#   web-offline.py SITE PAGE WORKER_TEMPLATE
# writes SITE/index.html from PAGE and SITE/sw.js from WORKER_TEMPLATE.
import hashlib
import json
import os
import sys

site, page_file, template_file = sys.argv[1:4]
made = {'index.html', 'sw.js'}


def digest(data):
    return hashlib.sha256(data).hexdigest()


files = {}
for folder, _, names in os.walk(site):
    for name in names:
        path = os.path.join(folder, name)
        relative = os.path.relpath(path, site).replace(os.sep, '/')
        if relative not in made:
            with open(path, 'rb') as file:
                files[relative] = digest(file.read())
files = dict(sorted(files.items()))
build = digest(''.join('%s %s\n' % item for item in files.items()).encode())[:16]

with open(page_file, encoding='utf-8') as file:
    page = file.read()
if page.count('@BUILD@') != 1:
    sys.exit('web-offline.py: %s has no @BUILD@, or more than one' % page_file)
page = page.replace('@BUILD@', build).encode()
files['index.html'] = files['./'] = digest(page)

with open(template_file, encoding='utf-8') as file:
    worker = file.read()
worker = (worker.replace('@BUILD@', build).replace('@PAGE@', files['index.html'][:16])
          .replace('@FILES@', json.dumps(files, indent=4)))
with open(os.path.join(site, 'index.html'), 'wb') as file:
    file.write(page)
with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as file:
    file.write(worker)
