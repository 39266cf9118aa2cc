// The web build in headless Chromium, loaded from the loopback server:
//   node browser_test.mjs URL          a player's visits in one browser profile: a new player's
//                                      start reaches main level 0, a tap (real touch events,
//                                      through the browser and SDL) starts the sound, a touch drag
//                                      places the first sticker; after a reload the mouse places
//                                      the second; after another a tap on the lobby's tile starts
//                                      the level, where the third is placed; a reload and a
//                                      browser restart keep all three
//   node browser_test.mjs URL --bench [RUNS]
//                                      load to first frame and first interactive frame, frame work
//                                      in the level, and the compressed download; medians
// The game's own automation script rides in the address (?script=data:...); touches come from the
// DevTools protocol. Exits non-zero, saying why, on any failure.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { Browser } from './cdp.mjs';

const [url, mode, runsArg] = process.argv.slice(2);
if (!url) {
  console.error('usage: node browser_test.mjs URL [--bench [RUNS]]');
  process.exit(2);
}
const kWidth = 540;
const kHeight = 960;
const kStartTimeoutMs = 60000;

// Every visit starts its clock at one weekday outside every event's window, so what the lobby
// opens by itself on a first visit is the same whatever the day the test runs (an open event
// adds its banner over the level tiles). PEELWORKS_WEB_NOW sets another start; empty: the
// browser's own clock.
const kNow = process.env.PEELWORKS_WEB_NOW ?? '2026-03-04T10:00:00Z';

function pageUrl({ script, args = [], stats = false }) {
  const q = new URLSearchParams();
  if (kNow) {
    q.append('arg', '--now');
    q.append('arg', kNow);
  }
  if (script) q.set('script', 'data:text/plain,' + encodeURIComponent(script));
  if (stats) q.set('stats', '1');
  for (const a of args) q.append('arg', a);
  return url + '?' + q.toString();
}

async function openPage(browser) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  return page;
}

// Loads the address and returns the console position the run's lines start at.
async function load(page, address) {
  const from = page.console.length;
  await page.send('Page.navigate', { url: address });
  return from;
}

// Where the script's `locate` put the target (the first such line at or after `from`); `at` is
// that line's position.
async function located(page, name, from) {
  const m = await page.waitForConsole(new RegExp(`^locate @"${name}": (-?\\d+),(-?\\d+) (\\w+)`), kStartTimeoutMs, from);
  if (m[3] !== 'visible') {
    if (process.env.PEELWORKS_WEB_SHOT) {
      const shot = await page.send('Page.captureScreenshot', { format: 'png' });
      (await import('node:fs')).writeFileSync(process.env.PEELWORKS_WEB_SHOT, Buffer.from(shot.data, 'base64'));
    }
    throw new Error(`"${name}" is not visible: ${m[0]}`);
  }
  return { x: Number(m[1]), y: Number(m[2]), at: m.at };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function touch(page, type, point) {
  await page.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [],
  });
}

async function tap(page, at) {
  await touch(page, 'touchStart', at);
  await sleep(60);
  await touch(page, 'touchEnd', null);
}

// A finger from `a` to `b` over about `ms`, one move every animation frame or so.
async function drag(page, a, b, ms = 450) {
  await touch(page, 'touchStart', a);
  await sleep(80);
  const steps = Math.max(2, Math.round(ms / 16));
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(page, 'touchMove', { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });
    await sleep(16);
  }
  await sleep(80);
  await touch(page, 'touchEnd', null);
}

async function mouse(page, type, at, buttons) {
  await page.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', buttons, clickCount: 1 });
}

async function click(page, at) {
  await mouse(page, 'mousePressed', at, 1);
  await sleep(60);
  await mouse(page, 'mouseReleased', at, 0);
}

