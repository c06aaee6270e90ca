#!/usr/bin/python3
"""The menus in the browser: the menu bar's and the pop-up's items as the design lists them, opening and
choosing by mouse and by keys, the short-cuts F1, F2 and F4 taken from the browser, Exit, and the commands
that replace a run before their window opens."""
import browser
from browser import ALT, AVATAR, TRAIL, find

SEED = 1700000000

# The design's menus: each item as (id, caption, access key, short-cut), separators by their id.
MENU_BAR = [('MainMenu_Game', 'Game', 'G'), ('MainMenu_Help', 'Help', 'H')]
MENUS = {
    'MainMenu_Game_Items': [('MainMenu_Game_Start', 'Start', 'S', 'F2'), 'N1',
                            ('MainMenu_Game_Option', 'Option', 'O', 'F4'), 'N2',
                            ('MainMenu_Game_Exit', 'Exit', 'x', None)],
    'MainMenu_Help_Items': [('MainMenu_Help_Help', 'Help', 'H', 'F1'), 'N3',
                            ('MainMenu_Help_About', 'About', 'A', None)],
    'PopupMenu': [('PopupMenu_Start', 'Start', 'S', None), 'N4', ('PopupMenu_Option', 'Option', 'O', None)],
}

# The key presses from now on, caught before the page's handlers, so that whether the page took each key's
# own use from the browser can be read once it went through them (also when they stopped it).
WATCH_KEYS = """
    if (!window.__keys) {
        window.addEventListener('keydown', (event) => window.__keys.push(event), true);
    }
    window.__keys = [];"""


class MenuTest(browser.BrowserTest):
    def setUp(self):
        super().setUp()
        self.page.hold_clock()
        self.page.fix_time(SEED)
        self.page.open()

    def shown(self, element_id):
        return self.page.js("return !document.getElementById(arguments[0]).hidden;", element_id)

    def start_run(self):
        self.page.key('F2')
        self.page.key('ArrowLeft')
        self.page.tick()
        self.assertEqual(self.page.status(), 'Started.')


class TheItems(MenuTest):
    def test_the_menu_bar_and_its_menus_are_the_designs(self):
        page = self.page
        self.assertEqual(page.js("return document.getElementById('MainMenu').getAttribute('role');"), 'menubar')
        bar = page.js("return [...document.querySelectorAll('#MainMenu > .menu-place > [role=menuitem]')]"
                      ".map((e) => [e.id, e.getAttribute('aria-haspopup')]);")
        self.assertEqual(bar, [[name, 'menu'] for name, _, _ in MENU_BAR])
        for name, caption, key in MENU_BAR:
            self.assertEqual(page.label(name), [caption, key, None])
        for menu, items in MENUS.items():
            with self.subTest(menu):
                children = page.js("return [...document.getElementById(arguments[0]).children]"
                                   ".map((e) => [e.id, e.getAttribute('role')]);", menu)
                self.assertEqual(children, [[item[0], 'menuitem'] if isinstance(item, tuple)
                                            else [item, 'separator'] for item in items])
                for name, caption, key, shortcut in (item for item in items if isinstance(item, tuple)):
                    self.assertEqual(page.label(name), [caption, key, shortcut], name)
                    self.assertEqual(page.js("return document.getElementById(arguments[0])"
                                             ".getAttribute('aria-keyshortcuts');", name), shortcut, name)


class ByMouse(MenuTest):
    def test_a_click_opens_a_menu_and_a_click_chooses(self):
        page = self.page
        page.click_element('MainMenu_Game')
        self.assertTrue(self.shown('MainMenu_Game_Items'))
        self.assertEqual(page.js("return document.getElementById('MainMenu_Game').getAttribute('aria-expanded');"),
                         'true')
        page.click_element('MainMenu_Game_Start')
        self.assertFalse(self.shown('MainMenu_Game_Items'))
        self.assertEqual(page.status(), 'Ready.')

        page.click_element('MainMenu_Help')
        page.click_element('MainMenu_Help_About')
        self.assertEqual(page.open_dialog(), 'AboutDialog')

    def test_a_click_beside_an_open_menu_closes_it_and_nothing_else(self):
        page = self.page
        page.click_element('MainMenu_Game')
        page.click(*page.canvas_point(150, 150))
        self.assertFalse(self.shown('MainMenu_Game_Items'))
        self.assertEqual(page.status(), 'H e l l o !', 'the press that closed the menu is not the game\'s')

    def test_the_pop_up_opens_on_a_right_click_where_it_was_clicked(self):
        page = self.page
        title = page.cells()
        point = page.canvas_point(100, 120)
        page.click(*point, button='right')
        self.assertTrue(self.shown('PopupMenu'))
        corner = page.js("const r = document.getElementById('PopupMenu').getBoundingClientRect();"
                         "return [r.left, r.top];")
        self.assertEqual([round(v) for v in corner], [round(v) for v in point])
        self.assertEqual(page.focused(), 'PopupMenu_Start')
        self.assertEqual((page.status(), page.cells()), ('H e l l o !', title), 'a right click changes no state')

        page.click_element('PopupMenu_Start')
        self.assertFalse(self.shown('PopupMenu'))
        self.assertEqual(page.status(), 'Ready.')

        page.click(*point, button='right')
        page.click_element('PopupMenu_Option')
        self.assertEqual(page.open_dialog(), 'OptionDialog')


