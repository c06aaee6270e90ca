#!/usr/bin/python3
"""The playfield on a phone, a tablet and a desktop's window of any size: the whole window shown at the
largest whole number of device pixels per design pixel that fits, again after a rotation, a resize or a
change of density, every cell an exact square of device pixels, nothing smoothed; the status line, the
menus and the dialogs readable there."""
import re

import browser

SEED = 1700000000
BOARD_BOTTOM = 296  # design pixels: the board and its margins, above the status strip
MARGIN = 8  # CSS pixels kept free around the window
# The smallest text that stays readable on a phone, in CSS pixels: the status line's 16 design pixels may
# shrink to two thirds where a phone's whole numbers leave no larger scale.
SMALLEST_STATUS = 10
SMALLEST_TEXT = 12
FINGER = 44  # CSS pixels: a finger's row

# The fonts the page draws the status line in, as it draws it.
WATCH_STRIP_FONT = """
window.stripFonts = [];
const fillText = CanvasRenderingContext2D.prototype.fillText;
CanvasRenderingContext2D.prototype.fillText = function (...rest) {
    if (this.canvas.id === 'Playfield') {
        window.stripFonts.push(this.font);
    }
    return fillText.apply(this, rest);
};
"""


class FitTest(browser.BrowserTest):
    def setUp(self):
        super().setUp()
        self.page.before_load(WATCH_STRIP_FONT)
        self.page.hold_clock()
        self.page.fix_time(SEED)

    def geometry(self):
        return self.page.js("""
            const canvas = document.getElementById('Playfield');
            const shown = canvas.getBoundingClientRect();
            const frame = document.getElementById('window').getBoundingClientRect();
            const room = document.documentElement;
            return { ratio: window.devicePixelRatio, device: [canvas.width, canvas.height],
                     shown: [shown.left, shown.top, shown.width, shown.height],
                     frame: [frame.left, frame.top, frame.right, frame.bottom],
                     viewport: [room.clientWidth, room.clientHeight] };""")

    @staticmethod
    def misfit(geometry):
        """None when the playfield is shown at the largest whole scale at which the window fits the viewport
        with its margins (or at 1 where none fits), one canvas pixel on each device pixel; else what is
        wrong."""
        ratio = geometry['ratio']
        width, height = geometry['device']
        scale = width // 304
        if scale < 1 or (width, height) != (304 * scale, 332 * scale):
            return 'a canvas of %d x %d' % (width, height)
        shown = geometry['shown']
        # Layout rounds to 1/64 of a CSS pixel.
        if abs(shown[2] * ratio - width) > 0.05 or abs(shown[3] * ratio - height) > 0.05:
            return 'a canvas of %d x %d device pixels shown at %s CSS pixels' % (width, height, shown[2:])
        left, top, right, bottom = geometry['frame']
        room_width, room_height = geometry['viewport']
        inside = left >= MARGIN - 0.05 and top >= MARGIN - 0.05 and right <= room_width - MARGIN + 0.05 and \
            bottom <= room_height - MARGIN + 0.05
        if scale > 1 and not inside:
            return 'scale %d: the window %s leaves the viewport %s' % (scale, geometry['frame'],
                                                                       [room_width, room_height])
        larger = right - left + 304 / ratio <= room_width - 2 * MARGIN + 0.05 and \
            bottom - top + 332 / ratio <= room_height - 2 * MARGIN + 0.05
        if inside and larger:
            return 'scale %d: scale %d fits too, in %s' % (scale, scale + 1, [room_width, room_height])
        return None

    def assertFitsLargest(self, scale):
        """Waits for the page to fit the playfield (a resize reaches it a frame later), then checks that it
        fits at the largest scale, which is `scale`, and shows the canvas as it is."""
        page = self.page
        try:
            page.wait_for(lambda: self.misfit(self.geometry()) is None and
                          self.geometry()['device'][0] == 304 * scale, 'the playfield to fit at %d' % scale)
        except AssertionError:
            pass
        geometry = self.geometry()
        self.assertIsNone(self.misfit(geometry), geometry)
        self.assertEqual(geometry['device'], [304 * scale, 332 * scale], geometry)
        left, top, width, height = geometry['shown']
        if left + width <= geometry['viewport'][0] and top + height <= geometry['viewport'][1]:
            self.assertShownAsItIs(scale)

    def assertShownAsItIs(self, scale):
        """The screenshot holds the canvas's own pixels at whole device pixels, each design pixel of the board
        an exact square of them."""
        page = self.page
        canvas = page.canvas_pixels()
        left, top = page.js("const r = document.getElementById('Playfield').getBoundingClientRect();"
                            "return [r.left * devicePixelRatio, r.top * devicePixelRatio];")
        shot_width, _, shot = page.viewport_screenshot()
        width, height, _ = canvas
        x, y = round(left), round(top)
        rows = b''.join(shot[((y + row) * shot_width + x) * 4:((y + row) * shot_width + x + width) * 4]
                        for row in range(height))
        shown = (width, height, rows)
        self.assertIsNone(browser.difference(shown, canvas, height), 'the canvas is not shown as it is')
        self.assertTrue(browser.in_blocks(shown, scale, BOARD_BOTTOM * scale))

    def status_size(self):
        """The CSS pixels of the status line's text as last drawn."""
        font = self.page.js('return window.stripFonts[window.stripFonts.length - 1];')
        return float(re.match(r'([\d.]+)px', font).group(1)) / self.page.js('return window.devicePixelRatio;')


