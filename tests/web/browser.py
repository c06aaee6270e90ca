"""The browser tests' own harness: the built site served on this machine, and a headless Chromium driven
through WebDriver and the DevTools protocol, each ended by its process id whatever happens.

A test case opens a Page in a Browser over a Site. Input goes in through the DevTools protocol as the
player's own (trusted) key presses and clicks, so the browser treats them as user actions (audio, tabs).
Every test fails on a message of the page's console at the level of an error.
"""
import base64
import json
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SITE = os.environ.get('VORNIDEL_WEB_SITE', os.path.join(os.path.dirname(__file__), '../../build/web/site'))
SOURCE = os.path.normpath(os.path.join(os.path.dirname(__file__), '../..'))
CHROMIUM = os.environ.get('VORNIDEL_CHROMIUM', shutil.which('chromium') or '/usr/bin/chromium')
CHROMEDRIVER = os.environ.get('VORNIDEL_CHROMEDRIVER', shutil.which('chromedriver') or '/usr/bin/chromedriver')

# The design's key codes for the KeyboardEvent fields a key press carries.
KEYS = {
    'Space': (' ', 32), 'Enter': ('Enter', 13), 'Escape': ('Escape', 27), 'Tab': ('Tab', 9),
    'Backspace': ('Backspace', 8),
    'ArrowLeft': ('ArrowLeft', 37), 'ArrowUp': ('ArrowUp', 38), 'ArrowRight': ('ArrowRight', 39),
    'ArrowDown': ('ArrowDown', 40), 'NumpadEnter': ('Enter', 13),
    'F1': ('F1', 112), 'F2': ('F2', 113), 'F4': ('F4', 115),
}
for letter in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ':
    KEYS['Key' + letter] = (letter.lower(), ord(letter))
# The modifier bits of the protocol's key events.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# The kinds of the board's cells, as cells() names them.
EMPTY, TRAIL, TARGET, SPENT, AVATAR = '.', 't', 'o', 'x', '@'
# The direction keys' steps, (dx, dy).
STEPS = {'ArrowUp': (0, -1), 'ArrowLeft': (-1, 0), 'ArrowDown': (0, 1), 'ArrowRight': (1, 0),
         'KeyE': (0, -1), 'KeyS': (-1, 0), 'KeyD': (0, 1), 'KeyF': (1, 0)}


def find(cells, kind):
    """The cells (x, y) of a kind, row by row."""
    return [(x, y) for y, row in enumerate(cells) for x, cell in enumerate(row) if cell == kind]


def next_to(cell, step):
    """The cell one step away on the wrapping board."""
    return (cell[0] + step[0]) % 16, (cell[1] + step[1]) % 16

# A clock for the page's interval timers that holds their ticks until the test gives them (Page.tick): the
# game's timer is the page's only interval, so a test decides exactly what happens between two steps.
HELD_CLOCK = '''(() => {
    const clock = { timers: new Map(), next: 1, started: [] };
    window.__heldClock = clock;
    window.setInterval = (callback, delay, ...rest) => {
        clock.timers.set(clock.next, { callback, delay, rest });
        clock.started.push(delay);
        return clock.next++;
    };
    window.clearInterval = (id) => { clock.timers.delete(id); };
})();'''


# Scripts to run before the page's own (Page.before_load), recording what the page does for a test to read.
# The page's timers: window.timers.active holds the delays of the intervals running, .calls one entry per
# callback run, with whether the page was hidden then.
WATCH_TIMERS = """
(() => {
    const timers = window.timers = { active: new Map(), started: [], calls: [] };
    const setInterval = window.setInterval, clearInterval = window.clearInterval, setTimeout = window.setTimeout;
    const called = (kind, callback) => function () {
        timers.calls.push({ kind, hidden: document.visibilityState === 'hidden' });
        return callback.apply(this, arguments);
    };
    window.setInterval = (callback, delay, ...rest) => {
        const id = setInterval(called('interval', callback), delay, ...rest);
        timers.active.set(id, delay);
        timers.started.push(delay);
        return id;
    };
    window.clearInterval = (id) => { timers.active.delete(id); clearInterval(id); };
    window.setTimeout = (callback, delay, ...rest) =>
        setTimeout(typeof callback === 'function' ? called('timeout', callback) : callback, delay, ...rest);
})();
"""

