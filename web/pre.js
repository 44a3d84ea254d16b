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

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  ENV['XDG_DATA_HOME'] = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('citysiege-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('citysiege: the saved game could not be read from IndexedDB: ' + error);
    var dir = '/data/citysiege';
    try { FS.mkdir(dir); } catch (e) { /* there already */ }
    var file = dir + '/remote_config.json';
    // The server's file (or the offline copy): none served means the defaults; no answer at
    // all keeps the last one.
    fetch('remote_config.json', { cache: 'no-cache' }).then(function (response) {
      if (response.ok) return response.text().then(function (text) { FS.writeFile(file, text); });
      try { FS.unlink(file); } catch (e) { /* none kept */ }
    }).catch(function () {}).then(function () { removeRunDependency('citysiege-data'); });
  });
});
