#!/usr/bin/env python3
"""make_service_worker: writes the site's service worker from its template: the list of every file of the
site (the folder's own address "./" among them) and a version that changes whenever any file does.

Usage: make_service_worker.py <site folder> <template sw.js>   (writes <site folder>/sw.js)
"""
import hashlib
import json
import os
import sys

WORKER = 'sw.js'


def site_files(folder):
    files = []
    for place, folders, names in os.walk(folder):
        folders.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(place, name), folder).replace(os.sep, '/')
            if path != WORKER:
                files.append(path)
    return files


def main(arguments):
    if len(arguments) != 2:
        sys.stderr.write(__doc__)
        return 2
    folder, template = arguments
    files = site_files(folder)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b'\0')
        with open(os.path.join(folder, path), 'rb') as content:
            digest.update(content.read())
    with open(template, encoding='utf-8') as source:
        worker = source.read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + files))
    with open(os.path.join(folder, WORKER), 'w', encoding='utf-8') as out:
        out.write(worker)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
