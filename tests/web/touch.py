#!/usr/bin/python3
"""A touch screen: a swipe on the playfield steers by its clear direction, once a swipe; a tap deals where
Space deals; a long press opens the pop-up menu at the finger, inside the screen; and the page neither
scrolls nor zooms under a finger that plays."""
import browser
from browser import AVATAR, EMPTY, find, next_to

SEED = 1700000000

# A phone, upright: its size in CSS pixels and its density (the browser's own, see Browser.emulate).
PHONE = (360, 640, 3)


class TouchTest(browser.BrowserTest):
    scale = PHONE[2]

    def setUp(self):
        super().setUp()
        self.browser.emulate(*PHONE)
        self.page.hold_clock()
        self.page.fix_time(SEED)
        self.page.open()

    def middle(self):
        return self.page.canvas_point(152, 152)

    def popup_shown(self):
        return self.page.js("return !document.getElementById('PopupMenu').hidden;")

    def press_long(self, x, y):
        """A finger put down and held until the pop-up opens; the finger stays down."""
        self.page.touch('touchStart', (x, y))
        self.page.wait_for(self.popup_shown, 'the pop-up menu')


class Swipes(TouchTest):
    # (what, the finger's way from where it was put down in CSS pixels, the step the run starts with, or
    # None for no run)
    CASES = [
        ('right', [(40, 0)], (1, 0)),
        ('left', [(-40, 0)], (-1, 0)),
        ('up', [(0, -40)], (0, -1)),
        ('down', [(0, 40)], (0, 1)),
        ('a long way, turned once only', [(200, 0)], (1, 0)),
        ('just clear of the diagonal', [(30, 15)], (1, 0)),
        ('too near the diagonal', [(30, 16)], None),
        # Too short to steer, and too long for a tap, which would deal.
        ('short', [(-20, 0)], None),
        # The gesture's first direction counts; what follows in it is ignored.
        ('turned within the swipe', [(40, 0), (40, 80)], (1, 0)),
        ('back the other way', [(0, -40), (0, 60)], (0, -1)),
        ('straightened after a diagonal', [(30, 30), (120, 30)], None),
    ]

    def test_a_swipe_steers_a_ready_board_into_a_run_by_its_clear_direction(self):
        page = self.page
        for what, way, step in self.CASES:
            with self.subTest(what):
                cells, marker = page.open_board()
                page.swipe(self.middle(), *way)
                if step is None:
                    self.assertEqual(page.status(), 'Ready.')
                    self.assertEqual(page.cells(), cells, 'the board stays as it was dealt')
                    self.assertEqual(page.timers(), [])
                else:
                    self.assertEqual(page.step_taken(marker), step)

    def test_a_swipe_during_a_run_turns_it(self):
        page = self.page
        _, marker = page.open_board()
        page.swipe(self.middle(), (0, 40))
        self.assertEqual(page.step_taken(marker), (0, 1))
        head = next_to(marker, (0, 1))
        cells = page.cells()
        # Sideways onto an empty cell, so that the turn's step is a plain one.
        turn = next(step for step in ((-1, 0), (1, 0))
                    if cells[next_to(head, step)[1]][next_to(head, step)[0]] == EMPTY)
        page.swipe(self.middle(), (40 * turn[0], 0))
        self.assertEqual(page.step_taken(head), turn)

    def test_a_swipe_off_the_playfield_steers_nothing(self):
        page = self.page
        cells, _ = page.open_board()
        left, top = page.js("const r = document.getElementById('window').getBoundingClientRect();"
                            "return [r.left + 20, r.bottom + 40];")
        page.swipe((left, top), (60, 0))
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells))


class Taps(TouchTest):
    def test_a_tap_deals_where_space_deals(self):
        page = self.page

        def game_over():
            page.key('Space')
            self.assertTrue(page.run_to_game_over()[-1].startswith('Gameover.'))

        # (where, how to get there)
        cases = [('the title', lambda: None), ('a ready board', lambda: None), ('a game over', game_over)]
        for where, get_there in cases:
            with self.subTest(where):
                get_there()
                before = page.cells()
                page.tap(*self.middle())
                self.assertEqual(page.status(), 'Ready.')
                self.assertEqual(len(find(page.cells(), AVATAR)), 1)
                self.assertNotEqual(page.cells(), before, 'a new board')

    def test_a_tap_during_a_run_does_nothing(self):
        page = self.page
        _, marker = page.open_board()
        page.swipe(self.middle(), (40, 0))
        for _ in range(3):
            page.tap(*self.middle())
        self.assertEqual(page.timers(), [100])
        self.assertEqual(len(page.started_timers()), 1, 'the run was not started again')
        self.assertEqual(page.step_taken(marker), (1, 0))

    def test_a_finger_that_moved_is_no_tap(self):
        page = self.page
        page.swipe(self.middle(), (0, 12))
        self.assertEqual(page.status(), 'H e l l o !')