# Every text the live region takes, in order, with whether the page was hidden then: window.statusLog.
# Runs `then` with the element of that id as soon as the parser has made it: the game may start (and
# write into it) before the document has finished loading.
WHEN_PARSED = """
window.whenParsed = window.whenParsed || ((id, then) => {
    const looking = new MutationObserver(() => {
        const element = document.getElementById(id);
        if (element) {
            looking.disconnect();
            then(element);
        }
    });
    looking.observe(document, { childList: true, subtree: true });
});
"""

WATCH_STATUS = WHEN_PARSED + """
window.statusLog = [];
whenParsed('Status', (status) => {
    new MutationObserver((changes) => {
        for (const change of changes) {
            for (const text of change.addedNodes) {
                window.statusLog.push([text.textContent, document.visibilityState === 'hidden']);
            }
        }
    }).observe(status, { childList: true });
});
"""


def read_png(data):
    """A PNG of 8-bit RGB or RGBA, as Chromium and Qt write them, as (width, height, RGBA bytes)."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    at, packed = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError('a PNG of a kind this reader does not read')
        elif kind == b'IDAT':
            packed += body
    step = 3 if colour == 2 else 4
    stride = width * step
    raw = zlib.decompress(packed)
    pixels = bytearray()
    above = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + above[x]) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + above[x]) // 2) & 255
            elif kind == 4:
                guess = left + above[x] - corner
                near = min((abs(guess - left), 0, left), (abs(guess - above[x]), 1, above[x]),
                           (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        pixels += line
        above = line
    if step == 3:
        rgba = bytearray(b'\xff' * (width * height * 4))
        for channel in range(3):
            rgba[channel::4] = pixels[channel::3]
        pixels = rgba
    return width, height, bytes(pixels)


def difference(seen, wanted, rows):
    """None when two pictures agree in their first `rows` rows, else where they first differ."""
    (width, height, pixels), (other_width, other_height, other) = seen, wanted
    if (width, height) != (other_width, other_height):
        return 'a picture of %d x %d, not %d x %d' % (width, height, other_width, other_height)
    end = rows * width * 4
    if pixels[:end] == other[:end]:
        return None
    at = next(i for i in range(0, end, 4) if pixels[i:i + 4] != other[i:i + 4]) // 4
    count = sum(1 for i in range(0, end, 4) if pixels[i:i + 4] != other[i:i + 4])
    return '%d pixels differ, the first at (%d, %d)' % (count, at % width, at // width)


def in_blocks(picture, scale, rows):
    """Whether each design pixel of the first `rows` device rows is an exact scale x scale square."""
    width, _, pixels = picture
    stride = width * 4
    lines = [pixels[y * stride:(y + 1) * stride] for y in range(rows)]
    for y in range(0, rows, scale):
        if any(lines[y + i] != lines[y] for i in range(1, scale)):
            return False
        for channel in range(4):
            first = lines[y][channel::4 * scale]
            if any(lines[y][4 * i + channel::4 * scale] != first for i in range(1, scale)):
                return False
    return True


def _stop(process):
    """Ends a process and everything it started, by its process group, and waits for it."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=10)


