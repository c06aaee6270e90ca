#!/usr/bin/python3
"""Pads in the browser, through a pad faked in the page's Gamepad API: the stick and the buttons steer and
deal exactly as the desktop's table of cases (tests/gamepad/steering.txt) says, a held button counts once,
and the page reads the pads once a frame only while one is connected and the page shows."""
import os
import time

import browser

SEED = 1700000000
HIDDEN_FOR = 1.5
STEERING = os.path.join(browser.SOURCE, 'tests/gamepad/steering.txt')

# The keys of the table as the steps of the run they start, and Space as what it does.
STEPS = {'Up': (0, -1), 'Down': (0, 1), 'Left': (-1, 0), 'Right': (1, 0)}
# The table's controls as the standard mapping's buttons.
BUTTONS = {'South': 0, 'Start': 9, 'Up': 12, 'Down': 13, 'Left': 14, 'Right': 15}

# The page's Gamepad API replaced by pads the test holds (window.__pads), and its animation frames watched:
# window.__frames lists, for each frame the page asked for, whether the page was hidden then.
FAKE_PADS = """
(() => {
    const frames = window.__frames = [];
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.__unwatchedFrame = requestFrame;
    window.requestAnimationFrame = (callback) => {
        frames.push(document.visibilityState === 'hidden');
        return requestFrame(callback);
    };
    const pads = window.__pads = { list: [], reads: [], waiting: [] };
    navigator.getGamepads = () => {
        pads.reads.push(document.visibilityState === 'hidden');
        const waiting = pads.waiting;
        pads.waiting = [];
        // After the page's frame has handled what it read.
        waiting.forEach((done) => setTimeout(done));
        return pads.list.map((pad) => pad && { ...pad, buttons: pad.buttons.map((button) => ({ ...button })),
                                               axes: [...pad.axes] });
    };
    const tell = (kind, pad) => {
        const event = new Event(kind);
        Object.defineProperty(event, 'gamepad', { value: pad });
        window.dispatchEvent(event);
    };
    pads.connect = (index, mapping = 'standard') => {
        pads.list[index] = {
            id: 'Test pad', index, connected: true, mapping, timestamp: 0, axes: [0, 0, 0, 0],
            buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
        };
        tell('gamepadconnected', pads.list[index]);
    };
    pads.disconnect = (index) => {
        const pad = pads.list[index];
        pads.list[index] = null;
        tell('gamepaddisconnected', { ...pad, connected: false });
    };
    pads.set = (index, buttons, x, y) => {
        const pad = pads.list[index];
        pad.buttons.forEach((button, number) => {
            button.pressed = buttons.includes(number);
            button.value = button.pressed ? 1 : 0;
        });
        pad.axes[0] = x;
        pad.axes[1] = y;
        pad.timestamp += 1;
    };
    // A promise of the page's next read of the pads, once it has handled it.
    pads.read = () => new Promise((done) => pads.waiting.push(done));
})();
"""


def steering_table(path=STEERING):
    """The table's sections: 'buttons' as (control, key), the others as (name, [(x, y), ...], [keys])."""
    sections = {}
    section = None
    with open(path, encoding='utf-8') as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('['):
                section = sections.setdefault(line.strip('[]'), [])
            elif section is sections.get('buttons'):
                section.append(tuple(line.split()))
            else:
                name, rest = line.split(': ', 1)
                positions, keys = rest.split('->')
                path = [tuple(int(value) for value in position.split(',')) for position in positions.split()]
                section.append((name, path, keys.split()))
    return sections


def axis(value):
    """A desktop's axis value as the browser gives it."""
    return max(-1.0, min(1.0, value / 32767))


