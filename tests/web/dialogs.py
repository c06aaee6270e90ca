#!/usr/bin/python3
"""The options dialog and the about box in the browser: what they show, how OK, Cancel, Default, Enter, Esc
and the close box end them, the speed box read as the design reads it (odd texts included), the access
keys, the order of Tab, the window-position box that a tab does not offer, and no game key under them."""
import configparser

import browser
from browser import ALT, SHIFT

SEED = 1700000000

# The live options the page starts with: every control differs from its default but the speed's bounds.
SETTINGS = '[system]\nspeed=250\nsound=0\ncharacters=1\nhighscore=0\nwindowPosition=0\n'
LIVE = ['250', [False, True, False, False]]
DEFAULTS_SHOWN = ['100', [True, True, True, False]]  # the window-position box keeps the stored value
BOXES = ['Sound_ChkBox', 'Characters_ChkBox', 'Highscore_ChkBox', 'WindowPosition_ChkBox']

# The speed box's text after OK, as the design converts and bounds it.
SPEEDS = [('10', 30), ('29', 30), ('30', 30), ('600', 600), ('601', 600), ('0', 30), ('-5', 30), ('', 100),
          ('abc', 100), ('12a', 100), ('50 ', 100), (' 50', 50), ('$1F4', 500), ('2147483647', 600),
          ('2147483648', 100)]
# Texts a player may type or paste that are no number the design reads: each gives the fallback.
ODD_SPEEDS = ['7' * 5000, '9' * 20, 'fifty', '1e2', '0x1F', '5,0', '+-5', '５０', '٥٠', '५०', '50\u00a0',
              '\u200f50', '🙂', 'x' * 100000]


def stored_options(text):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read_string(text)
    return dict(ini['system'])


class DialogTest(browser.BrowserTest):
    def open_with(self, settings=SETTINGS):
        """The page with `settings` stored, on the held clock, on a ready board."""
        page = self.page
        page.before_load('localStorage.setItem("vornidel.settings", %r);' % settings)
        page.hold_clock()
        page.fix_time(SEED)
        page.open()
        page.key('Space')

    def controls(self):
        return self.page.js("""
            return [document.getElementById('Speed_Edit').value,
                    arguments[0].map((id) => document.querySelector('#' + id + ' input').checked)];""", BOXES)

    def options(self):
        self.page.key('F4')
        self.assertEqual(self.page.open_dialog(), 'OptionDialog')

    def type_speed(self, text):
        """Types `text` over the speed box's text, as a player types or pastes it."""
        self.page.js("const e = document.getElementById('Speed_Edit'); e.focus(); e.select();")
        if text:
            self.browser.cdp('Input.insertText', text=text)
        else:
            self.page.key('Backspace')

    def focus(self, element_id):
        self.page.js("const e = document.getElementById(arguments[0]); (e.querySelector('input') || e).focus();",
                     element_id)

    def speed_in_force(self):
        """The interval a run steps at, from a ready board; the board is ready again afterwards."""
        self.page.key('ArrowLeft')
        timers = self.page.timers()
        self.page.key('F2')
        self.assertEqual(len(timers), 1)
        return timers[0]


