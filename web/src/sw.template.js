// @ts-check
// The service worker: the site works with no network after the first visit. The build writes
// its version (the content hash of its files) and its list of files in place of the two names
// below; a new build is a new worker, which fills a new cache and deletes the old ones.
const version = self.BUILD_VERSION;
const files = self.BUILD_FILES;
const cacheName = `motrel-${version}`;
// The platform's types know `self` only as some worker's scope: this one is a service worker's.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
    event.waitUntil(
        caches.open(cacheName)
            .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
            .then(() => worker.skipWaiting()),
    );
});

worker.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('motrel-') && name !== cacheName)
                .map((name) => caches.delete(name))))
            .then(() => worker.clients.claim()),
    );
});

// Requests for the site's own files are answered from the cache; anything else, other origins
// and other methods among them, goes to the network untouched.
worker.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
    event.respondWith(
        caches.open(cacheName)
            .then((cache) => cache.match(request, { ignoreSearch: true }))
            .then((cached) => cached ?? fetch(request)),
    );
});
