#!/usr/bin/python3
"""The game installed and offline: the first visit keeps the whole site, of its own origin only; a later
visit plays without the server or the network, in another language too; a version published later runs
at the next visit, keeps the player's settings and best score and leaves no old copy, and does not
reload a page under a player who has started; the browser finds the site installable, with its icons."""
import base64
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.common.exceptions import WebDriverException

import browser
import pads
from languages import Words

WORKER_TEMPLATE = os.path.join(browser.SOURCE, 'web/page/sw.js')
MAKE_WORKER = os.path.join(browser.SOURCE, 'tools/make_service_worker.py')
# What a later version adds to the page's script: a line it runs, so that the page shows which it ran.
PUBLISHED_LATER = '\n// Published later.\nwindow.publishedLater = true;\n'
GAME_OVER = r'Gameover\.    Score : (\d+)    High : (\d+)'
# The part of a maskable icon that every platform's mask keeps: the circle of 80 % of its width.
SAFE_ZONE = 0.4

# Every cache of the origin as {name: [the address of each response kept]}.
CACHES = """
const done = arguments[arguments.length - 1];
(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
        kept[name] = (await (await caches.open(name)).keys()).map((request) => request.url);
    }
    return kept;
})().then(done, (error) => done(String(error)));
"""


def version(folder):
    with open(os.path.join(folder, 'sw.js'), encoding='utf-8') as worker:
        return re.search(r"const Version = '([0-9a-f]+)';", worker.read()).group(1)


def site_files(folder):
    """Every file of the site, as addresses relative to it, the worker itself aside."""
    files = []
    for place, _, names in os.walk(folder):
        files += [os.path.relpath(os.path.join(place, name), folder).replace(os.sep, '/') for name in names]
    return sorted(file for file in files if file != 'sw.js')


