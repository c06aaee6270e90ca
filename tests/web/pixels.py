#!/usr/bin/python3
"""What the canvas shows: the same pixels as the desktop's window for the same board, at one and at two
device pixels per design pixel, in both drawing styles, shown by the browser unsmoothed; and what a screen
reader gets of it, the playfield as a named image and every status line in the live region."""
import os
import re
import subprocess
import tempfile

import browser

# The time the page is given, in seconds: the desktop's frames are dealt from the same seed.
SEED = 1234567
FIX_TIME = 'Date.now = () => %d;' % (SEED * 1000)
DESKTOP_FRAMES = os.environ.get('VORNIDEL_DESKTOP_FRAMES',
                                os.path.join(browser.SOURCE, 'build/debug/tests/web/web_desktop_frames'))
STATUS_TOP = 296  # design pixels: the status strip below, drawn in each front end's own fonts
FRAMES = ('title', 'ready', 'run')
# The first frame of a run: the key handed to the page in the same script that reads the canvas.
START_RUN = ("document.dispatchEvent(new KeyboardEvent('keydown',"
             " { code: 'ArrowLeft', key: 'ArrowLeft', bubbles: true, cancelable: true }));"
             "window.statusAtStart = document.getElementById('Status').textContent;")


def desktop_frames(scale, characters):
    """The desktop window's back buffer on the title, the ready board and the run's start, as (width,
    height, RGBA) by frame."""
    with tempfile.TemporaryDirectory(prefix='vornidel-frames-') as folder:
        with open(os.path.join(folder, 'settings.ini'), 'w') as settings:
            settings.write('[system]\ncharacters=%d\nsound=0\n' % characters)
        environment = dict(os.environ, QT_QPA_PLATFORM='offscreen', QT_SCALE_FACTOR=str(scale),
                           SDL_AUDIODRIVER='dummy', HOME=folder, XDG_CONFIG_HOME=folder)
        made = subprocess.run([DESKTOP_FRAMES, folder, str(SEED)], env=environment, timeout=120,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if made.returncode != 0:
            raise AssertionError('the desktop frames were not made:\n' + made.stderr)
        frames = {}
        for frame in FRAMES:
            with open(os.path.join(folder, frame + '.png'), 'rb') as image:
                frames[frame] = browser.read_png(image.read())
        return frames


class SamePixels:
    """For a ratio of device pixels to CSS pixels (the class's scale)."""

    def test_the_same_frames_as_the_desktop(self):
        scale = self.scale or 1
        page = self.page
        page.before_load(FIX_TIME)
        for characters in (1, 0):
            wanted = desktop_frames(scale, characters)
            page.store('[system]\ncharacters=%d\nsound=0\n' % characters)
            page.open()
            self.assertEqual(page.js('return window.devicePixelRatio;'), scale)
            # The window is of a size the playfield fits at exactly one design pixel to a device pixel
            # the more each way.
            self.assertEqual(page.js("return document.getElementById('Playfield').width;"), 304 * scale)
            seen = {'title': page.canvas_pixels()}
            shown = {'title': page.screenshot('Playfield')}
            page.key('Space')
            seen['ready'] = page.canvas_pixels()
            shown['ready'] = page.screenshot('Playfield')
            seen['run'] = page.canvas_pixels(before=START_RUN)
            self.assertEqual(page.js('return window.statusAtStart;'), 'Started.')
            self.assertNotEqual(seen['run'][2], seen['ready'][2], 'the run left its avatar')
            for frame in FRAMES:
                with self.subTest(characters=characters, frame=frame):
                    self.assertIsNone(browser.difference(seen[frame], wanted[frame], STATUS_TOP * scale),
                                      'the web frame is not the desktop frame')
            for frame in shown:
                with self.subTest(characters=characters, frame=frame, shown=True):
                    # Shown as the canvas holds it, the strip's text included: nothing resampled.
                    self.assertIsNone(browser.difference(shown[frame], seen[frame], shown[frame][1]),
                                      'the browser does not show the canvas as it is')
                    self.assertTrue(browser.in_blocks(shown[frame], scale, STATUS_TOP * scale))


class SamePixelsAtOne(SamePixels, browser.BrowserTest):
    scale = None


class SamePixelsAtTwo(SamePixels, browser.BrowserTest):
    scale = 2
    size = (800, 600)


class WhatAScreenReaderGets(browser.BrowserTest):
    def image_names(self, language):
        """The names of the page's images in the accessibility tree, with the DOM ids of their elements."""
        page = self.page
        page.open('?lang=' + language)
        names = []
        for node in page.accessibility_tree().values():
            if node.get('role', {}).get('value') == 'image' and not node.get('ignored'):
                element = self.browser.cdp('DOM.describeNode', backendNodeId=node['backendDOMNodeId'])['node']
                attributes = element.get('attributes', [])
                names.append((node.get('name', {}).get('value'), dict(zip(attributes[::2], attributes[1::2])).get('id')))
        return names

    def test_the_playfield_is_a_named_image(self):
        for language, name in (('en', 'Playfield'), ('de', 'Spielfeld')):
            with self.subTest(language=language):
                self.assertIn((name, 'Playfield'), self.image_names(language))

    def test_the_live_region_follows_every_status_line(self):
        page = self.page
        page.before_load(browser.WATCH_STATUS)
        # The texts written into the canvas's strip, one entry for each time it is written.
        page.before_load("""
            window.stripTexts = [];
            const fillText = CanvasRenderingContext2D.prototype.fillText;
            CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
                if (this.canvas.id === 'Playfield') {
                    window.stripTexts.push(String(text));
                }
                return fillText.call(this, text, ...rest);
            };
        """)
        page.store('[system]\nspeed=30\nsound=0\n')
        page.open()
        page.key('Space')
        page.key('ArrowLeft')
        page.wait_for(lambda: page.status().startswith('Gameover.'), 'the run to end', timeout=30)
        page.key('Space')
        page.wait_for(lambda: page.status() == 'Ready.', 'a new board')

        said = [text for text, _ in page.js('return window.statusLog;')]
        over = re.fullmatch(r'Gameover\.    Score : (\d+)    High : \1', said[-2])
        self.assertIsNotNone(over, said)
        hits = int(over.group(1))
        self.assertGreaterEqual(hits, 1)
        self.assertEqual(said, ['H e l l o !', 'Ready.', 'Started.'] +
                         ['Score : %d' % score for score in range(1, hits + 1)] + [said[-2], 'Ready.'])
        # The strip is written again whenever the board is redrawn; each line once it changed.
        written = [text for text in page.js('return window.stripTexts;') if text]
        drawn = [text for i, text in enumerate(written) if i == 0 or text != written[i - 1]]
        self.assertEqual(drawn, said)

        tree = page.accessibility_tree()
        status = [node for node in tree.values() if node.get('role', {}).get('value') == 'status']
        self.assertEqual(len(status), 1)
        properties = {item['name']: item['value']['value'] for item in status[0].get('properties', [])}
        self.assertEqual(properties.get('live'), 'polite')

        def text_of(node):
            if node.get('role', {}).get('value') == 'StaticText':
                return node.get('name', {}).get('value', '')
            return ''.join(text_of(tree[child]) for child in node.get('childIds', []) if child in tree)

        self.assertEqual(text_of(status[0]), 'Ready.')


if __name__ == '__main__':
    browser.main()
