#!/usr/bin/python3
"""The settings in the browser's storage: the text of settings.ini under one key, written when the page is
hidden or left and read at the start, read and rewritten as the desktop reads and rewrites its file, and a
browser that keeps nothing costs the player the settings only."""
import re

import browser

GAME_OVER = r'Gameover\.    Score : (\d+)    High : (\d+)'

# What a first visit leaves, with the options as they come.
FRESH = '[system]\nspeed=100\nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n\n[value]\nhighscore=0\n'

BOXES = ('Sound_ChkBox', 'Characters_ChkBox', 'Highscore_ChkBox', 'WindowPosition_ChkBox')


def options_shown(page):
    """The options dialog's controls as Game > Option (F4) shows them: (speed, sound, characters, highscore,
    windowPosition). The dialog is left with Cancel."""
    page.key('F4')
    page.wait_for(lambda: page.open_dialog() == 'OptionDialog', 'the options dialog')
    shown = page.js("return [document.getElementById('Speed_Edit').value,"
                    "        ...arguments[0].map((id) => document.getElementById(id).querySelector('input').checked)];",
                    list(BOXES))
    page.key('Escape')
    page.wait_for(lambda: page.open_dialog() is None, 'the options dialog to close')
    return tuple(shown)


def choose_options(page, speed, untick=()):
    """Types the speed into the options dialog, unticks the boxes named, and confirms with OK."""
    page.key('F4')
    page.wait_for(lambda: page.open_dialog() == 'OptionDialog', 'the options dialog')
    page.js("const edit = document.getElementById('Speed_Edit'); edit.focus(); edit.select();")
    page.browser.cdp('Input.insertText', text=str(speed))
    for box in untick:
        page.click_element(box)
    page.click_element('Ok_Button')
    page.wait_for(lambda: page.open_dialog() is None, 'the options dialog to close')


def run_interval(page):
    """Starts a run from the title and returns the delays of the intervals the page started (the page must
    watch its timers, browser.WATCH_TIMERS). A fast run may be over by then."""
    page.key('Space')
    page.key('ArrowLeft')
    page.wait_for(lambda: page.js('return window.timers.started.length;'), 'the run to start')
    return page.js('return window.timers.started;')


def play_to_game_over(page):
    """A straight run from a fresh deal to its end; the game-over line's score and best score."""
    page.key('Space')
    page.key('ArrowLeft')
    over = page.wait_for(lambda: re.fullmatch(GAME_OVER, page.status()), 'the run to end', timeout=30)
    return int(over.group(1)), int(over.group(2))


class RoundTrip(browser.BrowserTest):
    def test_the_options_dialog_round_trip_through_storage(self):
        page = self.page
        page.before_load(browser.WATCH_TIMERS)
        page.open()
        self.assertIsNone(page.stored(), 'nothing is stored before the page is first left')
        choose_options(page, 250, untick=('Sound_ChkBox', 'Characters_ChkBox'))
        page.reload()
        self.assertEqual(page.stored(), FRESH.replace('speed=100\nsound=1\ncharacters=1',
                                                      'speed=250\nsound=0\ncharacters=0'))
        self.assertEqual(options_shown(page), ('250', False, False, True, True))
        self.assertEqual(run_interval(page), [250], 'the run steps at the stored speed')

    def test_the_best_score_is_kept_across_a_reload(self):
        page = self.page
        page.store('[system]\nspeed=30\n')
        page.open()
        score, best = play_to_game_over(page)
        self.assertEqual(best, score)
        page.reload()
        self.assertIn('[value]\nhighscore=%d\n' % best, page.stored())
        # Read back, it is written back as it was, and a later run is measured against it.
        page.reload()
        self.assertIn('[value]\nhighscore=%d\n' % best, page.stored())
        score, later_best = play_to_game_over(page)
        self.assertEqual(later_best, max(best, score))