class Phone(FitTest):
    scale = 3  # a phone's density, the browser's own: the page is laid out in its device pixels

    def test_the_whole_playfield_shows_crisp_upright_and_turned(self):
        page = self.page
        self.browser.emulate(360, 640, 3)
        page.open()
        page.key('Space')
        dealt = page.cells()
        geometry = self.geometry()
        self.assertEqual(geometry['device'], [912, 996])
        self.assertEqual(geometry['shown'][2:], [304, 332])
        self.assertFitsLargest(3)
        self.assertGreaterEqual(self.status_size(), SMALLEST_STATUS)

        self.browser.emulate(640, 360, 3)
        self.assertFitsLargest(2)
        self.assertGreaterEqual(self.status_size(), SMALLEST_STATUS)
        self.assertEqual((page.status(), page.cells()), ('Ready.', dealt), 'the board as it was')

        self.browser.emulate(360, 640, 3)
        self.assertFitsLargest(3)
        self.assertEqual((page.status(), page.cells()), ('Ready.', dealt))

    def test_a_turn_during_a_run_keeps_the_run(self):
        page = self.page
        self.browser.emulate(360, 640, 3)
        page.open()
        _, marker = page.open_board()
        page.key('ArrowDown')
        page.tick()
        self.browser.emulate(640, 360, 3)
        self.assertFitsLargest(2)
        self.assertEqual(page.status(), 'Started.')
        self.assertEqual(page.step_taken(browser.next_to(marker, (0, 1))), (0, 1))

    def test_the_menus_and_dialogs_are_readable_and_fingers_can_hit_them(self):
        page = self.page
        for width, height in ((360, 640), (640, 360)):
            self.browser.emulate(width, height, 3)
            page.open()
            for opener, menu in (('MainMenu_Game', 'MainMenu_Game_Items'), ('MainMenu_Help', 'MainMenu_Help_Items'),
                                 (None, 'PopupMenu')):
                with self.subTest(screen=(width, height), menu=menu):
                    if opener:
                        page.tap(*page.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                          "return [r.left + r.width / 2, r.top + r.height / 2];", opener))
                    else:
                        page.touch('touchStart', page.canvas_point(150, 150))
                        page.wait_for(lambda: page.js("return !document.getElementById('PopupMenu').hidden;"),
                                      'the pop-up')
                        page.touch('touchEnd')
                    items = page.js("""
                        return [...document.querySelectorAll('#' + arguments[0] + ' [role=menuitem]'),
                                ...document.querySelectorAll('#MainMenu > .menu-place > [role=menuitem]')]
                            .map((item) => { const r = item.getBoundingClientRect();
                                             return [item.id, r.height, parseFloat(getComputedStyle(item).fontSize),
                                                     r.left, r.top, r.right, r.bottom]; });""", menu)
                    # Closed, and the menu bar left, before what was read is checked.
                    page.key('Escape')
                    page.key('Escape')
                    for name, row, size, left, top, right, bottom in items:
                        self.assertGreaterEqual(row, FINGER, name)
                        self.assertGreaterEqual(size, SMALLEST_TEXT, name)
                        self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height,
                                        '%s lies off the screen' % name)
            for opener, dialog in (('MainMenu_Game_Option', 'OptionDialog'), ('MainMenu_Help_About', 'AboutDialog')):
                with self.subTest(screen=(width, height), dialog=dialog):
                    page.js('document.getElementById(arguments[0]).click();', opener)
                    self.assertEqual(page.open_dialog(), dialog)
                    box = page.js("""
                        const d = document.getElementById(arguments[0]);
                        const r = d.getBoundingClientRect();
                        const sizes = [...d.querySelectorAll('button:not(.close), label, p, input, span')]
                            .filter((e) => e.textContent.trim() !== '' || e.tagName === 'INPUT')
                            .map((e) => parseFloat(getComputedStyle(e).fontSize));
                        return { box: [r.left, r.top, r.right, r.bottom], smallest: Math.min(...sizes),
                                 scrolls: d.scrollHeight > d.clientHeight || d.scrollWidth > d.clientWidth };""",
                                  dialog)
                    page.key('Escape')
                    left, top, right, bottom = box['box']
                    self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height,
                                    'the dialog %s leaves the screen' % box['box'])
                    self.assertFalse(box['scrolls'], 'the dialog holds more than it shows')
                    self.assertGreaterEqual(box['smallest'], SMALLEST_TEXT)


class Tablet(FitTest):
    scale = 2

    def test_a_tablet_shows_the_largest_fitting_scale_both_ways(self):
        page = self.page
        self.browser.emulate(800, 1280, 2)
        page.open()
        page.key('Space')
        self.assertFitsLargest(5)
        self.browser.emulate(1280, 800, 2)
        self.assertFitsLargest(4)


class DesktopWindow(FitTest):
    def test_a_resized_window_fits_the_largest_scale_again(self):
        page = self.page
        page.open()
        page.key('Space')
        # (the window's size, the scale that fits): a small window, larger ones held by their height, by their
        # width and by both, and one too small for even one device pixel per design pixel.
        for size, scale in (((800, 700), 1), ((1400, 1200), 3), ((1000, 1700), 3), ((1700, 1600), 4),
                            ((900, 900), 2), ((300, 300), 1)):
            with self.subTest(size=size):
                page.driver.set_window_size(*size)
                self.assertFitsLargest(scale)

    def test_a_change_of_density_fits_again(self):
        page = self.page
        page.open()
        page.key('Space')
        self.assertFitsLargest(1)
        # The window taken to a screen of twice the density, of the same size in CSS pixels, and back.
        self.browser.cdp('Emulation.setDeviceMetricsOverride', width=0, height=0, deviceScaleFactor=2,
                         mobile=False)
        self.assertFitsLargest(3)
        self.browser.cdp('Emulation.clearDeviceMetricsOverride')
        self.assertFitsLargest(1)


if __name__ == '__main__':
    browser.main()
