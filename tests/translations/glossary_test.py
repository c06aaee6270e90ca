#!/usr/bin/python3
"""Each language's words against its glossary and its typography: the captions the help page names, the
notions of the desktop entry and the AppStream metadata, and the punctuation of every translated text.

Usage: glossary_test.py <source folder> <language;language;...> [unittest arguments]
The languages are those of translations/Languages.cmake; a new one is covered as soon as it is listed.
"""
import html
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = ''
LANGUAGES = []
NOTIONS = ('board', 'target', 'run', 'deal', 'best score', 'playfield', 'speed', 'pictures', 'blocks')
# The texts of the controls the player can find named in the help page.
CONTROL_CONTEXTS = ('TSys', 'TOptionDialog', 'TAboutDialog')
APP_ID = 'io.github.vornidel.Vornidel'


def read(path):
    with open(path, encoding='utf-8') as file:
        return file.read()


def glossary(language):
    """{notion: [forms]} from translations/glossary/<language>.txt."""
    notions = {}
    for number, line in enumerate(read(os.path.join(SOURCE, 'translations', 'glossary', language + '.txt'))
                                  .splitlines(), 1):
        if not line.strip() or line.startswith('#'):
            continue
        notion, colon, forms = line.partition(':')
        if not colon or notion not in NOTIONS or notion in notions:
            raise ValueError('%s.txt:%d: not "<notion>: <form> | ...": %s' % (language, number, line))
        notions[notion] = [form.strip() for form in forms.split('|') if form.strip()]
    return notions


def messages(language):
    """[(context, source, translation)] of translations/vornidel_<language>.ts."""
    found = []
    root = ElementTree.parse(os.path.join(SOURCE, 'translations', 'vornidel_%s.ts' % language)).getroot()
    for context in root.iter('context'):
        for message in context.iter('message'):
            found.append((context.findtext('name'), message.findtext('source'),
                          message.findtext('translation') or ''))
    return found


def page_text(language, drop=()):
    """The help page's text as a reader sees it: no markup, entities read, elements named in `drop`
    left out whole."""
    path = os.path.join(SOURCE, 'help', 'index.html' if language == 'en' else language + '/index.html')
    text = read(path)
    text = re.sub(r'<head>.*?</head>', ' ', text, flags=re.S)
    # A name of a file or a key stands as one plain word, its own marks not the sentence's.
    for element in drop:
        text = re.sub(r'<%s>.*?</%s>' % (element, element), element, text, flags=re.S)
    # A cell, a term or a paragraph ends where its element does; inline markup joins its words.
    text = re.sub(r'</?(?:p|li|ul|dl|dt|dd|table|tr|th|td|h\d)\b[^>]*>', '\n', text)
    return html.unescape(re.sub(r'<[^>]*>', '', text))


def caption(text):
    """A control's text as the help page names it: no access key, no trailing colon."""
    text = re.sub(r'\(&[^)]\)', '', text).replace('&&', '\0').replace('&', '').replace('\0', '&')
    return text.strip().rstrip(':：').strip()


def desktop_fields():
    """{(key, language or 'en'): value} of the desktop entry."""
    fields = {}
    for line in read(os.path.join(SOURCE, 'desktop', APP_ID + '.desktop')).splitlines():
        match = re.fullmatch(r'([A-Za-z]+)(?:\[([A-Za-z_@]+)\])?=(.*)', line)
        if match:
            fields[match.group(1), match.group(2) or 'en'] = match.group(3)
    return fields


def plain_spaces(text):
    """The XML's line breaks and indents as single spaces; a no-break space stays what it is."""
    return re.sub(r'[ \t\n]+', ' ', text).strip()


def metainfo_fields():
    """{('summary' or 'description', language or 'en'): text} of the AppStream metadata."""
    lang = '{http://www.w3.org/XML/1998/namespace}lang'
    root = ElementTree.parse(os.path.join(SOURCE, 'desktop', APP_ID + '.metainfo.xml.in')).getroot()
    fields = {}
    for summary in root.findall('summary'):
        fields['summary', summary.get(lang, 'en')] = plain_spaces(summary.text)
    for paragraph in root.find('description').iter('p'):
        key = ('description', paragraph.get(lang, 'en'))
        fields[key] = (fields.get(key, '') + ' ' + plain_spaces(''.join(paragraph.itertext()))).strip()
    return fields


def english_mentions(text, forms):
    return any(re.search(r'(?<!\w)%s(?!\w)' % re.escape(form), text, re.I) for form in forms)


class Glossaries(unittest.TestCase):
    def test_every_language_has_a_glossary_with_every_notion(self):
        for language in ['en'] + LANGUAGES:
            with self.subTest(language=language):
                notions = glossary(language)
                self.assertEqual(sorted(notions), sorted(NOTIONS))
                for notion, forms in notions.items():
                    self.assertTrue(forms, '%s: %s has no form' % (language, notion))


class HelpPages(unittest.TestCase):
    def test_the_captions_the_english_page_names_appear_as_shown_in_each_page(self):
        english_page = page_text('en')
        named = set()
        for context, source, _ in messages(LANGUAGES[0]):
            english = caption(source)
            # As written, case and all: "Default" is the button, "the defaults" are not.
            if context in CONTROL_CONTEXTS and re.search(r'(?<!\w)%s(?!\w)' % re.escape(english), english_page):
                named.add((context, source))
        # The page names the menus, the options' controls and the buttons; a rule that found none would
        # check nothing.
        self.assertGreaterEqual(len(named), 10, sorted(named))
        for language in LANGUAGES:
            page = page_text(language)
            for context, source, translation in messages(language):
                if (context, source) in named:
                    with self.subTest(language=language, caption=source):
                        self.assertTrue(caption(translation) in page,
                                        '"%s" is not in help/%s/index.html' % (caption(translation), language))


