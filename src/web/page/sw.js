// Keeps the build, so that a phone that opened the page once plays it with no network: every
// file of the page is answered from the cache, and fetched again in the background when the
// network is there (the next visit then has what changed). The app's own requests (the time
// service, a collector) are never cached.
'use strict';
const kCache = 'zuvo-page';
const kFiles = ['./', 'index.html', 'page.js', 'zuvo.js', 'zuvo.wasm', 'zuvo.data',
                'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  const file = url.pathname.slice(scope.pathname.length);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || url.search ||
      !(file === '' || kFiles.includes(file))) return;
  event.respondWith(caches.open(kCache).then(async cache => {
    const cached = await cache.match(event.request);
    const fresh = fetch(event.request).then(response => {
      if (response.ok) cache.put(event.request, response.clone());
      return response;
    });
    if (cached) {
      fresh.catch(() => {});
      return cached;
    }
    return fresh;
  }));
});

// A push message: handed to the open pages, or shown as a notification when none is open.
self.addEventListener('push', event => {
  const data = event.data ? event.data.text() : '';
  event.waitUntil(self.clients.matchAll({ type: 'window' }).then(pages => {
    for (const page of pages) page.postMessage({ zuvoPush: data });
    if (pages.length) return undefined;
    let text = data;
    try { text = JSON.parse(data).text || data; } catch (e) {}
    // Refused when the user does not allow notifications.
    return self.registration.showNotification('Zuvo', { body: text, icon: 'icon-192.png' })
      .catch(e => console.error('zuvo: the push message cannot be shown: ' + e.message));
  }));
});
