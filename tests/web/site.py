#!/usr/bin/python3
"""The site as a static host serves it: every file the page asks for comes from its own origin and is
there, and the game plays the same from a folder below the host's root."""
import json
import os
import shutil
import tempfile
from urllib.parse import urlparse

import browser


class Site(browser.BrowserTest):
    def requests(self):
        """Every request of the web the page made so far, with its status, from the DevTools protocol's
        performance log (which gives each event once)."""
        for entry in self.browser.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                self.seen.setdefault(message['params']['requestId'], [message['params']['request']['url'], None])
            elif message['method'] == 'Network.responseReceived':
                request = self.seen.setdefault(message['params']['requestId'], [None, None])
                request[0] = message['params']['response']['url']
                request[1] = message['params']['response']['status']
        return [tuple(request) for request in self.seen.values() if request[0].startswith(('http:', 'https:'))]

    def setUp(self):
        self.browser = browser.Browser(language=self.language, performance_log=True)
        self.addCleanup(self.browser.quit)
        self.page = browser.Page(self.browser, self.site)
        self.seen = {}

    def test_every_request_stays_on_the_sites_origin_and_finds_its_file(self):
        page = self.page
        page.open('?lang=de')
        page.key('Space')
        # The effects are fetched at the start; wait until all four have come.
        page.wait_for(lambda: sum(url.endswith('.wav') and status is not None for url, status in self.requests()) == 4
                      or None, 'the effects')
        requests = self.requests()
        origin = urlparse(self.site.address).netloc
        for url, status in requests:
            self.assertEqual(urlparse(url).netloc, origin, url)
            self.assertEqual(status, 200, url)
        fetched = {urlparse(url).path for url, _ in requests}
        for path in ('/vornidel.wasm', '/vornidel.js', '/page.js', '/style.css', '/lang/de.json',
                     '/sound/title.wav', '/sound/gameover.wav'):
            self.assertIn(path, fetched)

    def test_the_game_plays_from_a_folder_below_the_hosts_root(self):
        root = tempfile.mkdtemp(prefix='vornidel-host-')
        self.addCleanup(shutil.rmtree, root, True)
        os.makedirs(os.path.join(root, 'games'))
        os.symlink(os.path.abspath(browser.SITE), os.path.join(root, 'games', 'vornidel'))
        host = browser.Site(root).start(page='games/vornidel/index.html')
        self.addCleanup(host.stop)
        page = browser.Page(self.browser, host)
        page.open('games/vornidel/')
        self.assertEqual(page.status(), 'H e l l o !')
        page.key('Space')
        self.assertEqual(page.status(), 'Ready.')
        for url, status in self.requests():
            self.assertTrue(urlparse(url).path.startswith('/games/vornidel/'), url)
            self.assertEqual(status, 200, url)


if __name__ == '__main__':
    browser.main()