class PadTest(browser.BrowserTest):
    def setUp(self):
        super().setUp()
        self.page.before_load(FAKE_PADS)
        self.page.hold_clock()
        self.page.fix_time(SEED)
        self.page.open()
        # The start asks for a frame of its own, to put its files off; what is watched is the pads'.
        self.page.frames(2)
        self.page.js('window.__frames.length = 0;')

    def pad(self, index=0, buttons=(), x=0.0, y=0.0):
        """Pad `index` now holds `buttons` and its stick stands at (x, y); returns once the page read it."""
        self.page.driver.execute_async_script("""
            const [index, buttons, x, y, done] = arguments;
            const read = window.__pads.read();
            window.__pads.set(index, buttons, x, y);
            read.then(done);""", index, list(buttons), x, y)

    def connect(self, index=0, mapping='standard'):
        self.page.js('window.__pads.connect(arguments[0], arguments[1]);', index, mapping)

    def disconnect(self, index=0):
        self.page.js('window.__pads.disconnect(arguments[0]);', index)


class Steering(PadTest):
    def keys_of_stick(self, path):
        """The keys a fresh pad's stick gives along `path` (desktop units), told by the run each starts from
        a ready board; a board is dealt again after each, so every key shows, the same one twice too."""
        page = self.page
        self.connect()
        keys = []
        _, marker = page.open_board()
        for x, y in path:
            self.pad(x=axis(x), y=axis(y))
            step = page.step_taken(marker)
            if step is not None:
                keys.append(next(key for key, its in STEPS.items() if its == step))
                _, marker = page.open_board()
        self.disconnect()
        return keys

    def test_the_stick_steers_as_the_desktops_table_says(self):
        table = steering_table()
        cases = [case for name, section in table.items() if name != 'buttons' for case in section]
        self.assertGreater(len(cases), 10, 'the table was read')
        for name, path, keys in cases:
            with self.subTest(name):
                self.assertEqual(self.keys_of_stick(path), keys, path)

    def test_the_buttons_do_as_the_desktops_table_says(self):
        page = self.page
        buttons = steering_table()['buttons']
        self.assertEqual({control for control, _ in buttons}, set(BUTTONS))
        for control, key in buttons:
            with self.subTest(control):
                button = [BUTTONS[control]]
                if key == 'Space':
                    # It leaves the title, and deals another board on a ready one.
                    page.reload()
                    self.connect()
                    self.pad(buttons=button)
                    self.assertEqual(page.status(), 'Ready.')
                    self.pad()
                    dealt = page.cells()
                    self.pad(buttons=button)
                    self.assertEqual(page.status(), 'Ready.')
                    self.assertNotEqual(page.cells(), dealt)
                else:
                    self.assertEqual(key, key.capitalize())
                    self.connect()
                    _, marker = page.open_board()
                    self.pad(buttons=button)
                    self.assertEqual(page.step_taken(marker), STEPS[key])
                self.disconnect()

    def test_a_held_button_counts_once(self):
        page = self.page
        self.connect()
        self.pad(buttons=[BUTTONS['South']])
        dealt = page.cells()
        self.assertEqual(page.status(), 'Ready.')
        for _ in range(3):
            self.pad(buttons=[BUTTONS['South']])
        self.assertEqual(page.cells(), dealt, 'no second deal while held')
        # Still held while the stick moves: the pad's state changes, the button stays down.
        for x in (0.1, 0.2, 0.1):
            self.pad(buttons=[BUTTONS['South']], x=x)
        self.assertEqual(page.cells(), dealt, 'no second deal while held and the stick moves')
        self.pad()
        self.pad(buttons=[BUTTONS['South']])
        self.assertNotEqual(page.cells(), dealt, 'pressed again, it deals again')
        self.pad()

        _, marker = page.open_board()
        self.pad(buttons=[BUTTONS['Left']])
        self.assertEqual(page.step_taken(marker), (-1, 0))
        cells, marker = page.open_board()
        for _ in range(3):
            self.pad(buttons=[BUTTONS['Left']])
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells), 'still held: no run')
        self.pad()
        self.pad(buttons=[BUTTONS['Left']])
        self.assertEqual(page.step_taken(marker), (-1, 0))

    def test_a_pad_without_the_standard_mapping_is_not_read(self):
        page = self.page
        self.connect(mapping='')
        cells, _ = page.open_board()
        self.pad(buttons=[BUTTONS['South'], BUTTONS['Left']], x=-1.0)
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells))

    def test_a_pad_that_goes_leaves_the_run_going_and_the_other_pad_steering(self):
        page = self.page
        self.connect(0)
        self.connect(1)
        _, marker = page.open_board()
        self.pad(1, x=-1.0)
        self.assertEqual(page.step_taken(marker), (-1, 0))
        self.disconnect(1)
        self.pad(0, x=0.0)
        self.assertEqual(page.status(), 'Started.', 'the run goes on')
        cells, marker = page.open_board()
        self.pad(0, buttons=[BUTTONS['Down']])
        self.assertEqual(page.step_taken(marker), (0, 1), 'the other pad steers on')