class Site:
    """The site folder served on 127.0.0.1 on a free port, as tools/serve-web serves it."""

    def __init__(self, folder=SITE):
        self.folder = folder
        self.process = None
        self.address = None

    def start(self, page='index.html'):
        if not os.path.exists(os.path.join(self.folder, page)):
            raise unittest.SkipTest('no site in %s: build the web preset first' % self.folder)
        self.process = subprocess.Popen([os.path.join(SOURCE, 'tools/serve-web'), '--quiet', self.folder],
                                        stdout=subprocess.PIPE, text=True, start_new_session=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address.startswith('http://'):
            self.stop()
            raise RuntimeError('the server did not start')
        return self

    def stop(self):
        if self.process is not None:
            _stop(self.process)
            self.process.stdout.close()
        self.process = None


class Browser:
    """A headless Chromium of its own (a fresh profile each time) under ChromeDriver."""

    def __init__(self, language='en-US', scale=None, size=(800, 700), extra=(), accept=None,
                 performance_log=False):
        """`language` is the browser's own; `accept` the languages it asks pages in (the same by default)."""
        self.profile = tempfile.mkdtemp(prefix='vornidel-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        arguments = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--disable-default-apps',
                     '--user-data-dir=' + self.profile, '--lang=' + language,
                     '--window-size=%d,%d' % size, *extra]
        # Chromium refuses to start as root with its sandbox; the players' machines never run it as root.
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            arguments.append('--no-sandbox')
        if scale is not None:
            arguments.append('--force-device-scale-factor=%s' % scale)
        for argument in arguments:
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': accept or language})
        logs = {'browser': 'ALL'}
        if performance_log:
            # The DevTools protocol's events, the network's among them, through the performance log.
            logs['performance'] = 'ALL'
        options.set_capability('goog:loggingPrefs', logs)
        # ChromeDriver and the browser it starts form a process group of their own, ended as one.
        self.service = Service(CHROMEDRIVER, popen_kw={'start_new_session': True})
        self.driver = webdriver.Chrome(service=self.service, options=options)
        self.driver.set_script_timeout(30)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def emulate(self, width, height, ratio, mobile=True, touch=True):
        """Makes the tab a device's screen of `width` x `height` CSS pixels at `ratio` device pixels each,
        a phone's or a tablet's (`mobile`: the page's viewport tag counts) with a touch screen and no mouse
        (a coarse pointer). Turned sideways when wider than high. The ratio lays the page out in device
        pixels, as a real screen does, only where it is the browser's own (the class's scale): another
        ratio is only scaled to."""
        orientation = {'type': 'landscapePrimary', 'angle': 90} if width > height else \
            {'type': 'portraitPrimary', 'angle': 0}
        self.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                 mobile=mobile, screenOrientation=orientation)
        self.cdp('Emulation.setTouchEmulationEnabled', enabled=touch, maxTouchPoints=5 if touch else 1)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            process = self.service.process
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            if process.poll() is None:
                process.wait(timeout=10)
            shutil.rmtree(self.profile, ignore_errors=True)

    def console(self):
        """The console's messages since the last call, as (level, text)."""
        return [(entry['level'], entry['message']) for entry in self.driver.get_log('browser')]


