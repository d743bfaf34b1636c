#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a zip archive whose bytes depend on its files' contents alone:
the entries in the order given, each dated SOURCE_DATE_EPOCH (or 1980).

    make-zip.py OUTPUT.zip NAME=FILE...
"""
import os
import sys
import time
import zipfile


def main(output, entries):
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800)
    date = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for entry in entries:
            name, path = entry.split("=", 1)
            info = zipfile.ZipInfo(name, date_time=date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 0
            with open(path, "rb") as source:
                archive.writestr(info, source.read())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