class LongPress(TouchTest):
    def popup_box(self):
        return self.page.js("const r = document.getElementById('PopupMenu').getBoundingClientRect();"
                            "return [r.left, r.top, r.right, r.bottom];")

    def test_a_long_press_opens_the_pop_up_there_and_deals_nothing(self):
        page = self.page
        x, y = self.middle()
        self.press_long(x, y)
        page.touch('touchEnd')
        left, top, _, _ = self.popup_box()
        self.assertAlmostEqual(left, x, delta=1)
        self.assertAlmostEqual(top, y, delta=1)
        self.assertEqual(page.focused(), 'PopupMenu_Start')
        self.assertTrue(self.popup_shown(), 'lifting the finger leaves it open')
        self.assertEqual(page.status(), 'H e l l o !')

        page.tap(*page.js("const r = document.getElementById('PopupMenu_Start').getBoundingClientRect();"
                          "return [r.left + r.width / 2, r.top + r.height / 2];"))
        self.assertFalse(self.popup_shown())
        self.assertEqual(page.status(), 'Ready.')

        cells = page.cells()
        self.press_long(x, y)
        page.touch('touchEnd')
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells), 'the press dealt nothing')
        page.tap(*page.js("const r = document.getElementById('PopupMenu_Option').getBoundingClientRect();"
                          "return [r.left + r.width / 2, r.top + r.height / 2];"))
        self.assertEqual(page.open_dialog(), 'OptionDialog')

    def test_the_pop_up_keeps_inside_the_screen(self):
        page = self.page
        width, height = page.js('const room = document.documentElement; return [room.clientWidth, room.clientHeight];')
        # The playfield's corners, where the menu cannot open below and to the right of the finger.
        for x, y in ((296, 310), (8, 310), (296, 8)):
            with self.subTest(at=(x, y)):
                point = page.canvas_point(x, y)
                self.press_long(*point)
                page.touch('touchEnd')
                left, top, right, bottom = self.popup_box()
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(right, width)
                self.assertLessEqual(bottom, height)
                # A corner of it at the finger, as a desktop's menu flips at the screen's edge.
                self.assertTrue(min(abs(left - point[0]), abs(right - point[0])) < 1 and
                                min(abs(top - point[1]), abs(bottom - point[1])) < 1,
                                (point, (left, top, right, bottom)))
                page.key('Escape')

    def test_a_finger_that_moves_before_the_time_opens_nothing(self):
        page = self.page
        x, y = self.middle()
        page.touch('touchStart', (x, y))
        page.touch('touchMove', (x + 12, y))
        start = page.js('return performance.now();')
        # Longer than a long press: the menu would have opened by now.
        page.wait_for(lambda: page.js('return performance.now();') - start > 700, 'the long press to pass')
        self.assertFalse(self.popup_shown())
        page.touch('touchEnd')
        self.assertEqual(page.status(), 'H e l l o !')


class NoScrollNorZoom(TouchTest):
    # A page taller than the screen, so that a finger could scroll it.
    TALL = "document.body.style.minHeight = '300vh';"

    def view(self):
        return self.page.js('return [window.scrollX, window.scrollY, window.visualViewport.scale];')

    def pinch(self, x, y):
        """Two fingers drawn apart, as a zoom."""
        page = self.page
        page.touch('touchStart', (x - 10, y), (x + 10, y))
        for step in range(1, 11):
            page.touch('touchMove', (x - 10 - 10 * step, y), (x + 10 + 10 * step, y))
        page.touch('touchEnd')

    def test_a_finger_on_the_playfield_neither_scrolls_nor_zooms_the_page(self):
        page = self.page
        page.js(self.TALL)
        page.key('Space')
        x, y = self.middle()
        page.swipe((x, y), (0, -120))
        page.swipe((x, y + 60), (0, 120))
        self.pinch(x, y)
        # The browser's scrolling and zooming follow a gesture within a frame or two.
        page.frames(10)
        self.assertEqual(self.view(), [0, 0, 1])

        # The same gestures beside the playfield do move the page: the fixture can show a scroll and a zoom.
        beside = page.js("const r = document.getElementById('window').getBoundingClientRect();"
                         "return [r.left + r.width / 2, r.bottom + 100];")
        page.swipe(beside, (0, -120))
        page.wait_for(lambda: self.view()[1] > 0, 'the page to scroll')
        page.js('window.scrollTo(0, 0);')
        self.pinch(*beside)
        page.wait_for(lambda: self.view()[2] > 1, 'the page to zoom')


if __name__ == '__main__':
    browser.main()
