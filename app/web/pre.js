// The page's side of the game, run before main. The data folder lives in the browser's
// IndexedDB (IDBFS): read back before the game starts, written back after each durable write
// (Platform::SyncDataFiles calls Module.peelworksSyncData). The assets are the packed /assets.
//
// The address may carry what a command line would (tests and benchmarks use it):
//   ?script=URL  a scene script, fetched and run as --script
//   ?stats=1     --stats; the figures go to the console as "peelworks-stats {...}" at the end
//   ?arg=X       one more command-line word (repeat it: ?arg=--seed&arg=7)
(function () {
  var kDataRoot = '/persistent';
  var kScriptPath = '/tmp/peelworks.script';
  var kStatsPath = '/tmp/peelworks-stats.json';
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var args = Module['arguments'] || [];
  Module['arguments'] = args;
  // The first frame sizes itself to the page; SDL follows the canvas when the page resizes.
  if (typeof window !== 'undefined') {
    args.push('--size', Math.max(1, window.innerWidth) + 'x' + Math.max(1, window.innerHeight));
  }
  query.getAll('arg').forEach(function (a) { args.push(a); });
  var scriptUrl = query.get('script');
  if (scriptUrl) args.push('--script', kScriptPath);
  var wantStats = query.get('stats') === '1';
  if (wantStats) args.push('--stats', kStatsPath);

  // syncedAt: when the last finished sync started (files changed since are not in IndexedDB yet);
  // syncedFiles: the files there were then (path -> time), the names IndexedDB holds.
  var sync = { busy: false, again: false, done: 0, failed: 0, syncedAt: 0, syncedFiles: null, restored: false, retried: false };
  Module['peelworksSync'] = sync;
  Module['peelworksSyncData'] = function () {
    if (handedOver) return;  // another tab owns the data now
    if (sync.busy) {
      sync.again = true;
      return;
    }
    sync.busy = true;
    var startedAt = Date.now();
    var startedWith = localFiles();  // the names IndexedDB holds once this sync has finished
    FS.syncfs(false, function (err) {
      sync.busy = false;
      if (err && !sync.retried) {
        // A file removed while the copy ran (a temporary file replaced, the lock at exit): the
        // copy starts over from what is there now.
        sync.retried = true;
        sync.again = true;
      } else if (err) {
        sync.failed++;
        sync.retried = false;
        console.error('peelworks: the saved data could not be written to the browser storage: ' + err);
      } else {
        sync.retried = false;
        sync.done++;
        sync.syncedAt = startedAt;
        sync.syncedFiles = startedWith;
        if (sync.restored) {
          sync.restored = false;
          localStorage.removeItem(kUnsavedKey);
        }
      }
      if (sync.again) {
        sync.again = false;
        Module['peelworksSyncData']();
      }
    });
  };
  // True once every write the game made has reached IndexedDB.
  Module['peelworksSynced'] = function () { return !sync.busy && !sync.again; };

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir(kDataRoot);
    FS.mount(IDBFS, {}, kDataRoot);
    ENV['XDG_DATA_HOME'] = kDataRoot;
    ENV['HOME'] = kDataRoot;  // the pictures folder goes there too
    ENV['PEELWORKS_ASSETS'] = '/assets';
    addRunDependency('peelworks-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('peelworks: the saved data could not be read from the browser storage: ' + err);
      sync.syncedAt = Date.now();  // what is here now is what IndexedDB holds
      sync.syncedFiles = localFiles();
      restoreUnsaved();
      if (sync.restored) Module['peelworksSyncData']();
      removeRunDependency('peelworks-data');
    });
    if (scriptUrl) {
      addRunDependency('peelworks-script');
      fetch(scriptUrl).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then(function (text) {
        FS.writeFile(kScriptPath, text);
      }, function (err) {
        console.error('peelworks: cannot fetch the script ' + scriptUrl + ': ' + err);
      }).then(function () { removeRunDependency('peelworks-script'); });
    }
    // Ask the browser not to evict the saved data under storage pressure.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  });

  // What the first minutes do not need (the full pictures a player saves after a win) is a
  // package of its own, peelworks-later.data: fetched once the first scene that takes input has
  // drawn its first frame (the game calls this), so it never holds up the start. Until it has
  // arrived, saving a picture says it could not (the game's own error toast).
  var laterRequested = false;
  Module['peelworksInteractive'] = function () {
    if (laterRequested || typeof document === 'undefined') return;
    laterRequested = true;
    // The game is on the screen: the package's download progress (the packager's status line)
    // is not written over it. Other status lines (an error) still show.
    var setStatus = Module['setStatus'];
    if (setStatus) {
      Module['setStatus'] = function (text) {
        if (!/^Downloading data/.test(text)) setStatus(text);
      };
    }
    var script = document.createElement('script');
    script.src = 'peelworks-later.js';
    script.async = true;
    script.onerror = function () { console.error('peelworks: cannot load peelworks-later.js'); };
    document.body.appendChild(script);
  };

  Module['onRuntimeInitialized'] = function () {
    Module['peelworksStartMs'] = performance.now();
    console.log('peelworks-start ' + Module['peelworksStartMs'].toFixed(1));
  };
  var onExit = Module['onExit'];
  Module['onExit'] = function (code) {
    if (wantStats) {
      try {
        console.log('peelworks-stats ' + JSON.stringify(JSON.parse(FS.readFile(kStatsPath, { encoding: 'utf8' }))));
      } catch (e) {
        console.error('peelworks: no stats were written: ' + e);
      }
    }
    console.log('peelworks-exit ' + code);
    Module['peelworksExitCode'] = code;
    if (onExit) onExit(code);
  };
  // A page going away cannot finish an IndexedDB write: the browser aborts the transactions of a
  // document it unloads, and syncfs's first step (reading what is stored) would never come back.
  // localStorage is written before its call returns, so what changed since the last finished
  // sync (the game's pause save among it) goes there, with the names of every file the data
  // folder holds; the next start puts the changed files back over what IndexedDB held, removes
  // the files that were gone (the store's write-ahead log, folded into the database as the game
  // last closed it: an old log left beside a newer database would be read over it, taking the
  // newest progress back), then syncs it all and drops the copy.
  //
  // The copy: {"version": 2, "files": {path: base64}, "present": [path, ...]}. A copy of the
  // first form (the map of files alone) is still read; it removes nothing.
  var kUnsavedKey = 'peelworks-unsaved';
  var kNotKeptAtClose = /\/(analytics(\.jsonl(\.1)?|_outbox\.jsonl)|remote_config_http\.json)$/;
  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  // Every file under the data folder (IDBFS's own walk, which is synchronous), with its time.
  function localFiles() {
    var found = {};
    IDBFS.getLocalSet(FS.lookupPath(kDataRoot).node.mount, function (err, local) {
      if (err) return;
      Object.keys(local.entries).forEach(function (path) {
        if (FS.isFile(FS.stat(path).mode)) found[path] = local.entries[path].timestamp.getTime();
      });
    });
    return found;
  }
  function sameNames(a, b) {
    var ka = Object.keys(a), kb = Object.keys(b);
    return ka.length === kb.length && ka.every(function (k) { return k in b; });
  }
  function keepUnsaved() {
    if (handedOver) return;
    var present = localFiles();
    var files = {};
    Object.keys(present).forEach(function (path) {
      if (present[path] < sync.syncedAt) return;
      // Progress first: the analytics log, its older half, its upload queue and the kept copy of
      // the settings server's answer (each up to a few MB) never take the room of the saves; a
      // page closing may lose their newest lines or cost a full fetch, never a key or a reward.
      // The batch being sent (small) is kept, so it is not sent twice.
      if (kNotKeptAtClose.test(path)) return;
      files[path] = toBase64(FS.readFile(path));
    });
    // Nothing changed and nothing went since IndexedDB was last written: no copy needed.
    if (Object.keys(files).length === 0 && sync.syncedFiles && sameNames(present, sync.syncedFiles)) return;
    try {
      localStorage.setItem(kUnsavedKey, JSON.stringify({ version: 2, files: files, present: Object.keys(present) }));
    } catch (e) {
      console.error('peelworks: the last changes could not be kept as the page closed: ' + e);
    }
  }
  function restoreUnsaved() {
    var text = null;
    try {
      text = localStorage.getItem(kUnsavedKey);
    } catch (e) {
      return;
    }
    if (!text) return;
    try {
      var copy = JSON.parse(text);
      var files = copy && copy.version === 2 ? copy.files : copy;
      if (!files || typeof files !== 'object') throw new Error('not a copy of files');
      if (copy.version === 2 && !Array.isArray(copy.present)) throw new Error('no list of the files present');
      // Read whole before anything is touched: a copy that cannot be read changes nothing.
      var bytes = {};
      Object.keys(files).forEach(function (path) {
        if (path.indexOf(kDataRoot + '/') !== 0) throw new Error(path + ' is not in the data folder');
        bytes[path] = fromBase64(files[path]);
      });
      if (copy.version === 2) {
        var keep = {};
        copy.present.forEach(function (path) { keep[path] = true; });
        Object.keys(localFiles()).forEach(function (path) {
          if (!keep[path]) FS.unlink(path);
        });
      }
      Object.keys(bytes).forEach(function (path) {
        var dir = path.substring(0, path.lastIndexOf('/'));
        if (dir && !FS.analyzePath(dir).exists) FS.mkdirTree(dir);
        FS.writeFile(path, bytes[path]);
      });
      sync.restored = true;  // the first sync after the start writes them to IndexedDB
    } catch (e) {
      console.error('peelworks: the changes kept as the page last closed cannot be read: ' + e);
      localStorage.removeItem(kUnsavedKey);
    }
  }

  // Sound: a browser keeps an audio context suspended until the player activates the page. On a
  // phone the activating events are a touch's end (touchend, pointerup), not its start, and SDL's
  // touch handling suppresses the mouse events a touch would make; emscripten's own listener
  // waits for touchstart and gives up after that one try. These stay, so a context suspended
  // later (a call on a phone interrupts it) comes back at the next touch too.
  function resumeSound() {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (ctx && !handedOver && ctx.state !== 'running' && ctx.state !== 'closed') ctx.resume();
  }
  if (typeof window !== 'undefined') {
    ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (type) {
      window.addEventListener(type, resumeSound, true);
    });
  }

  // Another tab asks to play (index.html): the game pauses with its full save, waits until every
  // write has reached IndexedDB, and stops for good; nothing of this page is saved after that,
  // nor kept in localStorage as it closes, so the other tab starts from exactly what was saved.
  var handedOver = false;
  Module['peelworksHandOver'] = function () {
    return new Promise(function (resolve) {
      function stop() {
        if (!isRunning()) {
          if (typeof calledRun !== 'undefined' && calledRun || ABORT || Module['peelworksExitCode'] !== undefined) {
            finish();
          } else {
            setTimeout(stop, 100);  // still starting: it hands over once it runs
          }
          return;
        }
        pageVisibility(true);
        Module['peelworksSyncData']();
        (function waitForSync() {
          if (!Module['peelworksSynced']()) return setTimeout(waitForSync, 50);
          if (Module['pauseMainLoop']) Module['pauseMainLoop']();
          finish();
        })();
      }
      function finish() {
        handedOver = true;
        var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
        if (ctx && ctx.state === 'running') ctx.suspend();
        resolve();
      }
      stop();
    });
  };
  function isRunning() {
    return typeof calledRun !== 'undefined' && calledRun && !ABORT && Module['peelworksExitCode'] === undefined;
  }

  // Hidden is a phone's background: the game pauses, and saves everything as it does then.
  function pageVisibility(hidden) {
    var running = isRunning() && !handedOver;
    if (running && Module['_peelworks_page_visibility']) Module['_peelworks_page_visibility'](hidden ? 1 : 0);
  }
  if (typeof window !== 'undefined') {
    document.addEventListener('visibilitychange', function () { pageVisibility(document.hidden); });
    window.addEventListener('pagehide', function () {
      pageVisibility(true);
      try {
        keepUnsaved();
      } catch (e) {
        console.error('peelworks: the last changes could not be kept as the page closed: ' + e);
      }
    });
  }
})();