async function mouseDrag(page, a, b, ms = 450) {
  await mouse(page, 'mouseMoved', a, 0);
  await mouse(page, 'mousePressed', a, 1);
  await sleep(80);
  const steps = Math.max(2, Math.round(ms / 16));
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await mouse(page, 'mouseMoved', { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t }, 1);
    await sleep(16);
  }
  await sleep(80);
  await mouse(page, 'mouseReleased', b, 0);
}

async function exitCode(page, from, timeoutMs = kStartTimeoutMs) {
  const m = await page.waitForConsole(/^peelworks-exit (-?\d+)/, timeoutMs, from);
  return Number(m[1]);
}

// PEELWORKS_WEB_TAIL=N: how many of the page's last console lines a failure shows (25).
function check(ok, why, page) {
  if (ok) return;
  const tail = page ? '\nthe page said:\n' + page.console.slice(-(Number(process.env.PEELWORKS_WEB_TAIL) || 25)).join('\n') +
                      (page.errors.length ? '\nerrors:\n' + page.errors.join('\n') : '') : '';
  throw new Error(why + tail);
}

// What the page's audio context is doing ('none' before the game opened its sound).
const soundState = (page) => page.evaluate(
  "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'");

// Every console line from `from` on that the store printed (it never should).
function expectNoPrefsWarning(page, from, visit) {
  const warnings = page.console.slice(from).filter((l) => /^prefs: /.test(l));
  check(warnings.length === 0, `${visit}: the store complained:\n${warnings.join('\n')}`, page);
}

// Nothing quits: a reload or a closed browser cuts the running game off, as a player's does, and
// only what reached IndexedDB can come back. This waits until what was written got there.
async function expectSynced(page, from, visit) {
  await page.waitFor('Module.peelworksSynced() && Module.peelworksSync.done > 0', 10000);
  check(page.console.slice(from).every((l) => !/could not be written/.test(l)), `${visit}: a sync failed`, page);
}

// The lines of a scene script in landscape that, with the mouse, drop the stickers `items` (the
// first in the bar each time, as the level fills it in order). Each find glides the view to it:
// before each drop the wheel zooms the picture out.
function mouseDropLines(items) {
  const lines = [];
  for (const i of items) lines.push('locate @"Progress Text"', 'wait 1.5', 'locate @"Slot 0"', `locate @"Item ${i}"`, 'wait 2.5');
  return lines;
}

async function mouseDrops(page, items, from) {
  for (const i of items) {
    const mark = await located(page, 'Progress Text', from);
    for (let n = 0; n < 6; n++) {
      await page.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x: kHeight / 2, y: kWidth * 0.4, deltaX: 0, deltaY: 120 });
      await sleep(30);
    }
    const bar = await located(page, 'Slot 0', mark.at + 1);
    const spot = await located(page, `Item ${i}`, bar.at);
    await mouseDrag(page, bar, spot);
    from = spot.at + 1;
  }
  return from;
}

// The placed stickers of main level 0 in a dump of the store (from the console at `from`).
function placedInDump(page, from) {
  const record = page.console.slice(from).find((l) => l.startsWith('PREF_DATA_LEVEL_MODE_MAIN_0\t'));
  if (!record) return null;
  return [...record.matchAll(/\{"index":(\d+),"isFound":true\}/g)].map((m) => Number(m[1])).sort();
}

// What the page's service worker registration holds, for a failure message.
const workerState = (page) => page.evaluate(`navigator.serviceWorker.getRegistration().then((r) => r
    ? ['installing', 'waiting', 'active'].map((k) => k + ': ' + (r[k] ? r[k].state : 'none')).join(', ')
    : 'no registration')`);

// Waits until the service worker has kept every file of the build and is active.
async function offlineCopyReady(page, when) {
  await page.waitFor(`navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active &&
      r.active.state === 'activated'))`, 60000).catch(async (e) => {
    check(false, `${when}: the offline copy is not ready: ${e.message} (${await workerState(page)})`, page);
  });
}

const kLandscape = { width: kHeight, height: kWidth, deviceScaleFactor: 1, mobile: false };

