#!/usr/bin/python3
"""A whole run in the browser by keys, as the player plays it: the title, a deal, a run, the hits and the
game over, in the status line and its live region."""
import re

import browser


class Play(browser.BrowserTest):
    def test_a_whole_run_by_keys(self):
        page = self.page
        page.open()
        self.assertEqual(page.status(), 'H e l l o !')
        page.key('Space')
        self.assertEqual(page.status(), 'Ready.')
        page.key('ArrowLeft')
        self.assertEqual(page.status(), 'Started.')
        # A straight run across a wrapping board hits its targets, then a spent cell.
        over = page.wait_for(lambda: re.fullmatch(r'Gameover\.    Score : (\d+)    High : (\d+)', page.status()),
                             'the run to end', timeout=30)
        self.assertEqual(over.group(1), over.group(2))
        self.assertGreaterEqual(int(over.group(1)), 1)


if __name__ == '__main__':
    browser.main()