class OptionsDialog(DialogTest):
    def setUp(self):
        super().setUp()
        self.open_with()

    def test_it_shows_the_live_options_with_the_designs_labels(self):
        page = self.page
        self.options()
        self.assertEqual(page.label('TOptionDialog'), ['Option', None, None])
        for element_id, label in [('Ok_Button', ['OK', None, None]), ('Cancel_Button', ['Cancel', None, None]),
                                  ('Default_Button', ['Default', None, None]),
                                  ('Speed_Label1', ['Speed : ', 'S', None]),
                                  ('Speed_Label2', ['(ms.)', None, None]),
                                  ('Sound_ChkBox', ['Play sound.', 'P', None]),
                                  ('Characters_ChkBox', ['Draw characters.', 'D', None]),
                                  ('Highscore_ChkBox', ['Reserve high-score.', 'R', None]),
                                  ('WindowPosition_ChkBox', ['Reserve window position.', 'w', None])]:
            self.assertEqual(page.label(element_id), label, element_id)
        self.assertEqual(self.controls(), LIVE)
        self.assertEqual(page.focused(), 'Ok_Button')

    def test_ok_reads_the_speed_as_the_design_does(self):
        page = self.page
        for text, speed in SPEEDS:
            with self.subTest(text=text):
                self.options()
                self.type_speed(text)
                self.assertEqual(page.js("return document.getElementById('Speed_Edit').value;"), text)
                page.key('Enter')
                self.assertIsNone(page.open_dialog())
                self.assertEqual(self.speed_in_force(), speed)
                self.options()
                self.assertEqual(self.controls()[0], str(speed), 'the next showing shows the bounded speed')
                page.key('Escape')

    def test_odd_speed_text_gives_the_fallback_and_the_game_goes_on(self):
        page = self.page
        for text in ODD_SPEEDS:
            with self.subTest(text=text[:12], length=len(text)):
                self.options()
                self.type_speed('250')
                page.key('Enter')
                self.options()
                self.type_speed(text)
                page.key('Enter')
                self.assertIsNone(page.open_dialog())
                self.assertEqual(self.speed_in_force(), 100)
                self.options()
                self.assertEqual(self.controls()[0], '100')
                page.key('Escape')

    def test_cancel_esc_and_the_close_box_change_nothing(self):
        page = self.page
        closers = {
            'Cancel': lambda: page.click_element('Cancel_Button'),
            'Esc': lambda: page.key('Escape'),
            'the close box': lambda: page.click_selector('#OptionDialog .close'),
        }
        for name, close in closers.items():
            with self.subTest(name):
                self.options()
                self.type_speed('40')
                for box in BOXES[:3]:
                    page.click_selector('#%s input' % box)
                self.assertNotEqual(self.controls(), LIVE)
                close()
                self.assertIsNone(page.open_dialog())
                self.assertEqual(self.speed_in_force(), 250)
                self.options()
                self.assertEqual(self.controls(), LIVE)
                page.key('Escape')

    def test_enter_and_esc_act_where_the_focus_is(self):
        page = self.page
        cases = [('Speed_Edit', 'Enter', True), ('Sound_ChkBox', 'Enter', True),
                 ('Highscore_ChkBox', 'Enter', True), ('Ok_Button', 'Enter', True),
                 ('Cancel_Button', 'Enter', False), ('Default_Button', 'Escape', False),
                 ('Speed_Edit', 'Escape', False)]
        live = 250
        for number, (element_id, code, applies) in enumerate(cases):
            with self.subTest(focus=element_id, key=code):
                typed = 41 + number
                self.options()
                self.type_speed(str(typed))
                self.focus(element_id)
                page.key(code)
                self.assertIsNone(page.open_dialog())
                live = typed if applies else live
                self.assertEqual(self.speed_in_force(), live)

    def test_default_fills_the_defaults_and_keeps_the_dialog_open(self):
        page = self.page
        self.options()
        page.click_element('Default_Button')
        self.assertEqual(page.open_dialog(), 'OptionDialog')
        self.assertEqual(self.controls(), DEFAULTS_SHOWN)
        page.key('Escape')
        self.assertEqual(self.speed_in_force(), 250, 'Default, then Esc: nothing applied')
        self.options()
        self.assertEqual(self.controls(), LIVE)

        self.focus('Default_Button')
        page.key('Enter')
        self.assertEqual(page.open_dialog(), 'OptionDialog', 'Enter on Default presses it')
        self.assertEqual(self.controls(), DEFAULTS_SHOWN)
        page.click_element('Ok_Button')
        self.assertEqual(self.speed_in_force(), 100)
        self.options()
        self.assertEqual(self.controls(), DEFAULTS_SHOWN)

    def test_access_keys_focus_and_tick(self):
        page = self.page
        self.options()
        # (key, modifiers, the control with the focus after it, the speed box's text, the boxes' ticks)
        steps = [
            ('KeyP', 0, 'Sound_ChkBox', '250', [True, True, False, False]),
            ('KeyD', ALT, 'Characters_ChkBox', '250', [True, False, False, False]),
            ('KeyR', 0, 'Highscore_ChkBox', '250', [True, False, True, False]),
            ('KeyW', 0, 'Highscore_ChkBox', '250', [True, False, True, False]),
            ('KeyW', ALT, 'Highscore_ChkBox', '250', [True, False, True, False]),
            ('KeyS', ALT, 'Speed_Edit', '250', [True, False, True, False]),
            # In the speed box a letter alone is typed (over the selection the access key made) ...
            ('KeyP', 0, 'Speed_Edit', 'p', [True, False, True, False]),
            ('KeyD', 0, 'Speed_Edit', 'pd', [True, False, True, False]),
            # ... and Alt with it still ticks.
            ('KeyP', ALT, 'Sound_ChkBox', 'pd', [False, False, True, False]),
            ('KeyS', 0, 'Speed_Edit', 'pd', [False, False, True, False]),
        ]
        for code, modifiers, focus, speed, ticks in steps:
            with self.subTest(key=code, alt=bool(modifiers)):
                page.key(code, modifiers)
                self.assertEqual(page.focused(), focus)
                self.assertEqual(self.controls(), [speed, ticks])
        self.assertEqual(page.js("const e = document.getElementById('Speed_Edit');"
                                 "return [e.selectionStart, e.selectionEnd];"), [0, 2], 'the speed box selected')
        page.key('Escape')
        self.options()
        self.assertEqual(self.controls(), LIVE)

    def test_the_window_position_box_is_shown_but_not_offered(self):
        page = self.page
        self.options()
        self.assertTrue(page.visible('WindowPosition_ChkBox'))
        self.assertTrue(page.js("return document.querySelector('#WindowPosition_ChkBox input').disabled;"))
        page.click_selector('#WindowPosition_ChkBox input')
        page.click_selector('#WindowPosition_ChkBox')
        self.assertEqual(self.controls(), LIVE)