class Offline(browser.BrowserTest):
    """Each case serves a copy of the built site of its own, which it may stop, change and publish anew."""

    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(browser.SITE, 'index.html')):
            raise unittest.SkipTest('no site in %s: build the web preset first' % browser.SITE)

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='vornidel-site-')
        self.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copytree(browser.SITE, self.folder, dirs_exist_ok=True)
        self.site = browser.Site(self.folder).start()
        self.addCleanup(self.site.stop)
        super().setUp()
        self.page.hold_clock()

    def visit(self, query=''):
        """A visit that leaves the page controlled by the site's active worker."""
        self.page.open(query)
        self.page.wait_for(lambda: self.page.js("const worker = navigator.serviceWorker.controller;"
                                                "return worker !== null && worker.state === 'activated';"),
                           'the service worker to control the page')

    def caches(self):
        kept = self.page.driver.execute_async_script(CACHES)
        self.assertIsInstance(kept, dict, kept)
        return kept

    def cache_name(self, of_version):
        return 'vornidel %s %s' % (self.site.address, of_version)

    def publish(self):
        """A new version of the site, as its maker publishes one: a file changed, the worker made anew."""
        with open(os.path.join(self.folder, 'page.js'), 'a', encoding='utf-8') as script:
            script.write(PUBLISHED_LATER)
        subprocess.run([sys.executable, MAKE_WORKER, self.folder, WORKER_TEMPLATE], check=True)

    def update_and_wait(self):
        """The browser's own check of the worker, as it makes one from time to time, and the page handed over
        to the version it finds; the page counts the hand-overs in window.handedOver."""
        page = self.page
        page.js("window.handedOver = 0;"
                "navigator.serviceWorker.addEventListener('controllerchange', () => { ++window.handedOver; });")
        page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then((registration) => registration.update()).then(done);""")
        # The page is handed over as the new worker starts to activate; its activation drops the old copy.
        page.wait_for(lambda: page.js("return window.handedOver === 1 &&"
                                      "       navigator.serviceWorker.controller.state === 'activated';"),
                      'the new version to take over')

    def published_later(self):
        """Whether the page ran the later version's script (False while it is being replaced)."""
        try:
            return self.page.js('return window.publishedLater === true;')
        except WebDriverException:
            return False

    def play(self, words=Words('')):
        """A whole run on the held clock from the title: its last status line."""
        page = self.page
        self.assertEqual(page.status(), words('StatusText', 'H e l l o !'))
        page.key('Space')
        self.assertEqual(page.status(), words('StatusText', 'Ready.'))
        shown = page.run_to_game_over()
        self.assertEqual(shown[0], words('StatusText', 'Started.'))
        return shown[-1]

    def test_the_first_visit_keeps_the_whole_site_and_nothing_of_another_origin(self):
        page = self.page
        other = browser.Site(self.folder).start()
        self.addCleanup(other.stop)
        self.visit()
        # Asked for by the controlled page from another origin: the worker leaves it to the browser.
        self.assertIs(page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const picture = new Image();
            picture.src = arguments[0] + 'icon-192.png';
            Promise.all([picture.decode(), fetch(arguments[0] + 'manifest.webmanifest', { mode: 'no-cors' })])
                .then(() => done(true), (error) => done(String(error)));""", other.address), True)
        kept = self.caches()
        self.assertEqual(list(kept), [self.cache_name(version(self.folder))])
        self.assertEqual(sorted(kept[self.cache_name(version(self.folder))]),
                         sorted([self.site.address] + [self.site.address + file for file in site_files(self.folder)]))

    def test_a_later_visit_plays_without_the_server_and_the_network(self):
        page = self.page
        self.visit()
        self.site.stop()
        self.browser.cdp('Network.enable')
        self.browser.cdp('Network.emulateNetworkConditions', offline=True, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
        page.reload()
        self.assertFalse(page.js('return navigator.onLine;'))
        self.assertRegex(self.play(), GAME_OVER)

        german = Words('de')
        page.open('?lang=de')
        over = re.escape(german('StatusText', 'Gameover.    Score : %1    High : %2')).replace('%1', r'\d+')
        self.assertRegex(self.play(german), over.replace('%2', r'\d+'))
        self.assertEqual(page.label('MainMenu_Game'), german.label(german('TSys', '&Game')))

    def test_a_version_published_later_runs_at_the_next_visit(self):
        page = self.page
        self.visit()
        score, best = (int(number) for number in re.fullmatch(GAME_OVER, self.play()).groups())
        self.assertGreaterEqual(best, 1)
        first = version(self.folder)
        self.publish()
        self.assertNotEqual(version(self.folder), first)

        # The next visit opens the kept version, whose worker finds the new one and hands the page over.
        page.driver.get(self.site.address)
        page.wait_for(self.published_later, 'the page to run the new version')
        page.wait_for(lambda: page.status() != '', 'the game to start')
        self.assertEqual(list(self.caches()), [self.cache_name(version(self.folder))], 'the old copy is gone')
        self.assertIn('highscore=%d\n' % best, page.stored())
        over = re.fullmatch(GAME_OVER, self.play())
        self.assertIsNotNone(over)
        self.assertEqual(int(over.group(2)), max(best, int(over.group(1))), 'the best score was kept')

    def test_a_page_in_play_is_not_reloaded_under_the_player(self):
        page = self.page
        self.visit()
        # A later visit, opened by the kept version.
        self.visit()
        page.key('Space')
        cells = page.cells()
        self.publish()
        self.update_and_wait()
        self.assertEqual((page.status(), page.cells()), ('Ready.', cells), 'the same page, as it was')
        self.assertFalse(self.published_later())
        self.assertEqual(list(self.caches()), [self.cache_name(version(self.folder))])

        page.open()
        self.assertTrue(self.published_later(), 'the next visit runs the new version')

    def test_a_page_played_with_a_pad_is_not_reloaded_either(self):
        page = self.page
        page.before_load(pads.FAKE_PADS)
        self.visit()
        self.visit()
        page.js('window.__pads.connect(0);')
        page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const read = window.__pads.read();
            window.__pads.set(0, [0], 0, 0);
            read.then(done);""")
        self.assertEqual(page.status(), 'Ready.', 'the pad dealt')
        page.js('window.sameDocument = true;')
        self.publish()
        self.update_and_wait()
        self.assertTrue(page.js('return window.sameDocument === true;'))
        self.assertEqual(page.status(), 'Ready.', 'the same page')

    def test_the_browser_finds_the_site_installable_with_its_icons(self):
        page = self.page
        self.visit()
        self.assertEqual(self.browser.cdp('Page.getInstallabilityErrors')['installabilityErrors'], [])
        with open(os.path.join(self.folder, 'manifest.webmanifest'), encoding='utf-8') as text:
            manifest = json.load(text)
        self.assertEqual({key: manifest.get(key) for key in ('display', 'start_url', 'scope')},
                         {'display': 'standalone', 'start_url': './', 'scope': './'})
        for key in ('name', 'short_name', 'theme_color', 'background_color'):
            self.assertTrue(manifest.get(key), key)
        self.assertEqual(len(manifest['icons']), 3)
        for icon in manifest['icons']:
            with self.subTest(icon['src']):
                self.assertEqual(icon['type'], 'image/png')
                status, kind, data = page.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    fetch(arguments[0]).then(async (response) => {
                        const bytes = new Uint8Array(await response.arrayBuffer());
                        done([response.status, response.headers.get('Content-Type'),
                              btoa(String.fromCharCode(...bytes))]);
                    }, (error) => done([String(error), null, '']));""", icon['src'])
                self.assertEqual((status, kind), (200, 'image/png'))
                width, height, pixels = browser.read_png(base64.b64decode(data))
                self.assertEqual('%dx%d' % (width, height), icon['sizes'])
                if icon.get('purpose') == 'maskable':
                    self.assertFigureInSafeZone(width, height, pixels)
        self.assertEqual([icon['sizes'] for icon in manifest['icons'] if icon.get('purpose') == 'maskable'],
                         ['512x512'])

    def assertFigureInSafeZone(self, width, height, pixels):
        """The icon's background fills it to its edges, and the figure on it keeps inside the circle every
        platform's mask leaves."""
        background = pixels[:4]
        self.assertEqual(background[3], 255, 'the background is opaque')
        radius = SAFE_ZONE * width
        plain = background * width
        figure = 0
        for y in range(height):
            row = pixels[y * width * 4:(y + 1) * width * 4]
            if row == plain:
                continue
            for x in range(width):
                pixel = row[x * 4:x * 4 + 4]
                self.assertEqual(pixel[3], 255, 'a transparent pixel at (%d, %d)' % (x, y))
                if pixel != background:
                    figure += 1
                    # The pixel's corner farthest from the middle.
                    reach = math.hypot(abs(x + 0.5 - width / 2) + 0.5, abs(y + 0.5 - height / 2) + 0.5)
                    self.assertLessEqual(reach, radius, 'the figure reaches (%d, %d)' % (x, y))
        self.assertGreater(figure, 0, 'a figure on the background')


if __name__ == '__main__':
    browser.main()