class ByKeys(MenuTest):
    def test_alt_and_the_access_key_open_the_arrows_move_esc_closes(self):
        page = self.page
        page.key('F2')
        board = page.cells()
        page.key('KeyG', ALT)
        self.assertTrue(self.shown('MainMenu_Game_Items'))
        self.assertEqual(page.focused(), 'MainMenu_Game_Start')
        # Down and up go round the items, past the separators.
        for code, item in [('ArrowDown', 'MainMenu_Game_Option'), ('ArrowDown', 'MainMenu_Game_Exit'),
                           ('ArrowDown', 'MainMenu_Game_Start'), ('ArrowUp', 'MainMenu_Game_Exit')]:
            page.key(code)
            self.assertEqual(page.focused(), item, code)
        # Left and right go along the menu bar.
        page.key('ArrowRight')
        self.assertEqual((self.shown('MainMenu_Game_Items'), self.shown('MainMenu_Help_Items')), (False, True))
        self.assertEqual(page.focused(), 'MainMenu_Help_Help')
        page.key('ArrowLeft')
        self.assertEqual(page.focused(), 'MainMenu_Game_Start')
        page.key('Escape')
        self.assertFalse(self.shown('MainMenu_Game_Items'))
        self.assertEqual(page.focused(), 'MainMenu_Game')
        # None of those arrows steered, and Esc dealt nothing.
        self.assertEqual((page.status(), page.cells(), page.started_timers()), ('Ready.', board, []))
        # A second Esc leaves the menu bar: Space deals again instead of opening the menu.
        page.key('Escape')
        self.assertNotEqual(page.focused(), 'MainMenu_Game')
        page.key('Space')
        self.assertFalse(self.shown('MainMenu_Game_Items'))
        self.assertNotEqual(page.cells(), board)

    def test_access_keys_by_their_place_on_another_layout(self):
        page = self.page
        # A Russian layout types "п" at G's place and "р" at H's: Alt with them opens the menus.
        for code, character, menu in [('KeyG', 'п', 'MainMenu_Game_Items'), ('KeyH', 'р', 'MainMenu_Help_Items')]:
            page.key(code, ALT, key=character)
            self.assertTrue(self.shown(menu), character)
            page.key('Escape')
            page.key('Escape')

    def test_enter_or_an_items_letter_chooses(self):
        page = self.page
        for keys, dialog in [(['ArrowDown', 'Enter'], 'OptionDialog'), (['KeyO'], 'OptionDialog')]:
            with self.subTest(keys):
                page.key('KeyG', ALT)
                for code in keys:
                    page.key(code)
                self.assertFalse(self.shown('MainMenu_Game_Items'))
                self.assertEqual(page.open_dialog(), dialog)
                page.key('Escape')
        page.key('KeyH', ALT)
        page.key('KeyA')
        self.assertEqual(page.open_dialog(), 'AboutDialog')
        page.key('Escape')
        page.key('KeyG', ALT)
        page.key('KeyS')
        self.assertEqual(page.status(), 'Ready.')

    def test_the_pop_ups_items_by_keys(self):
        page = self.page
        point = page.canvas_point(100, 120)
        page.click(*point, button='right')
        page.key('Escape')
        self.assertFalse(self.shown('PopupMenu'))
        self.assertEqual(page.status(), 'H e l l o !')
        page.click(*point, button='right')
        page.key('ArrowDown')
        self.assertEqual(page.focused(), 'PopupMenu_Option')
        page.key('Enter')
        self.assertEqual(page.open_dialog(), 'OptionDialog')
        page.key('Escape')
        page.click(*point, button='right')
        page.key('KeyS')
        self.assertEqual(page.status(), 'Ready.')