class WindowPositionKept(DialogTest):
    def keeps(self, stored):
        """The stored window position shows, and stays through Default, OK and the save at Exit."""
        page = self.page
        self.open_with(SETTINGS.replace('windowPosition=0', 'windowPosition=' + stored))
        self.options()
        self.assertEqual(self.controls()[1][3], stored == '1')
        page.click_element('Default_Button')
        self.assertEqual(self.controls()[1][3], stored == '1')
        page.click_element('Ok_Button')
        page.key('KeyG', ALT)
        page.key('KeyX')
        saved = stored_options(page.stored())
        self.assertEqual((saved['speed'], saved['windowPosition']), ('100', stored))

    def test_off_stays_off(self):
        self.keeps('0')

    def test_on_stays_on(self):
        self.keeps('1')


class TabOrder(DialogTest):
    def setUp(self):
        super().setUp()
        self.open_with()

    def test_tab_follows_the_designs_order_and_stays_in_the_dialog(self):
        page = self.page
        orders = {
            'options': (lambda: page.key('F4'), ['Ok_Button', 'Cancel_Button', 'Default_Button', 'Speed_Edit',
                                                 'Sound_ChkBox', 'Characters_ChkBox', 'Highscore_ChkBox']),
            'about': (lambda: (page.key('KeyH', ALT), page.key('KeyA')), ['OkButton']),
            'help question': (lambda: page.key('F1'), ['Box_Ok', 'Box_Cancel']),
        }
        for name, (open_it, order) in orders.items():
            with self.subTest(name):
                open_it()
                dialog = page.open_dialog()
                self.assertEqual(page.focused(), order[0])
                for modifiers, expected in [(0, order[1:] + order[:1]), (SHIFT, order[-1:0:-1] + order[:1])]:
                    for element_id in expected * 2:
                        page.key('Tab', modifiers)
                        self.assertEqual(page.focused(), element_id, 'shift' if modifiers else 'tab')
                        self.assertTrue(page.js("return document.getElementById(arguments[0])"
                                                ".contains(document.activeElement);", dialog))
                page.key('Escape')
                self.assertIsNone(page.open_dialog())