class Metadata(unittest.TestCase):
    def test_the_desktop_entry_and_the_appstream_metadata_use_the_glossarys_words(self):
        english_notions = glossary('en')
        fields = dict(desktop_fields())
        fields.update(metainfo_fields())
        checked = 0
        for key in ('Comment', 'Keywords', 'summary', 'description'):
            english = fields[key, 'en']
            mentioned = [notion for notion, forms in english_notions.items() if english_mentions(english, forms)]
            self.assertTrue(mentioned, key)
            for language in LANGUAGES:
                words = glossary(language)
                text = fields.get((key, language), '')
                with self.subTest(language=language, field=key):
                    self.assertTrue(text, 'no %s for %s' % (key, language))
                    missing = [notion for notion in mentioned
                               if not any(form.lower() in text.lower() for form in words[notion])]
                    self.assertEqual(missing, [], text)
                    checked += len(mentioned)
        self.assertGreater(checked, 0)


class Texts(unittest.TestCase):
    def test_the_help_page_and_the_games_texts_use_the_glossarys_words(self):
        english_notions = glossary('en')
        english = {
            'help page': page_text('en'),
            'texts': ' '.join(source for _, source, _ in messages(LANGUAGES[0])),
        }
        for where, english_text in english.items():
            mentioned = [notion for notion, forms in english_notions.items()
                         if english_mentions(english_text, forms)]
            self.assertTrue(mentioned, where)
            for language in LANGUAGES:
                words = glossary(language)
                text = page_text(language) if where == 'help page' else \
                    ' '.join(translation for _, _, translation in messages(language))
                with self.subTest(language=language, where=where):
                    missing = [notion for notion in mentioned
                               if not any(form.lower() in text.lower() for form in words[notion])]
                    self.assertEqual(missing, [])


def translated_texts(language):
    """Every text of a language the player reads, with where it comes from."""
    texts = [('%s "%s"' % (context, source), translation) for context, source, translation in messages(language)]
    texts.append(('help page', page_text(language, drop=('code', 'kbd'))))
    desktop = desktop_fields()
    for key in ('Name', 'GenericName', 'Comment'):
        if (key, language) in desktop:
            texts.append(('desktop ' + key, desktop[key, language]))
    for (key, where), text in metainfo_fields().items():
        if where == language:
            texts.append(('AppStream ' + key, text))
    return texts


NO_SPACE_BEFORE_COLON = (r'\s:', 'a space before a colon')
FRENCH = [(r'(?<!\u202f)[:;?!]', 'no narrow no-break space before : ; ? !'),
          (r'«(?!\u202f)|(?<!\u202f)»', 'no narrow no-break space inside « »')]
FULL_WIDTH = [(r'[:,;!?()]', 'an ASCII mark where the full-width one is due'),
              (r'\.(?=\s|$)', 'an ASCII full stop ending a sentence')]
# Each language's marks, as patterns that must not be found.
TYPOGRAPHY = {
    'de': [NO_SPACE_BEFORE_COLON], 'es': [NO_SPACE_BEFORE_COLON], 'it': [NO_SPACE_BEFORE_COLON],
    'pt_BR': [NO_SPACE_BEFORE_COLON], 'pl': [NO_SPACE_BEFORE_COLON], 'ru': [NO_SPACE_BEFORE_COLON],
    'uk': [NO_SPACE_BEFORE_COLON], 'fr': FRENCH, 'ja': FULL_WIDTH, 'zh_CN': FULL_WIDTH,
}
# Arabic letters that join the letter after them, and those that join only the one before.
JOINS_NEXT = 'بتثجحخسشصضطظعغفقكلمنهيئـ'
JOINS_BEFORE_ONLY = 'اأإآدذرزوؤةى'
# Access keys as the language's desktop writes them, as a pattern a text with a key must match whole.
ACCESS_KEYS = {
    'ja': r'[^&]*\(&[A-Z]\)：?',
    'zh_CN': r'[^&]*\(&[A-Z]\)：?',
    # The underline splits a word where it falls: on a letter joined to either side it breaks the
    # cursive apart, so the key is a letter that stands alone in its word.
    'ar': r'[^&]*(?<![%s])&(?:[%s]|[\u0621-\u064A](?![\u0621-\u064A]))[^&]*' % (JOINS_NEXT, JOINS_BEFORE_ONLY),
}


class Typography(unittest.TestCase):
    def test_each_language_writes_its_own_marks(self):
        for language in LANGUAGES:
            for where, text in translated_texts(language):
                # The access key's ASCII parentheses are the desktop's, not the sentence's.
                text = re.sub(r'\(&[A-Z]\)', '', text)
                for pattern, fault in TYPOGRAPHY.get(language, []):
                    with self.subTest(language=language, text=where, rule=fault):
                        found = re.search(pattern, text)
                        self.assertIsNone(found, found and '…%s…' % text[max(0, found.start() - 30):found.end() + 30])

    def test_access_keys_are_written_as_the_languages_desktop_writes_them(self):
        for language, pattern in ACCESS_KEYS.items():
            if language not in LANGUAGES:
                continue
            keyed = [translation for _, source, translation in messages(language)
                     if re.search(r'&[^&]', source.replace('&&', ''))]
            self.assertTrue(keyed, language)
            for translation in keyed:
                with self.subTest(language=language, text=translation):
                    self.assertRegex(translation, '^%s$' % pattern)


if __name__ == '__main__':
    SOURCE = sys.argv[1]
    LANGUAGES = [language for language in re.split('[;,]', sys.argv[2]) if language]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
