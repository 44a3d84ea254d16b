// The page's side of the game, run before it starts (linked in with --pre-js):
// the command line from the URL, the data dir kept in the browser's IndexedDB, and the
// remote configuration served next to the page.

// "?autoplay&seed=1" is "--autoplay --seed 1".
Module['arguments'] = Module['arguments'] || (function () {
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();

// The data dir (/data/citysiege) lives in IndexedDB: read in before the game starts and
// written back after every store commit and when the tab is hidden. A write asked for while
// one runs follows it.
Module['citysiegePersisting'] = false;
Module['citysiegePersisted'] = 0;  // writes finished, for the page's tests
var citysiegePersistAgain = false;
Module['citysiegePersist'] = function () {
  if (Module['citysiegePersisting']) {
    citysiegePersistAgain = true;
    return;
  }
  Module['citysiegePersisting'] = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('citysiege: the saved game could not be written to IndexedDB: ' + error);
    Module['citysiegePersisting'] = false;
    Module['citysiegePersisted']++;
    if (citysiegePersistAgain) {
      citysiegePersistAgain = false;
      Module['citysiegePersist']();
    }
  });
};

// One tab plays a saved game at a time, as one process holds a data dir on the desktop: two
// would each write their own copy back, and the last writer would lose the other's progress.
// The tab that holds the lock (navigator.locks; where there is none, a BroadcastChannel
// question answered by a playing tab) plays; another says so and waits, and starts once the
// first is closed.
var citysiegeOtherTabText = 'City Siege is already open in another tab or window. Close it to play here.';
function citysiegeClaimDataDir(granted) {
  function blocked() {
    console.warn('citysiege: ' + citysiegeOtherTabText);
    if (Module['showMessage']) Module['showMessage'](citysiegeOtherTabText);
  }
  if (navigator.locks) {
    navigator.locks.request('citysiege-data', { ifAvailable: true }, function (lock) {
      if (lock) {
        granted();
        return new Promise(function () {});  // held while the tab lives
      }
      blocked();
      return navigator.locks.request('citysiege-data', function () {
        if (Module['showMessage']) Module['showMessage']('');
        granted();
        return new Promise(function () {});
      });
    });
    return;
  }
  if (typeof BroadcastChannel === 'undefined') return granted();
  var channel = new BroadcastChannel('citysiege-data');
  var playing = false, answered = false;
  channel.onmessage = function (event) {
    if (event.data === 'who plays?' && playing) channel.postMessage('playing');
    if (event.data === 'playing') answered = true;
  };
  channel.postMessage('who plays?');
  setTimeout(function () {
    if (answered) return blocked();
    playing = true;
    granted();
  }, 300);
}

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  ENV['XDG_DATA_HOME'] = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('citysiege-data');
  citysiegeClaimDataDir(function () {
    FS.syncfs(true, function (error) {
      if (error) console.warn('citysiege: the saved game could not be read from IndexedDB: ' + error);
      var dir = '/data/citysiege';
      try { FS.mkdir(dir); } catch (e) { /* there already */ }
      var file = dir + '/remote_config.json';
      // The server's file (or the offline copy): none served means the defaults; no answer
      // at all keeps the last one.
      fetch('remote_config.json', { cache: 'no-cache' }).then(function (response) {
        if (response.ok) return response.text().then(function (text) { FS.writeFile(file, text); });
        try { FS.unlink(file); } catch (e) { /* none kept */ }
      }).catch(function () {}).then(function () { removeRunDependency('citysiege-data'); });
    });
  });
});

// Browsers let a page make sound only after a gesture: the first touch's end, click or key
// starts it (a touch's start does not count in every browser, so each one tries until it
// runs). A hidden tab is paused and silent; shown again, its sound comes back.
(function () {
  function context() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  var gestures = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function start() {
    var ctx = context();
    if (!ctx || document.hidden) return;
    if (ctx.state === 'running') {
      gestures.forEach(function (name) { document.removeEventListener(name, start, true); });
      return;
    }
    ctx.resume();
  }
  gestures.forEach(function (name) { document.addEventListener(name, start, true); });
  var wasRunning = false;
  document.addEventListener('visibilitychange', function () {
    var ctx = context();
    if (!ctx) return;
    if (document.hidden) {
      wasRunning = ctx.state === 'running';
      ctx.suspend();
    } else if (wasRunning) {
      ctx.resume();
    }
  });
})();