class AboutBox(DialogTest):
    # The icon's design on its 16 × 16 units: ' ' transparent, '.' floor, 'o' amber letters, 't' the pink figure.
    ICON = [
        '                ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        ' ..o.o.ooo..... ',
        ' ..o.o.o.o.t.t. ',
        ' ..o.o.o.o.ttt. ',
        ' ...o..ooo.ttt. ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        ' .............. ',
        '                ',
    ]
    COLOURS = {' ': None, '.': [32, 64, 32], 'o': [255, 192, 0], 't': [255, 128, 255]}

    def setUp(self):
        super().setUp()
        self.open_with()

    def about(self):
        self.page.key('KeyH', ALT)
        self.page.key('KeyA')
        self.assertEqual(self.page.open_dialog(), 'AboutDialog')

    def test_it_shows_the_identity_line_and_the_icon(self):
        page = self.page
        self.about()
        self.assertEqual(page.label('TAboutDialog'), ['About', None, None])
        self.assertEqual(page.label('OkButton'), ['OK', None, None])
        self.assertEqual(page.focused(), 'OkButton')
        line = page.js("return document.getElementById('MessageLabel').textContent;")
        self.assertRegex(line, r'^Vornidel for Win 32 version 1\.0\.1\. \S')
        units = page.js("""
            const c = document.getElementById('MessageImage');
            const s = c.width / 16;
            const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const units = [];
            for (let v = 0; v < 16; ++v) {
                for (let u = 0; u < 16; ++u) {
                    const i = (v * s * c.width + u * s) * 4;
                    units.push(bytes[i + 3] === 0 ? null : [...bytes.slice(i, i + 3)]);
                }
            }
            return [c.width, c.height, units];""")
        self.assertEqual(units[:2], [32, 32])
        self.assertEqual(units[2], [self.COLOURS[unit] for row in self.ICON for unit in row])

    def test_ok_enter_space_esc_and_the_close_box_close_it(self):
        page = self.page
        board = page.cells()
        closers = {
            'OK': lambda: page.click_element('OkButton'),
            'Enter': lambda: page.key('Enter'),
            'Space': lambda: page.key('Space'),
            'Esc': lambda: page.key('Escape'),
            'the close box': lambda: page.click_selector('#AboutDialog .close'),
        }
        line = None
        for name, close in closers.items():
            with self.subTest(name):
                self.about()
                shown = page.js("return document.getElementById('MessageLabel').textContent;")
                self.assertEqual(shown, line or shown, 'the same line every time')
                line = shown
                close()
                self.assertIsNone(page.open_dialog())
                self.assertEqual(page.focused(), 'Playfield', 'the keys are the game\'s again')
        self.assertEqual((page.status(), page.cells()), ('Ready.', board))


class NoGameKeyUnderADialog(DialogTest):
    def setUp(self):
        super().setUp()
        self.open_with()

    def test_the_game_takes_no_key_while_a_dialog_is_open(self):
        page = self.page
        board = page.cells()
        dialogs = {
            'options': (lambda: page.key('F4'), 'OptionDialog'),
            'about': (lambda: (page.key('KeyH', ALT), page.key('KeyA')), 'AboutDialog'),
            'help question': (lambda: page.key('F1'), 'MessageBox'),
        }
        for name, (open_it, dialog) in dialogs.items():
            with self.subTest(name):
                open_it()
                for code in ('ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'KeyE', 'KeyF', 'F2', 'F4', 'F1'):
                    page.key(code)
                    self.assertEqual(page.open_dialog(), dialog, code)
                page.key('Escape')
                self.assertEqual((page.status(), page.cells(), page.started_timers()), ('Ready.', board, []))


if __name__ == '__main__':
    browser.main()
