#!/usr/bin/python3
"""Help in the browser: the question first, Cancel opening nothing, OK opening the site's help page in a new
tab in the page's language, and a pop-up the browser blocks named in the error box."""
import os
import re

import browser

# A browser that blocks the page's pop-ups: window.open gives no window.
BLOCKED = 'window.open = () => null;'


class HelpTest(browser.BrowserTest):
    def box(self):
        """The open message box: caption, text (lines joined by \\n), the buttons shown, the icon's kind."""
        return self.page.js("""
            return [document.getElementById('Box_Caption').textContent,
                    document.getElementById('Box_Text').innerText,
                    ['Box_Ok', 'Box_Cancel'].filter((id) => document.getElementById(id).checkVisibility())
                        .map((id) => document.getElementById(id).textContent),
                    document.getElementById('Box_Icon').className];""")

    def ask(self):
        self.page.key('F1')
        self.assertEqual(self.page.open_dialog(), 'MessageBox')

    def help_tab(self, address):
        """Waits for the new tab to show `address` whole; returns its language and title, and closes it."""
        driver = self.browser.driver
        game = driver.current_window_handle
        handles = self.page.wait_for(lambda: [h for h in driver.window_handles if h != game], 'the help tab')
        self.assertEqual(len(handles), 1)
        driver.switch_to.window(handles[0])
        try:
            self.page.wait_for(lambda: driver.current_url == address and
                               driver.execute_script('return document.readyState;') == 'complete',
                               'the help page at ' + address)
            return driver.execute_script('return [document.documentElement.lang, document.title, window.opener];')
        finally:
            driver.close()
            driver.switch_to.window(game)

    @staticmethod
    def title_of(path):
        """The title of a help page of the site, as its file gives it."""
        with open(os.path.join(browser.SITE, path), encoding='utf-8') as page:
            return re.search(r'<title>(.*?)</title>', page.read(), re.S).group(1)


class Question(HelpTest):
    def setUp(self):
        super().setUp()
        self.page.open()

    def test_help_asks_first(self):
        self.ask()
        self.assertEqual(self.box(),
                         ['Help', 'Opening HTML help file.\n\nSure?', ['OK', 'Cancel'], 'icon question'])
        self.assertEqual(self.page.focused(), 'Box_Ok')

    def test_cancel_esc_and_the_close_box_open_nothing(self):
        page = self.page
        for name, cancel in {'Cancel': lambda: page.click_element('Box_Cancel'),
                             'Esc': lambda: page.key('Escape'),
                             'the close box': lambda: page.click_selector('#MessageBox .close')}.items():
            with self.subTest(name):
                self.ask()
                cancel()
                self.assertIsNone(page.open_dialog())
                self.assertEqual(page.status(), 'H e l l o !')
        self.assertEqual(len(self.browser.driver.window_handles), 1)

    def test_ok_opens_the_help_page_in_a_new_tab(self):
        page = self.page
        self.ask()
        page.click_element('Box_Ok')
        self.assertIsNone(page.open_dialog())
        language, title, opener = self.help_tab(self.site.address + 'help/index.html')
        self.assertEqual((language, title, opener), ('en', self.title_of('help/index.html'), None))
        self.assertIsNone(page.open_dialog(), 'no error box')
        self.assertEqual(page.status(), 'H e l l o !')


class Blocked(HelpTest):
    def test_a_blocked_pop_up_names_the_page_in_the_error_box(self):
        page = self.page
        page.before_load(BLOCKED)
        page.open()
        self.ask()
        page.key('Enter')
        self.assertEqual(page.open_dialog(), 'MessageBox')
        self.assertEqual(self.box(), ['Error', 'Failed to open file.\n\n`%shelp/index.html`' % self.site.address,
                                      ['OK'], 'icon warning'])
        self.assertEqual(page.focused(), 'Box_Ok')
        page.key('Enter')
        self.assertIsNone(page.open_dialog())
        self.assertEqual(len(self.browser.driver.window_handles), 1)


class InTheLanguage(HelpTest):
    language = 'de-DE'

    def test_ok_opens_the_help_page_in_the_pages_language(self):
        page = self.page
        for query, path, language in [('', 'help/de/index.html', 'de'),
                                      ('?lang=pt', 'help/pt_BR/index.html', 'pt-BR'),
                                      ('?lang=en', 'help/index.html', 'en')]:
            with self.subTest(query or 'the browser\'s'):
                page.open(query)
                self.ask()
                page.key('Enter')
                shown, title, _ = self.help_tab(self.site.address + path)
                self.assertEqual((shown, title), (language, self.title_of(path)))


if __name__ == '__main__':
    browser.main()
