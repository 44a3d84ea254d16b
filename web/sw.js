// Keeps the page and its content so that a second visit plays offline. The build writes
// the version of what it built into the cache's name: a new build installs a new cache and
// drops the old one. The remote configuration is asked of the network first.
const CACHE = 'citysiege-@BUILD_ID@';
const FILES = ['./', 'index.html', 'citysiege.js', 'citysiege.wasm', 'citysiege.data', 'manifest.webmanifest',
               'remote_config.json', 'icons/icon-180.png', 'icons/icon-192.png', 'icons/icon-512.png',
               'icons/icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // A file the server does not have (no remote configuration) is not kept.
    Promise.all(FILES.map((file) => fetch(file, { cache: 'no-cache' }).then((response) => {
      if (response.ok) return cache.put(file, response);
    })))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((key) => key.startsWith('citysiege-') && key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (new URL(request.url).pathname.endsWith('/remote_config.json')) {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(request, copy));
      }
      return response;
    }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
    return;
  }
  // The page is opened with its flags in the URL (?autoplay&seed=1): the same page.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request)));
});
