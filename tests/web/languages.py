#!/usr/bin/python3
"""The page's language: under a German and a Japanese browser the menus, the dialogs, the message box and
the status line are the translations of translations/*.ts; English, or a language the game has no words
for, gives the design's English exactly; ?lang= overrides the browser; the language is chosen as the
desktop chooses it."""
import os
import re
import xml.etree.ElementTree as ElementTree

import browser

SEED = 1700000000

# The design's English of every labelled element: (element, the context of its translations, the text, the
# short-cut shown beside it).
LABELS = [
    ('MainMenu_Game', 'TSys', '&Game', None),
    ('MainMenu_Game_Start', 'TSys', '&Start', 'F2'),
    ('MainMenu_Game_Option', 'TSys', '&Option', 'F4'),
    ('MainMenu_Game_Exit', 'TSys', 'E&xit', None),
    ('MainMenu_Help', 'TSys', '&Help', None),
    ('MainMenu_Help_Help', 'TSys', '&Help', 'F1'),
    ('MainMenu_Help_About', 'TSys', '&About', None),
    ('PopupMenu_Start', 'TSys', '&Start', None),
    ('PopupMenu_Option', 'TSys', '&Option', None),
    ('TOptionDialog', 'TOptionDialog', 'Option', None),
    ('Ok_Button', 'TOptionDialog', 'OK', None),
    ('Cancel_Button', 'TOptionDialog', 'Cancel', None),
    ('Default_Button', 'TOptionDialog', 'Default', None),
    ('Speed_Label1', 'TOptionDialog', '&Speed : ', None),
    ('Speed_Label2', 'TOptionDialog', '(ms.)', None),
    ('Sound_ChkBox', 'TOptionDialog', '&Play sound.', None),
    ('Characters_ChkBox', 'TOptionDialog', '&Draw characters.', None),
    ('Highscore_ChkBox', 'TOptionDialog', '&Reserve high-score.', None),
    ('WindowPosition_ChkBox', 'TOptionDialog', 'Reserve &window position.', None),
    ('TAboutDialog', 'TAboutDialog', 'About', None),
    ('OkButton', 'TAboutDialog', 'OK', None),
    ('Box_Ok', 'TOptionDialog', 'OK', None),
    ('Box_Cancel', 'TOptionDialog', 'Cancel', None),
]
HELLO, READY, STARTED = 'H e l l o !', 'Ready.', 'Started.'
SCORE, GAME_OVER = 'Score : %1', 'Gameover.    Score : %1    High : %2'
QUESTION, SURE, HELP = 'Opening HTML help file.', 'Sure?', 'Help'
IDENTITY = '%1 for Win 32 version %2. © 2026 the Vornidel developers.'


class Words:
    """A language's words, from its .ts file as the translators left it: a finished translation, or the
    English where there is none. No file: the English itself."""

    def __init__(self, language):
        self.table = {}
        if not language:
            return
        path = os.path.join(browser.SOURCE, 'translations', 'vornidel_%s.ts' % language)
        for context in ElementTree.parse(path).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                translation = message.find('translation')
                if translation is not None and translation.text and translation.get('type') not in (
                        'unfinished', 'vanished', 'obsolete'):
                    self.table[name, message.findtext('source')] = translation.text

    def __call__(self, context, english):
        return self.table.get((context, english), english)

    @staticmethod
    def label(text, shortcut=None):
        """What a label shows: the text without its "&", the letter after it, the short-cut."""
        key = re.search(r'&([^&])', text.replace('&&', ''))
        return [re.sub(r'&(.)', r'\1', text), key.group(1) if key else None, shortcut]


class Speaks:
    """The test of one browser's language: the site's language it should give ('' for English), the page's
    lang attribute, and the page's query."""
    expected = ''
    html_lang = 'en'
    query = ''

    def test_the_menus_dialogs_and_status_line_are_in_the_language(self):
        page = self.page
        words = Words(self.expected)
        page.hold_clock()
        page.fix_time(SEED)
        page.open(self.query)
        self.assertEqual(page.js("return document.documentElement.lang;"), self.html_lang)
        for element_id, context, english, shortcut in LABELS:
            self.assertEqual(page.label(element_id), words.label(words(context, english), shortcut), element_id)
        self.assertEqual(page.js("return document.getElementById('Playfield').getAttribute('aria-label');"),
                         words('TSys', 'Playfield'))
        self.assertEqual(page.status(), words('StatusText', HELLO))

        # The about line: one sentence in the language, with the title and the version's number put in.
        line = page.js("return document.getElementById('MessageLabel').textContent;")
        self.assertEqual(line, words('AppInfo', IDENTITY).replace('%1', 'Vornidel').replace('%2', '1.0.1'))

        # The options' words fit their controls, which widen where the language needs it.
        page.key('F4')
        self.assertEqual(page.open_dialog(), 'OptionDialog')
        cut = page.js("""return ['Ok_Button', 'Cancel_Button', 'Default_Button', 'Speed_Label1', 'Speed_Label2']
            .filter((id) => {
                const control = document.getElementById(id);
                const words = document.createRange();
                words.selectNodeContents(control);
                return words.getBoundingClientRect().width > control.getBoundingClientRect().width;
            });""")
        self.assertEqual(cut, [])
        page.key('Escape')

        page.key('F1')
        self.assertEqual(page.js("return [document.getElementById('Box_Caption').textContent,"
                                 "        document.getElementById('Box_Text').innerText];"),
                         [words('TSys', HELP), words('TSys', QUESTION) + '\n\n' + words('TSys', SURE)])
        page.key('Escape')

        page.key('Space')
        self.assertEqual(page.status(), words('StatusText', READY))
        shown = page.run_to_game_over()
        # The numbers in the language's own digits, as its translation names them.
        one = words('Numbers', '0123456789')[1]
        self.assertEqual(shown[:2], [words('StatusText', STARTED), words('StatusText', SCORE).replace('%1', one)])
        over = re.escape(words('StatusText', GAME_OVER)).replace('%1', r'(\d+)').replace('%2', r'(\d+)')
        numbers = re.fullmatch(over, shown[2])
        self.assertIsNotNone(numbers, shown[2])
        self.assertEqual(numbers.group(1), numbers.group(2), 'a first run\'s score is the best')