class Polling(PadTest):
    def frames(self):
        """The page's requests for an animation frame so far, each as whether the page was hidden."""
        return self.page.js('return window.__frames;')

    def reads(self):
        return self.page.js('return window.__pads.reads;')

    def test_no_frame_is_asked_for_without_a_pad(self):
        page = self.page
        page.key('Space')
        page.key('ArrowLeft')
        page.tick(5)
        # Hidden and shown again, too.
        page.hide()
        page.frames(10)
        self.assertEqual((self.frames(), self.reads()), ([], []))

    def test_the_pads_are_read_while_one_is_connected_and_not_after_the_last_went(self):
        page = self.page
        self.connect(0)
        self.connect(1)
        self.pad(0)
        page.frames(5)
        asked, read = page.js('return [window.__frames.length, window.__pads.reads.length];')
        self.assertGreaterEqual(read, 5, 'once a frame')
        self.assertLessEqual(asked, read + 1, 'one frame asked for at a time')
        self.disconnect(0)
        self.pad(1)
        self.disconnect(1)
        # The frame asked for before it went finds no pad and asks for no other.
        page.wait_for(lambda: page.js('return window.__pads.waiting.length === 0 && '
                                      'window.__frames.length === window.__pads.reads.length;'),
                      'the last frame asked for')
        frames, reads = len(self.frames()), len(self.reads())
        page.frames(10)
        self.assertEqual((len(self.frames()), len(self.reads())), (frames, reads))

        self.connect(0)
        self.pad(0, buttons=[BUTTONS['South']])
        self.assertEqual(page.status(), 'Ready.', 'a pad connected again is read again')

    def test_no_frame_is_asked_for_while_the_page_is_hidden(self):
        page = self.page
        self.connect()
        self.pad()
        # Hidden longer than a second: a hidden page's timers still run, once a second, and would be seen.
        page.hide(lambda: time.sleep(HIDDEN_FOR))
        self.assertNotIn(True, self.frames())
        self.assertNotIn(True, self.reads())
        # Shown again, the pad is read again.
        self.pad(buttons=[BUTTONS['Start']])
        self.assertEqual(page.status(), 'Ready.')

    def test_a_pad_connected_while_the_page_is_hidden_is_read_only_once_it_shows(self):
        page = self.page
        # Another tab in front, the test still speaking to the game's.
        other = page.browser.cdp('Target.createTarget', url='about:blank')['targetId']
        try:
            page.wait_for(page.hidden, 'the page hidden')
            self.connect()
            time.sleep(HIDDEN_FOR)
            self.assertEqual((self.frames(), self.reads()), ([], []))
        finally:
            page.browser.cdp('Target.closeTarget', targetId=other)
        page.wait_for(lambda: not page.hidden(), 'the page to show again')
        self.pad(buttons=[BUTTONS['Start']])
        self.assertEqual(page.status(), 'Ready.')


if __name__ == '__main__':
    browser.main()
