// The service worker: the whole site is kept on the first visit and served from the cache from then on,
// so the game plays offline. A site published anew has another version: the next visit's check of this
// file fetches the new site whole into a cache of its own, drops the old one, and the page runs the new
// version. Nothing of another origin is kept. The build fills in the version and the files.
'use strict';

const Version = '@VERSION@';
const Files = @FILES@;
// Caches belong to the origin; a name of this scope's own keeps two copies of the game on one host apart.
const Prefix = 'vornidel ' + self.registration.scope + ' ';
const Kept = Prefix + Version;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(Kept)
        .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(Prefix) && name !== Kept)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    // A page's address may carry a query (?lang=de): the page is the same file.
    event.respondWith(caches.open(Kept)
        .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
        .then((kept) => kept || fetch(request)));
});
