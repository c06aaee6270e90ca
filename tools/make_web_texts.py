#!/usr/bin/env python3
"""make_web_texts: the translations of translations/*.ts as the browser's tables, one JSON file a language.

Usage: make_web_texts.py <output folder> <file.ts>...
Each file maps "context\\u0004source" to the finished translation; the page looks a text of the game up by
its context and its English, and shows the English where a language has no finished translation.
"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def table(path):
    entries = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        name = context.findtext('name', '')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            text = translation.text or ''
            if text:
                entries[name + '\u0004' + message.findtext('source', '')] = text
    return entries


def main(arguments):
    if len(arguments) < 2:
        sys.stderr.write(__doc__)
        return 2
    folder, sources = arguments[0], arguments[1:]
    os.makedirs(folder, exist_ok=True)
    for source in sources:
        language = os.path.basename(source)[len('vornidel_'):-len('.ts')]
        with open(os.path.join(folder, language + '.json'), 'w', encoding='utf-8') as out:
            json.dump(table(source), out, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