class German(Speaks, browser.BrowserTest):
    language = 'de-DE'
    expected = 'de'
    html_lang = 'de'


class Japanese(Speaks, browser.BrowserTest):
    language = 'ja-JP'
    expected = 'ja'
    html_lang = 'ja'


class Arabic(Speaks, browser.BrowserTest):
    language = 'ar-EG'
    expected = 'ar'
    html_lang = 'ar'

    def test_the_menus_and_dialogs_mirror_but_the_canvas_does_not(self):
        page = self.page
        page.hold_clock()
        page.fix_time(SEED)
        page.open()
        directions = page.js("""
            return ['MainMenu', 'PopupMenu', 'OptionDialog', 'AboutDialog', 'MessageBox', 'Playfield']
                .map((id) => getComputedStyle(document.getElementById(id)).direction);""")
        self.assertEqual(directions, ['rtl'] * 5 + ['ltr'])
        game, help_ = (page.js("return document.getElementById(arguments[0]).getBoundingClientRect().left;", id)
                       for id in ('MainMenu_Game', 'MainMenu_Help'))
        self.assertLess(help_, game, 'Help stands at the left of Game')
        # The options dialog as the desktop's: its buttons' column at the left, the check boxes at the right.
        page.key('F4')
        self.assertEqual(page.open_dialog(), 'OptionDialog')
        ok, sound = (page.js("return document.getElementById(arguments[0]).getBoundingClientRect().left;", id)
                     for id in ('Ok_Button', 'Sound_ChkBox'))
        self.assertLess(ok, sound)
        # The speed as the status line writes numbers: in the language's digits.
        self.assertEqual(page.js("return document.getElementById('Speed_Edit').value;"), '١٠٠')
        page.key('Escape')

    def test_the_status_line_and_the_speed_box_write_the_same_digits(self):
        page = self.page
        page.hold_clock()
        page.fix_time(SEED)
        page.open()
        page.key('Space')
        shown = page.run_to_game_over()
        self.assertTrue(all(re.search('[0-9]', line) is None for line in shown), shown)
        self.assertRegex(shown[1], '١$')
        # What the player types in either digits is the speed, shown back in the language's digits.
        for typed, shown_back in (('٢٥٠', '٢٥٠'), ('300', '٣٠٠'), ('٧٠٠', '٦٠٠')):
            page.key('F4')
            page.js("document.getElementById('Speed_Edit').value = arguments[0];", typed)
            page.key('Enter')
            page.wait_for(lambda: page.open_dialog() is None, 'the dialog to close')
            page.key('F4')
            self.assertEqual(page.js("return document.getElementById('Speed_Edit').value;"), shown_back, typed)
            page.key('Escape')
            page.wait_for(lambda: page.open_dialog() is None, 'the dialog to close')


class English(Speaks, browser.BrowserTest):
    pass


class Unknown(Speaks, browser.BrowserTest):
    query = '?lang=xx'


class Choice(browser.BrowserTest):
    # (the browser's language, the languages it asks pages in, the page's query) → the site's language
    CASES = [
        ('de-DE', 'de-DE', '?lang=en', ''),
        ('en-US', 'en-US', '?lang=de', 'de'),
        ('en-US', 'en-US', '?lang=ja', 'ja'),
        ('tlh', 'tlh', '', ''),
        ('pt', 'pt', '', 'pt_BR'),
        ('pt-PT', 'pt-PT', '', 'pt_BR'),
        ('zh-CN', 'zh-CN', '', 'zh_CN'),
        ('zh-TW', 'zh-TW', '', ''),
        # The first language of the list the site speaks ...
        ('zh-TW', 'zh-TW,de', '', 'de'),
        # ... and English wanted first is English, whatever follows.
        ('en-GB', 'en-GB,de', '', ''),
    ]

    def test_the_language_is_chosen_as_the_desktop_chooses_it(self):
        for language, accept, query, expected in self.CASES:
            with self.subTest(language=accept, query=query):
                other = browser.Browser(language=language, accept=accept)
                try:
                    page = browser.Page(other, self.site)
                    page.open(query)
                    words = Words(expected)
                    self.assertEqual(page.js("return document.documentElement.lang;"),
                                     expected.replace('_', '-') or 'en')
                    self.assertEqual(page.label('MainMenu_Game'), words.label(words('TSys', '&Game')))
                    self.assertEqual(page.status(), words('StatusText', HELLO))
                    self.assertEqual([text for level, text in other.console() if level == 'SEVERE'], [])
                finally:
                    other.quit()


if __name__ == '__main__':
    browser.main()
