// The game's service worker: keeps one build's files for offline play and a fast second start.
//
// The build writes the two constants below (scripts/web_site.py): the build's name and every
// file of the site with its SHA-256. A build's files are kept together in a cache named after
// the build, and a file is kept only when its bytes are the build's own, so a server caught
// between two builds can never leave a cache that mixes them (the install fails and the browser
// tries again at a later start). A new build installs beside the one in use and waits; the page
// lets it take over at a start, before it loads any of the game (index.html), and the old cache
// goes when it does.
const kBuild = '@BUILD@';
const kFiles = @FILES@;
const kCache = 'peelworks-' + kBuild;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function keep(cache, name) {
  // Revalidated against the server: an unchanged file the page has just loaded is not sent again.
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== kFiles[name]) throw new Error(`${name} is not this build's (${kBuild}): the site is being updated`);
  await cache.put(name, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    try {
      await Promise.all(Object.keys(kFiles).map((name) => keep(cache, name)));
    } catch (e) {
      await caches.delete(kCache);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('peelworks-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks for this at a start, when no game of an older build is running.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself whatever its address says (?script=, ?arg=); every other file by its name.
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (request.mode === 'navigate' || name === '') name = 'index.html';
  if (!name || !(name in kFiles)) return;
  event.respondWith((async () => {
    const cached = await caches.match(name, { cacheName: kCache });
    return cached || fetch(request);
  })());
});
