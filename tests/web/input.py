#!/usr/bin/python3
"""The player's keys and clicks in the browser: what steers and by which key's place, what deals and when,
what a left click does, and keys held down or pressed a thousand times between two steps."""
import browser
from browser import AVATAR, SHIFT, STEPS, TRAIL, find, next_to

# A fixed clock: the same boards at every run of these tests.
SEED = 1700000000

# Where E S D F lie, with the characters other layouts give there: steering follows the place.
LAYOUTS = {
    'qwerty': {'KeyE': 'e', 'KeyS': 's', 'KeyD': 'd', 'KeyF': 'f'},
    'russian': {'KeyE': 'у', 'KeyS': 'ы', 'KeyD': 'в', 'KeyF': 'а'},
    # On Dvorak the key at D's place gives an e: it steers down, not up.
    'dvorak': {'KeyE': '.', 'KeyS': 'o', 'KeyD': 'e', 'KeyF': 'u'},
}


class HeldClockTest(browser.BrowserTest):
    """A page on the held clock and the fixed seed, on its title screen."""

    def setUp(self):
        super().setUp()
        self.page.hold_clock()
        self.page.fix_time(SEED)
        self.page.open()

    def assertSteered(self, marker, step, before):
        """One step after a run's start from `marker`: the neighbour in `step` is trail, the other three are as
        they were."""
        cells = self.page.cells()
        self.assertEqual(cells[marker[1]][marker[0]], TRAIL, 'the start is the first cell of the trail')
        for other in set(STEPS.values()):
            x, y = next_to(marker, other)
            self.assertEqual(cells[y][x], TRAIL if other == step else before[y][x],
                             'the cell %s of the start, stepping %s' % (other, step))


class Steering(HeldClockTest):
    def test_the_arrows_and_e_s_d_f_steer(self):
        page = self.page
        for code, step in STEPS.items():
            with self.subTest(code):
                cells, marker = page.open_board()
                page.key(code)
                self.assertEqual(page.status(), 'Started.')
                page.tick()
                self.assertSteered(marker, step, cells)

    def test_the_letters_steer_by_their_place_whatever_they_type(self):
        page = self.page
        for layout, characters in LAYOUTS.items():
            for code, character in characters.items():
                with self.subTest(layout=layout, code=code, character=character):
                    cells, marker = page.open_board()
                    page.key(code, key=character)
                    page.tick()
                    self.assertSteered(marker, STEPS[code], cells)

    def test_shift_changes_nothing(self):
        page = self.page
        for code, character in LAYOUTS['qwerty'].items():
            with self.subTest(code):
                cells, marker = page.open_board()
                page.key(code, SHIFT, key=character.upper())
                page.tick()
                self.assertSteered(marker, STEPS[code], cells)

    def test_other_keys_start_nothing(self):
        page = self.page
        cells, _ = page.open_board()
        for code in ('KeyA', 'KeyW', 'KeyQ', 'KeyX', 'Tab', 'Escape'):
            page.key(code)
        self.assertEqual(page.status(), 'Ready.')
        self.assertEqual(page.started_timers(), [])
        self.assertEqual(page.cells(), cells)


class Dealing(HeldClockTest):
    # A ready board is dealt from each state with each of the dealing keys.
    KEYS = ('Space', 'Enter', 'NumpadEnter')

    def test_the_title_deals(self):
        for code in self.KEYS:
            with self.subTest(code):
                self.page.reload()
                self.assertEqual(self.page.status(), 'H e l l o !')
                self.page.key(code)
                self.assertEqual(self.page.status(), 'Ready.')
                self.assertEqual(len(find(self.page.cells(), AVATAR)), 1)

    def test_a_ready_board_deals_another(self):
        page = self.page
        page.key('Space')
        for code in self.KEYS:
            with self.subTest(code):
                before = page.cells()
                page.key(code)
                self.assertEqual(page.status(), 'Ready.')
                self.assertNotEqual(page.cells(), before)

    def test_a_game_over_deals(self):
        page = self.page
        for code in self.KEYS:
            with self.subTest(code):
                page.key('Space')
                self.assertTrue(page.run_to_game_over()[-1].startswith('Gameover.'))
                page.key(code)
                self.assertEqual(page.status(), 'Ready.')
                self.assertEqual(len(find(page.cells(), AVATAR)), 1)

    def test_a_run_takes_no_deal(self):
        page = self.page
        cells, marker = page.open_board()
        page.key('ArrowDown')
        for code in self.KEYS:
            page.key(code)
        self.assertEqual(page.status(), 'Started.')
        self.assertEqual(page.timers(), [100])
        self.assertEqual(len(page.started_timers()), 1)
        page.tick()
        self.assertSteered(marker, STEPS['ArrowDown'], cells)