async function test() {
  const profile = mkdtempSync(join(tmpdir(), 'peelworks-profile-'));
  let browser = await Browser.launch({ width: kWidth, height: kHeight, profile });
  try {
    let page = await openPage(browser);
    // Visit 1, a new player: the consent form over main level 0, answered with a tap; then the
    // first sticker dragged from the bar onto its spot. The script only waits and reports where
    // things are; the fingers are the browser's. The browser's own autoplay rule holds: the sound
    // waits for the player's first touch.
    const first = [
      'wait 11', 'expect scene GamePlay', 'locate @"Button Accept"', 'wait 3',
      'expect hidden @"Button Accept"', 'expect visible @"Tutorial Hand"', 'locate @"Slot 0"', 'locate @"Item 0"',
      'wait 4', 'expect hidden @"Tutorial Hand"', 'locate @"Progress Text"', 'wait 600',
    ].join('\n');
    let from = await load(page, pageUrl({ script: first }));
    const accept = await located(page, 'Button Accept', from);
    check(await soundState(page) === 'suspended', `visit 1: the sound ran before any touch (${await soundState(page)})`, page);
    await tap(page, accept);
    await page.waitFor("Module.SDL2.audioContext.state === 'running'", 3000).catch(async () => {
      check(false, `visit 1: a tap did not start the sound (${await soundState(page)})`, page);
    });
    const slot = await located(page, 'Slot 0', from);
    const item = await located(page, 'Item 0', from);
    await drag(page, slot, item);
    await located(page, 'Progress Text', from);  // the script got past its checks
    check(page.errors.length === 0, 'visit 1: the page threw', page);
    await expectSynced(page, from, 'visit 1');
    expectNoPrefsWarning(page, from, 'visit 1');

    // Visit 2, a reload: back in main level 0 past the first drag, in the glass lesson that
    // follows it. The phone turns while the mask shows: its hole follows the glass, which the
    // mouse presses where the new layout put it (pressing a shade would end nothing), and the
    // lesson ends with the free glass spent. In landscape, as a desktop window (the whole
    // picture shows), the mouse drops the second sticker.
    const second = ['wait 11', 'expect scene GamePlay', 'expect hidden @"Tutorial Hand"', 'wait 1.5',
                    'expect visible @"Tutorial Mask"', 'locate @"Tutorial Mask"', 'wait 2',
                    'expect visible @"Tutorial Mask"', 'locate @"Button Hint Glass"', 'wait 3',
                    'expect hidden @"Tutorial Mask"', 'expect visible @"Button Hint Glass/Video Badge"',
                    ...mouseDropLines([1]), 'locate @"Progress Text"', 'wait 600'];
    from = await load(page, pageUrl({ script: second.join('\n') }));
    const mask = await located(page, 'Tutorial Mask', from);
    await page.send('Emulation.setDeviceMetricsOverride', kLandscape);
    await click(page, await located(page, 'Button Hint Glass', mask.at + 1));
    const at = await mouseDrops(page, [1], from);
    await located(page, 'Progress Text', at);  // a moment after the drop
    await expectSynced(page, from, 'visit 2');
    expectNoPrefsWarning(page, from, 'visit 2');

    // Visit 3, a reload, the phone upright again: past the lessons the game starts in the lobby,
    // whose first visit opens the day's login calendar and the challenge introduction (the
    // clock is fixed outside every event's window, which would add its banner); the back key
    // closes both. A tap on main level 0's tile starts it; the phone turns while the level
    // loads, and the mouse drops the third sticker.
    await page.send('Emulation.setDeviceMetricsOverride',
                    { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true });
    const third = ['wait 11', 'expect scene Lobby', 'key Escape', 'wait 0.5', 'key Escape', 'wait 1',
                   'expect hidden @"UI Introduce Feature"', 'expect visible @"Level MAIN 0/Picture Mono"',
                   'locate @"Level MAIN 0"', 'wait 8', 'expect scene GamePlay', 'wait 2', ...mouseDropLines([2]),
                   'locate @"Progress Text"', 'wait 600'];
    from = await load(page, pageUrl({ script: third.join('\n') }));
    const tile = await located(page, 'Level MAIN 0', from);
    await tap(page, tile);
    await sleep(1000);
    await page.send('Emulation.setDeviceMetricsOverride', kLandscape);
    const dropped = await mouseDrops(page, [2], tile.at + 1);
    await located(page, 'Progress Text', dropped);
    // What the start left for later (the pictures a player saves) has arrived by now.
    await page.waitFor("FS.analyzePath('/assets/DOWNLOAD/MAIN/Map 0.png').exists", 20000).catch(() => {
      check(false, 'visit 3: the package loaded after the start did not arrive', page);
    });
    // Its download said nothing over the game (the page's status line stays hidden).
    const status = await page.evaluate("(() => { const s = document.getElementById('status'); " +
                                       "return s.style.display === 'none' ? '' : s.textContent; })()");
    check(status === '', `visit 3: the page's status line shows over the game: "${status}"`, page);
    check(page.errors.length === 0, 'visit 3: the page threw', page);
    await expectSynced(page, from, 'visit 3');
    expectNoPrefsWarning(page, from, 'visit 3');

    // Another reload: the dump has the three stickers; then the browser is closed.
    const dumped = async (visit) => {
      from = await load(page, pageUrl({ args: ['--dump-prefs'] }));
      check(await exitCode(page, from) === 0, `the dump ${visit} failed`, page);
      const placed = placedInDump(page, from);
      check(JSON.stringify(placed) === '[0,1,2]', `${visit}: the visits did not keep every sticker: placed ` +
            JSON.stringify(placed), page);
      expectNoPrefsWarning(page, from, `the dump ${visit}`);
    };
    await dumped('after the reload');
    check(page.errors.length === 0, 'the page threw', page);
    // The offline copy is whole before the browser goes (a browser closed while the service
    // worker still fetches tries again at its next start, which is not what this test is about).
    await offlineCopyReady(page, 'before the browser closes');
    await browser.close();

    // The browser started again on the same profile: still both.
    browser = await Browser.launch({ width: kWidth, height: kHeight, profile });
    page = await openPage(browser);
    await dumped('after the browser restart');

    // The page is an app: installable, and with the network cut it starts from the service
    // worker's copy (past the lessons the game starts in the lobby).
    await offlineCopyReady(page, 'after the browser restart');
    await page.waitFor('navigator.serviceWorker.controller !== null', 30000).catch(async (e) => {
      check(false, `${e.message} (${await workerState(page)})`, page);
    });
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(installabilityErrors), page);
    await page.send('Network.enable');
    await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    from = await load(page, pageUrl({ script: ['wait 11', 'expect scene Lobby', 'quit'].join('\n') }));
    check(await exitCode(page, from) === 0, 'the game did not start offline', page);
    expectNoPrefsWarning(page, from, 'offline');
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

    // A second tab while the game runs: it says so and loads nothing until asked to play there;
    // then the first tab stops and the second starts with what the first saved.
    from = await load(page, pageUrl({ script: ['wait 11', 'expect scene Lobby', 'wait 600'].join('\n') }));
    await page.waitForConsole(/^peelworks-start/, kStartTimeoutMs, from);
    const other = await openPage(browser);
    await load(other, pageUrl({ args: ['--dump-prefs'] }));
    await other.waitForConsole(/^peelworks-owner Peelworks is open in another tab/, 20000);
    await sleep(500);
    check(!other.console.some((l) => /^peelworks-start/.test(l)), 'the second tab started a game beside the first', other);
    await other.evaluate("document.getElementById('owner-button').click(), true");
    await page.waitForConsole(/^peelworks-owner Peelworks is now open in another tab/, 20000, from);
    check(await exitCode(other, 0) === 0, 'the second tab did not start after taking over', other);
    const takenOver = placedInDump(other, 0);
    check(JSON.stringify(takenOver) === '[0,1,2]', 'the second tab does not start from what the first saved: ' +
          JSON.stringify(takenOver), other);
    expectNoPrefsWarning(other, 0, 'the second tab');
    console.log('browser test: passed (a new player reaches main level 0, a tap starts the sound, a touch drag ' +
                'places a sticker; after a reload the phone turns during the glass lesson, the mouse takes it and places the second; ' +
                'after another the lobby\'s tile starts the level, which takes the third across a rotation; ' +
                'a reload and a browser restart keep all three; installable, starts offline; a second tab ' +
                'waits, takes over and starts from what the first saved)');
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function benchOnce() {
  const browser = await Browser.launch({ width: kWidth, height: kHeight });
  try {
    const page = await openPage(browser);
    // Into main level 0 as a new player, then five seconds of the level, then the figures.
    const script = ['wait 11', 'expect scene GamePlay', 'wait 5', 'quit'].join('\n');
    const from = await load(page, pageUrl({ script, stats: true, args: ['--consent', 'given'] }));
    check(await exitCode(page, from, 90000) === 0, 'the benchmark run failed', page);
    const start = Number((await page.waitForConsole(/^peelworks-start ([\d.]+)/, 1000, from))[1]);
    const stats = JSON.parse((await page.waitForConsole(/^peelworks-stats (.*)$/, 1000, from))[1]);
    const level = stats.scenes.filter((s) => s.name === 'GamePlay').pop();
    const firstInputFrameMs = stats.first_input_frame_ms === null ? NaN : start + stats.first_input_frame_ms;
    // The game's files (the page, its script, the code, the packed assets), in all and those that
    // had arrived by the first interactive frame.
    const sizes = await page.evaluate(`(() => {
      const game = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
          .filter((e) => /\\/(|index\\.html|peelworks[-\\w]*\\.(js|wasm|data))(\\?.*)?$/.test(e.name));
      const sum = (es) => es.reduce((n, e) => n + e.encodedBodySize, 0);
      return { all: sum(game), first: sum(game.filter((e) => e.responseEnd <= ${firstInputFrameMs})) };
    })()`);
    return {
      firstFrameMs: start + stats.first_frame_ms,
      firstInputFrameMs,
      frameWork: level ? level.frame_work_ms.total : null,
      downloadMB: sizes.all / (1024 * 1024),
      firstDownloadMB: sizes.first / (1024 * 1024),
    };
  } finally {
    await browser.close();
  }
}

async function bench(runs) {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await benchOnce());
  const pick = (f) => results.map(f).filter((v) => Number.isFinite(v));
  const fmt = (v) => v.toFixed(1);
  console.log(`web benchmark, ${runs} runs in headless Chromium at ${kWidth}x${kHeight} (medians):`);
  console.log(`  load to first frame             ${fmt(median(pick((r) => r.firstFrameMs)))} ms (goal < 2000)`);
  console.log(`  load to first interactive frame ${fmt(median(pick((r) => r.firstInputFrameMs)))} ms`);
  console.log(`  level frame work median / p95   ${fmt(median(pick((r) => r.frameWork && r.frameWork.median)))} / ` +
              `${fmt(median(pick((r) => r.frameWork && r.frameWork.p95)))} ms`);
  console.log(`  download by the first interactive frame ${median(pick((r) => r.firstDownloadMB)).toFixed(2)} MB (goal <= 3)`);
  console.log(`  download in all, compressed     ${median(pick((r) => r.downloadMB)).toFixed(2)} MB (goal < 12)`);
}

try {
  if (mode === '--bench') await bench(Number(runsArg) || 5);
  else await test();
} catch (e) {
  console.error('browser test: FAILED: ' + e.message);
  process.exit(1);
}