class SavedWhenLeft(browser.BrowserTest):
    """The page saves when it is hidden and when it is left, so that closing the tab loses nothing, whichever
    of the two events the browser gives it last."""

    def test_saved_when_the_page_is_hidden(self):
        page = self.page
        page.open()
        choose_options(page, 45)
        seen = []

        def look_from_another_page():
            # Another page of the site sees the storage while the game's page is hidden.
            self.page.driver.get(self.site.address + 'sound/title.wav')
            seen.append(page.stored())

        page.hide(look_from_another_page)
        self.assertEqual(seen, [FRESH.replace('speed=100', 'speed=45')])

    def test_nothing_is_lost_when_the_tab_is_closed(self):
        blocked = {
            'nothing': '',
            'visibilitychange': "window.addEventListener('visibilitychange',"
                                " (event) => event.stopImmediatePropagation(), true);",
            'pagehide': "window.addEventListener('pagehide', (event) => event.stopImmediatePropagation());",
        }
        driver = self.browser.driver
        for event, script in blocked.items():
            with self.subTest(blocked=event):
                # The tab the player goes on in is there before, so that the game's page is not hidden
                # before it closes.
                game = driver.current_window_handle
                driver.switch_to.new_window('tab')
                driver.switch_to.window(game)
                page = browser.Page(self.browser, self.site)
                page.before_load(script)
                page.store('[system]\nspeed=30\n')
                page.open()
                _, best = play_to_game_over(page)
                choose_options(page, 60, untick=('Characters_ChkBox',))
                page.close()
                page.open()
                self.assertEqual(page.stored(), FRESH.replace('speed=100\nsound=1\ncharacters=1',
                                                              'speed=60\nsound=1\ncharacters=0')
                                 .replace('highscore=0', 'highscore=%d' % best))
                self.assertEqual(options_shown(page), ('60', True, False, True, True))


class HandEdited(browser.BrowserTest):
    """A text edited by hand or damaged reads as the desktop reads its settings file: what is no whole number
    gives the default, and a save changes only the game's own values, every other byte kept."""

    def test_hand_edited_texts(self):
        # (stored text, options the dialog shows, interval of a run, text after a save)
        cases = [
            ('[system]\nspeed=fast\nsound=2\n', ('100', True, True, True, True), 100,
             '[system]\nspeed=100\nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n\n[value]\nhighscore=0\n'),
            ('[system]\nspeed=10\nsound=no\ncharacters=0\n', ('10', True, False, True, True), 10,
             '[system]\nspeed=10\nsound=1\ncharacters=0\nhighscore=1\nwindowPosition=1\n\n[value]\nhighscore=0\n'),
            ('[SYSTEM]\nSpeed = 250 \nsound=99999999999\n', ('250', True, True, True, True), 250,
             '[SYSTEM]\nSpeed = 250 \nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n\n[value]\nhighscore=0\n'),
            # Keys before any section header belong to none.
            ('speed=40\nsound=0\n', ('100', True, True, True, True), 100,
             'speed=40\nsound=0\n\n[system]\nspeed=100\nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n'
             '\n[value]\nhighscore=0\n'),
            # Comments, junk, other sections and keys the game does not know stay, line endings too; a best
            # score not read (its option off) is not written.
            ('; mine\r\n[other]\r\nspeed=5\r\n\r\n[system]\r\n# fast\r\nspeed=35\r\nhighscore=0\r\nnot a key\r\n'
             '=7\r\n[value]\r\nhighscore=123\r\nleft=-5000\r\ncolour=blue\r\n',
             ('35', True, True, False, True), 35,
             '; mine\r\n[other]\r\nspeed=5\r\n\r\n[system]\r\n# fast\r\nspeed=35\r\nhighscore=0\r\nsound=1\r\n'
             'characters=1\r\nwindowPosition=1\r\nnot a key\r\n=7\r\n[value]\r\nhighscore=123\r\nleft=-5000\r\n'
             'colour=blue\r\n'),
        ]
        page = self.page
        page.before_load(browser.WATCH_TIMERS)
        for stored, shown, interval, saved in cases:
            with self.subTest(stored=stored):
                page.store(stored)
                page.open()
                self.assertEqual(options_shown(page), shown)
                self.assertEqual(run_interval(page), [interval])
                page.reload()
                self.assertEqual(page.stored(), saved)

    def test_a_stored_best_score_is_the_one_to_beat(self):
        page = self.page
        page.store('[system]\nspeed=30\n[value]\nhighscore=500\n')
        page.open()
        score, best = play_to_game_over(page)
        self.assertLess(score, 500)
        self.assertEqual(best, 500)

    def test_damaged_texts_start_with_the_defaults(self):
        junk = 'not a line of settings at all\n' * 35000  # a megabyte
        cases = [
            # (what it is, stored text, options the dialog shows, how the text begins after a save)
            ('a megabyte of junk', junk, ('100', True, True, True, True), junk + '\n[system]\nspeed=100\n'),
            ('a value of a megabyte', '[system]\nspeed=' + '7' * (1 << 20) + '\nsound=0\n',
             ('100', False, True, True, True), '[system]\nspeed=100\nsound=0\n'),
            ('a lone surrogate before a line break', '[system]\nspeed=\ud800\nsound=0\n',
             ('100', False, True, True, True), '[system]\nspeed=100\nsound=0\n'),
            ('a lone surrogate in a comment', '[system]\n; \udc00\ncharacters=0\n',
             ('100', True, False, True, True), '[system]\n; \ufffd\ncharacters=0\n'),
            ('a lone surrogate at the end', '[system]\nsound=0\nspeed=\ud83d',
             ('100', False, True, True, True), '[system]\nsound=0\nspeed=100'),
            ('a NUL in a comment', '; a note\0 here\n[system]\nsound=0\n',
             ('100', False, True, True, True), '; a note\0 here\n[system]\nsound=0\n'),
        ]
        page = self.page
        for what, stored, shown, saved in cases:
            with self.subTest(what):
                page.store(stored)
                page.open()
                self.assertEqual(options_shown(page), shown)
                page.reload()
                self.assertTrue(page.stored().startswith(saved), repr(page.stored()[:200]))
                self.assertEqual(options_shown(page), shown, 'the saved text reads the same')
                if what == 'a megabyte of junk':
                    self.assertEqual(page.stored(), junk + '\n' + FRESH)