class Page:
    """The game's page in a browser: opening it, the player's input, and what it shows."""

    def __init__(self, browser, site):
        self.browser = browser
        self.site = site
        self.driver = browser.driver
        self.storing = None

    def before_load(self, script):
        """Runs `script` in every document this page opens from now on, before the page's own scripts."""
        self.browser.cdp('Page.addScriptToEvaluateOnNewDocument', source=script)

    def hold_clock(self):
        """From the next load on, the game's timer steps only when tick() says so."""
        self.before_load(HELD_CLOCK)

    def fix_time(self, seconds):
        """From the next load on, the clock reads `seconds` (the seed of the deals)."""
        self.before_load('Date.now = () => %d;' % (seconds * 1000))

    def open(self, path=''):
        self.driver.get(self.site.address + path)
        if self.storing is not None:
            self.browser.cdp('Page.removeScriptToEvaluateOnNewDocument', identifier=self.storing['identifier'])
            self.storing = None
        self.wait_for(lambda: self.status() != '', 'the game to start')

    def reload(self):
        self.driver.refresh()
        self.wait_for(lambda: self.status() != '', 'the game to start again')

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, condition, what, timeout=10):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError('timed out waiting for ' + what)
            time.sleep(0.05)

    # What it shows.

    def status(self):
        return self.js("const s = document.getElementById('Status'); return s ? s.textContent : '';")

    def visible(self, element_id):
        return self.js("const e = document.getElementById(arguments[0]); return !!e && e.checkVisibility();",
                       element_id)

    def label(self, element_id):
        """What a labelled element shows: its caption's text, the underlined access key (or None) and the
        short-cut beside it (or None)."""
        return self.js("""
            const e = document.getElementById(arguments[0]);
            const shortcut = e.querySelector('.shortcut');
            const caption = e.querySelector('[data-caption]') || (shortcut ? e.firstElementChild : e);
            const key = caption.querySelector('u');
            return [caption.textContent, key ? key.textContent : null, shortcut ? shortcut.textContent : null];""",
                       element_id)

    def focused(self):
        """The id of the focused element, or of the labelled control whose check box has the focus."""
        return self.js("const e = document.activeElement; return e.id || (e.closest('[id]') || {}).id || null;")

    def open_dialog(self):
        return self.js("const d = document.querySelector('dialog[open]'); return d ? d.id : null;")

    def canvas_pixels(self, before=''):
        """The canvas's own pixels, as (width, height, RGBA bytes); `before` runs first, in the same script,
        so that no timer of the page comes between."""
        data = self.js(before + """;
            const c = document.getElementById('Playfield');
            const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 32768) {
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
            }
            return [c.width, c.height, btoa(text)];""")
        return data[0], data[1], base64.b64decode(data[2])

    def cells(self):
        """The board as the canvas shows it in character style: sixteen rows of EMPTY, TRAIL, TARGET, SPENT
        and AVATAR, told apart by a cell's centre and by a pixel near its corner, which only the trail's
        square covers."""
        rows = self.js("""
            const c = document.getElementById('Playfield');
            const s = c.width / 304;
            // Read through a copy, so that the page's own canvas is left as the page uses it.
            const copy = new OffscreenCanvas(c.width, c.height).getContext('2d', { willReadFrequently: true });
            copy.drawImage(c, 0, 0);
            const bytes = copy.getImageData(0, 0, c.width, c.height).data;
            const at = (x, y) => {
                const i = (y * s * c.width + x * s) * 4;
                return bytes.slice(i, i + 3).join(',');
            };
            const rows = [];
            for (let y = 0; y < 16; ++y) {
                let row = '';
                for (let x = 0; x < 16; ++x) {
                    const centre = at(8 + 18 * x + 9, 8 + 18 * y + 9);
                    const corner = at(8 + 18 * x + 5, 8 + 18 * y + 5);
                    row += { '32,64,32': '.', '255,192,0': 'o', '0,192,0': 'x',
                             '255,128,255': corner === '255,128,255' ? 't' : '@' }[centre] || '?';
                }
                rows.push(row);
            }
            return rows;""")
        return rows

    def open_board(self, tries=50):
        """Deals (Start, F2) until the marker stands with no target beside it, so that the first steps of a
        run only walk; returns the board and the marker's cell."""
        for _ in range(tries):
            self.key('F2')
            cells = self.cells()
            marker = find(cells, AVATAR)
            if len(marker) == 1 and all(cells[y][x] == EMPTY for x, y in
                                        (next_to(marker[0], step) for step in set(STEPS.values()))):
                return cells, marker[0]
        raise AssertionError('no board without a target beside the marker in %d deals' % tries)

    def step_taken(self, head):
        """During a run whose marker stands at `head` with no target beside it (as open_board deals it): the
        step of the next tick, into the neighbour that becomes trail; None when no run is on."""
        if self.status() != 'Started.':
            return None
        before = self.cells()
        self.tick()
        after = self.cells()
        taken = [step for step in set(STEPS.values())
                 for x, y in [next_to(head, step)] if before[y][x] != TRAIL and after[y][x] == TRAIL]
        if len(taken) != 1:
            raise AssertionError('the run took no single step from %s: %s' % (head, taken))
        return taken[0]

    def run_to_game_over(self, limit=20000):
        """From a ready board, on the held clock: a run to the right that hits the target of the marker's row
        first, then goes on to its end. Returns the status texts it showed, in order."""
        self.key('ArrowRight')
        shown = [self.status()]
        for _ in range(16):
            if self.tick() != shown[-1]:
                break
        shown.append(self.status())
        self.tick(limit)
        shown.append(self.status())
        if self.timers():
            raise AssertionError('the run did not end in %d steps' % limit)
        return shown

    def tick(self, count=1):
        """Gives the held clock's running timers `count` steps; returns the status after them."""
        return self.js("""
            const clock = window.__heldClock;
            for (let i = 0; i < arguments[0]; ++i) {
                for (const [id, timer] of [...clock.timers]) {
                    if (clock.timers.has(id)) {
                        timer.callback(...timer.rest);
                    }
                }
            }
            return document.getElementById('Status').textContent;""", count)

    def timers(self):
        """The intervals (milliseconds) of the held clock's running timers."""
        return self.js('return [...window.__heldClock.timers.values()].map((t) => t.delay);')

    def started_timers(self):
        """The interval of every timer started since the load, in order."""
        return self.js('return window.__heldClock.started;')

    def screenshot(self, element_id):
        """What the browser shows of an element, in device pixels, as (width, height, RGBA bytes)."""
        box = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];", element_id)
        shot = self.browser.cdp('Page.captureScreenshot', format='png',
                                clip=dict(x=box[0], y=box[1], width=box[2], height=box[3], scale=1))
        return read_png(base64.b64decode(shot['data']))

    def viewport_screenshot(self):
        """What the browser shows of the whole viewport, in device pixels, as (width, height, RGBA bytes)."""
        shot = self.browser.cdp('Page.captureScreenshot', format='png')
        return read_png(base64.b64decode(shot['data']))

    def frames(self, count):
        """Waits until the page has drawn `count` more frames (through the browser's own
        requestAnimationFrame, also where a test watches the page's)."""
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const frame = window.__unwatchedFrame || window.requestAnimationFrame.bind(window);
            let left = arguments[0];
            const step = () => (--left <= 0 ? done() : frame(step));
            frame(step);""", count)

    def accessibility_tree(self):
        """The page's nodes as a screen reader gets them, by their node id."""
        return {node['nodeId']: node for node in self.browser.cdp('Accessibility.getFullAXTree')['nodes']}

    # The storage's text travels as JSON, which carries any JavaScript string, lone surrogates included.

    def stored(self):
        return json.loads(self.js("try { return JSON.stringify(localStorage.getItem('vornidel.settings')); }"
                                  "catch (e) { return '\"refused\"'; }"))

    def store(self, text):
        """Puts the settings' text in the site's storage as an earlier visit left it, when the page next
        opens (and only then)."""
        self.storing = self.browser.cdp('Page.addScriptToEvaluateOnNewDocument',
                                        source="localStorage.setItem('vornidel.settings', %s);" % json.dumps(text))

    # The page's life.

    def hidden(self):
        return self.js("return document.visibilityState === 'hidden';")

    def hide(self, while_hidden=None):
        """Hides the page as the player does, by going to another tab, runs while_hidden there, and comes
        back."""
        game = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        try:
            if while_hidden is not None:
                while_hidden()
        finally:
            self.driver.close()
            self.driver.switch_to.window(game)
        self.wait_for(lambda: not self.hidden(), 'the page to show again')

    def close(self):
        """Closes the game's tab as the player does, and goes on in the browser's other tab."""
        others = [tab for tab in self.driver.window_handles if tab != self.driver.current_window_handle]
        self.driver.close()
        self.driver.switch_to.window(others[0])

    # The player's input, as trusted events.

    def key(self, code, modifiers=0, repeat=False, key=None):
        """A press and release of the key at `code`'s place; `key` is the character it gives (the layout's)."""
        self.key_down(code, modifiers, repeat, key)
        self.key_up(code, modifiers, key)

    def key_down(self, code, modifiers=0, repeat=False, key=None):
        common = self._key_fields(code, modifiers, key)
        key = common['key']
        # Enter types a carriage return, as a keyboard's does: a focused button takes it as a press.
        text = '\r' if key == 'Enter' else key if len(key) == 1 else ''
        text = '' if modifiers & (ALT | CTRL | META) else text
        self.browser.cdp('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', text=text,
                         autoRepeat=repeat, **common)

    def key_up(self, code, modifiers=0, key=None):
        self.browser.cdp('Input.dispatchKeyEvent', type='keyUp', **self._key_fields(code, modifiers, key))

    def hold(self, code, repeats, key=None):
        """A key held down: its press, `repeats` auto-repeated presses, then its release."""
        self.key_down(code, key=key)
        for _ in range(repeats):
            self.key_down(code, repeat=True, key=key)
        self.key_up(code, key=key)

    @staticmethod
    def _key_fields(code, modifiers, key):
        name, number = KEYS[code]
        return dict(code=code, key=name if key is None else key, windowsVirtualKeyCode=number,
                    nativeVirtualKeyCode=number, modifiers=modifiers)

    def click(self, x, y, button='left'):
        for kind in ('mousePressed', 'mouseReleased'):
            self.browser.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button, clickCount=1)

    def click_element(self, element_id, button='left'):
        self.click_selector('#' + element_id, button)

    def click_selector(self, selector, button='left'):
        """A click in the middle of the first element `selector` finds."""
        box = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                      "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.click(box[0], box[1], button)

    def touch(self, kind, *points):
        """A touch event of the screen ('touchStart', 'touchMove', 'touchEnd'), its fingers at `points`
        (viewport coordinates), in order of the fingers."""
        self.browser.cdp('Input.dispatchTouchEvent', type=kind,
                         touchPoints=[dict(x=x, y=y, id=finger) for finger, (x, y) in enumerate(points)])

    def swipe(self, start, *offsets, steps=8):
        """One finger put down at `start`, drawn through each offset from it in turn (in `steps` moves to
        each, as a finger's move comes), then lifted."""
        self.touch('touchStart', start)
        at = (0, 0)
        for offset in offsets:
            for step in range(1, steps + 1):
                self.touch('touchMove', (start[0] + at[0] + (offset[0] - at[0]) * step / steps,
                                         start[1] + at[1] + (offset[1] - at[1]) * step / steps))
            at = offset
        self.touch('touchEnd')

    def tap(self, x, y):
        self.touch('touchStart', (x, y))
        self.touch('touchEnd')

    def canvas_point(self, x, y):
        """Where design pixel (x, y) of the playfield lies in the viewport."""
        box = self.js("const r = document.getElementById('Playfield').getBoundingClientRect();"
                      "return [r.left, r.top, r.width / 304];")
        return box[0] + x * box[2], box[1] + y * box[2]


class BrowserTest(unittest.TestCase):
    """A test case with its own server and browser; it fails on any error in the page's console."""

    language = 'en-US'
    scale = None
    # The browser's window; the page fits the playfield into what of it the page gets.
    size = (800, 700)
    allowed_console = ()

    @classmethod
    def setUpClass(cls):
        cls.site = Site().start()

    @classmethod
    def tearDownClass(cls):
        cls.site.stop()

    def setUp(self):
        self.browser = Browser(language=self.language, scale=self.scale, size=self.size)
        self.addCleanup(self.browser.quit)
        self.page = Page(self.browser, self.site)

    def tearDown(self):
        errors = [text for level, text in self.browser.console()
                  if level == 'SEVERE' and not any(allowed in text for allowed in self.allowed_console)]
        self.assertEqual(errors, [], 'the page wrote errors to its console')


def main():
    unittest.main(verbosity=2)