class ShortCuts(MenuTest):
    def pressed(self, code):
        """Presses `code`; returns whether the page took the browser's own use of it."""
        self.page.js(WATCH_KEYS)
        self.page.key(code)
        return self.page.js("return window.__keys.map((e) => [e.code, e.defaultPrevented]);") == [[code, True]]

    def test_f2_deals_in_every_state(self):
        page = self.page
        states = {
            'the title': lambda: None,
            'a ready board': lambda: None,
            'a run': lambda: (page.key('ArrowLeft'), page.tick()),
            'a game over': lambda: page.run_to_game_over(),
        }
        for state, reach in states.items():
            with self.subTest(state):
                reach()
                before = page.cells()
                self.assertTrue(self.pressed('F2'), 'the browser\'s F2')
                self.assertEqual(page.status(), 'Ready.')
                self.assertEqual(page.timers(), [], 'a run abandoned stops its timer')
                cells = page.cells()
                self.assertNotEqual(cells, before)
                self.assertEqual((len(find(cells, AVATAR)), find(cells, TRAIL)), (1, []))

    def test_f4_opens_the_options_and_f1_the_help_question(self):
        page = self.page
        for code, dialog, caption in [('F4', 'OptionDialog', 'Option'), ('F1', 'MessageBox', 'Help')]:
            with self.subTest(code):
                self.assertTrue(self.pressed(code), 'the browser\'s ' + code)
                self.assertEqual(page.open_dialog(), dialog)
                self.assertEqual(page.js("return document.querySelector('dialog[open] .caption > span')"
                                         ".textContent;"), caption)
                page.key('Escape')
                self.assertIsNone(page.open_dialog())
                self.assertEqual(page.status(), 'H e l l o !')
        self.assertEqual(len(self.browser.driver.window_handles), 1)

    def test_the_browser_gets_no_short_cut_while_a_menu_or_a_window_is_open(self):
        page = self.page
        page.key('Space')
        board = page.cells()
        windows = {
            'the Game menu': (lambda: page.key('KeyG', ALT), lambda: self.shown('MainMenu_Game_Items')),
            'the pop-up': (lambda: page.click(*page.canvas_point(100, 120), button='right'),
                           lambda: self.shown('PopupMenu')),
            'the options': (lambda: page.key('F4'), lambda: page.open_dialog() == 'OptionDialog'),
            'the help question': (lambda: page.key('F1'), lambda: page.open_dialog() == 'MessageBox'),
            'the about box': (lambda: (page.key('KeyH', ALT), page.key('KeyA')),
                              lambda: page.open_dialog() == 'AboutDialog'),
        }
        for name, (open_it, still_open) in windows.items():
            with self.subTest(name):
                open_it()
                for code in ('F1', 'F2', 'F4'):
                    self.assertTrue(self.pressed(code), 'the browser\'s ' + code)
                    self.assertTrue(still_open(), code + ' leaves it open')
                page.key('Escape')
                self.assertEqual((page.status(), page.cells()), ('Ready.', board))
        self.assertEqual(len(self.browser.driver.window_handles), 1, 'no other tab opened')

    def test_option_help_and_about_replace_a_run_by_a_ready_board(self):
        page = self.page
        openers = {
            'F4': (lambda: page.key('F4'), 'OptionDialog'),
            'Game, Option': (lambda: (page.click_element('MainMenu_Game'),
                                      page.click_element('MainMenu_Game_Option')), 'OptionDialog'),
            'the pop-up\'s Option': (lambda: (page.click(*page.canvas_point(100, 120), button='right'),
                                             page.key('KeyO')), 'OptionDialog'),
            'F1': (lambda: page.key('F1'), 'MessageBox'),
            'Help, About': (lambda: (page.key('KeyH', ALT), page.key('KeyA')), 'AboutDialog'),
        }
        for name, (open_it, dialog) in openers.items():
            with self.subTest(name):
                self.start_run()
                open_it()
                self.assertEqual(page.open_dialog(), dialog)
                self.assertEqual(page.status(), 'Ready.')
                self.assertEqual(page.timers(), [])
                cells = page.cells()
                self.assertEqual((len(find(cells, AVATAR)), find(cells, TRAIL)), (1, []))
                page.key('Escape')
                self.assertEqual(page.status(), 'Ready.', 'closing the window brings no run back')


class Exit(MenuTest):
    def test_exit_saves_and_shows_the_title_again(self):
        page = self.page
        title = page.cells()
        page.key('Space')
        over = page.run_to_game_over()
        self.assertEqual(over[1], 'Score : 1')
        score = over[-1].rsplit(' ', 1)[1]
        self.assertIsNone(page.stored(), 'nothing is stored before the end')
        page.key('KeyG', ALT)
        page.key('KeyX')
        self.assertEqual(page.status(), 'H e l l o !')
        self.assertEqual(page.cells(), title)
        stored = page.stored()
        self.assertIsNotNone(stored)
        self.assertIn('[value]', stored)
        self.assertIn('highscore=' + score, stored.split('[value]', 1)[1].split())


if __name__ == '__main__':
    browser.main()
