#!/usr/bin/python3
"""The page hidden (another tab chosen, the browser minimised): as minimising does on the desktop, a run is
replaced by a ready board and no timer runs while the page cannot be seen; outside a run nothing changes."""
import re
import time

import browser

# Hidden pages' timers still run, at most once a second in Chromium: a page hidden this long would see a
# timer that was left running.
HIDDEN_FOR = 1.5


def stay_hidden():
    time.sleep(HIDDEN_FOR)


class HiddenDuringARun(browser.BrowserTest):
    def setUp(self):
        super().setUp()
        self.page.before_load(browser.WATCH_TIMERS)
        self.page.before_load(browser.WATCH_STATUS)
        # Slow enough that the run goes on well after its first hit (a straight run ends 16 steps after it).
        self.page.store('[system]\nspeed=200\n')
        self.page.open()

    def test_a_run_is_replaced_by_a_ready_board(self):
        page = self.page
        page.key('Space')
        page.key('ArrowLeft')
        page.wait_for(lambda: ['Score : 1', False] in page.js('return window.statusLog;'), 'a hit')
        during_run = page.canvas_pixels()
        page.hide(stay_hidden)
        self.assertEqual(page.status(), 'Ready.')
        log = page.js('return window.statusLog;')
        self.assertEqual(log[-1], ['Ready.', True], 'the run ended while the page was hidden')
        self.assertFalse([text for text, _ in log if text.startswith('Gameover.')])
        self.assertTrue(page.canvas_pixels() != during_run, 'a new board was dealt')
        self.assertEqual(page.js('return window.timers.calls.filter((call) => call.hidden).length;'), 0)
        self.assertEqual(page.js('return [...window.timers.active.values()];'), [])
        # The run's score was not the best one (the hide saved), and the new board plays.
        self.assertIn('[value]\nhighscore=0\n', page.stored())
        page.key('ArrowUp')
        after = page.wait_for(lambda: page.js('return window.statusLog;')[len(log):], 'the run to start')
        self.assertEqual(after[0], ['Started.', False])
        self.assertEqual(page.js('return [...window.timers.active.values()];'), [200])


class HiddenOutsideARun(browser.BrowserTest):
    def test_hidden_outside_a_run_changes_nothing(self):
        page = self.page
        page.before_load(browser.WATCH_TIMERS)
        page.before_load(browser.WATCH_STATUS)
        page.store('[system]\nspeed=30\n')
        page.open()

        def game_over():
            page.key('Space')
            page.key('ArrowLeft')
            page.wait_for(lambda: re.match(r'Gameover\.', page.status()), 'the run to end', timeout=30)

        # (where, how to get there)
        cases = [
            ('the title', lambda: None),
            ('a ready board', lambda: page.key('Space')),
            ('a game over', game_over),
        ]
        for where, get_there in cases:
            with self.subTest(where):
                get_there()
                status = page.status()
                shown = page.canvas_pixels()
                page.hide(stay_hidden)
                self.assertEqual(page.status(), status)
                self.assertTrue(page.canvas_pixels() == shown, 'the board changed')
                self.assertEqual([entry for entry in page.js('return window.statusLog;') if entry[1]], [])
                self.assertEqual(page.js('return window.timers.calls.filter((call) => call.hidden).length;'), 0)
                self.assertEqual(page.js('return [...window.timers.active.values()];'), [])


if __name__ == '__main__':
    browser.main()
