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

  var sync = { busy: false, again: false, done: 0, failed: 0 };
  Module['peelworksSync'] = sync;
  Module['peelworksSyncData'] = function () {
    if (sync.busy) {
      sync.again = true;
      return;
    }
    sync.busy = true;
    FS.syncfs(false, function (err) {
      sync.busy = false;
      if (err) {
        sync.failed++;
        console.error('peelworks: the saved data could not be written to the browser storage: ' + err);
      } else {
        sync.done++;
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

  Module['onRuntimeInitialized'] = function () {
    Module['peelworksStartMs'] = performance.now();
    console.log('peelworks-start ' + Module['peelworksStartMs'].toFixed(1));
  };
  var onExit = Module['onExit'];
  Module['onExit'] = function (code) {
    if (wantStats) {
      try {
        console.log('peelworks-stats ' + FS.readFile(kStatsPath, { encoding: 'utf8' }));
      } catch (e) {
        console.error('peelworks: no stats were written: ' + e);
      }
    }
    console.log('peelworks-exit ' + code);
    Module['peelworksExitCode'] = code;
    if (onExit) onExit(code);
  };
  // A page going away gets one last copy (the game syncs after each write already).
  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', function () { Module['peelworksSyncData'](); });
  }
})();