class Clicks(HeldClockTest):
    def click_playfield(self, button='left'):
        self.page.click(*self.page.canvas_point(150, 150), button=button)

    def test_a_left_click_leaves_the_title(self):
        self.click_playfield()
        self.assertEqual(self.page.status(), 'Ready.')

    def test_other_buttons_leave_the_title_alone(self):
        before = self.page.cells()
        self.click_playfield('middle')
        self.click_playfield('right')
        self.page.key('Escape')  # the right click's pop-up
        self.assertEqual(self.page.status(), 'H e l l o !')
        self.assertEqual(self.page.cells(), before)

    def test_a_left_click_does_nothing_in_the_other_states(self):
        page = self.page
        cells, marker = page.open_board()
        self.click_playfield()
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells), 'on a ready board')

        page.key('ArrowLeft')
        self.click_playfield()
        self.assertEqual((page.status(), page.timers()), ('Started.', [100]), 'during a run')
        page.tick()
        self.assertSteered(marker, STEPS['ArrowLeft'], cells)

        page.key('F2')
        over = page.run_to_game_over()[-1]
        cells = page.cells()
        self.click_playfield()
        self.assertEqual((page.status(), page.cells()), (over, cells), 'after a game over')


class HeldAndFloodedKeys(HeldClockTest):
    def test_a_direction_held_down_starts_one_run(self):
        page = self.page
        cells, marker = page.open_board()
        page.hold('ArrowDown', 30)
        self.assertEqual(page.status(), 'Started.')
        self.assertEqual(page.started_timers(), [100])
        page.tick()
        self.assertSteered(marker, STEPS['ArrowDown'], cells)

    def test_space_held_down_during_a_run_does_nothing(self):
        page = self.page
        cells, marker = page.open_board()
        page.key('KeyF')
        page.hold('Space', 30)
        page.hold('Enter', 30)
        self.assertEqual(page.status(), 'Started.')
        self.assertEqual(page.started_timers(), [100])
        page.tick()
        self.assertSteered(marker, STEPS['KeyF'], cells)

    def test_space_held_down_on_the_title_only_deals(self):
        page = self.page
        page.hold('Space', 30)
        self.assertEqual(page.status(), 'Ready.')
        self.assertEqual(page.started_timers(), [])
        self.assertEqual(len(find(page.cells(), AVATAR)), 1)

    def test_a_thousand_keys_between_two_steps_keep_the_rules(self):
        page = self.page
        cells, marker = page.open_board()
        page.key('ArrowLeft')
        # Every direction, the dealing keys and keys the game does not read, over and over; the last
        # direction pressed is the one the step takes.
        mix = ['ArrowUp', 'Space', 'KeyS', 'Enter', 'ArrowRight', 'KeyQ', 'KeyE', 'KeyF', 'ArrowLeft', 'KeyD']
        presses = [mix[i % len(mix)] for i in range(999)] + ['ArrowDown']
        for code in presses:
            page.key(code)
        self.assertEqual(page.status(), 'Started.')
        self.assertEqual(page.started_timers(), [100])
        page.tick()
        self.assertSteered(marker, STEPS['ArrowDown'], cells)


if __name__ == '__main__':
    browser.main()