class RefusedStorage(browser.BrowserTest):
    """A browser that keeps nothing (a private window, storage switched off, or full): the game plays with the
    defaults, says so once, and writes nothing to the console."""

    NOTICE = 'This browser keeps nothing for the game: it plays with the defaults and saves no settings.'
    COUNT_NOTICES = browser.WHEN_PARSED + """
        window.notices = 0;
        whenParsed('Notice', (notice) => new MutationObserver(() => ++window.notices)
            .observe(notice, { childList: true }));
    """

    def check_refused(self, page, stored_before):
        page.before_load(self.COUNT_NOTICES)
        page.before_load(browser.WATCH_TIMERS)
        page.open()
        self.assertEqual(options_shown(page), ('100', True, True, True, True))
        self.assertEqual(run_interval(page), [100])
        # Hidden, left by Game > Exit (which saves and starts again): nothing kept, nothing said again.
        page.hide()
        page.click_element('MainMenu_Game')
        page.click_element('MainMenu_Game_Exit')
        page.wait_for(lambda: page.status() == 'H e l l o !', 'the game to start again')
        page.hide()
        self.assertTrue(page.visible('Notice'))
        self.assertEqual(page.js("return document.getElementById('Notice').textContent;"), self.NOTICE)
        self.assertEqual(page.js('return window.notices;'), 1)
        self.assertEqual(page.stored(), stored_before)

    def test_storage_that_throws(self):
        self.page.before_load("""
            localStorage.setItem('vornidel.settings', '[system]\\nspeed=30\\nsound=0\\n');
            Object.defineProperty(window, 'localStorage', {
                get() { throw new DOMException('The storage is switched off.', 'SecurityError'); } });
        """)
        self.check_refused(self.page, 'refused')

    def test_storage_that_is_full(self):
        self.page.before_load("""
            Storage.prototype.setItem = function () {
                throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
        """)
        self.check_refused(self.page, None)


if __name__ == '__main__':
    browser.main()
