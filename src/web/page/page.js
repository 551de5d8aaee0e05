// The page around the app: the canvas, the save in IndexedDB, the page's life (hidden, left,
// the back gesture), the first touch that lets sound play, and a scenario run for the tests.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const say = text => { status.textContent = text; status.style.display = text ? '' : 'none'; };

  // Writes of the save reach IndexedDB only when the file system is synced: after each flush
  // of the store, and when the page is hidden or left. One sync at a time; a request during
  // one runs once it ends.
  let syncing = false, again = false;
  function persist() {
    if (!window.FS || Module.zuvoStorageProblem) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, err => {
      syncing = false;
      if (err) console.error('zuvo: the save did not reach the browser\'s storage: ' + err);
      if (again) { again = false; persist(); }
    });
  }

  const scenario = params.get('script');
  const settings = params.get('settings');
  // A scenario's data folder kept by whoever drives the page (scripts/web-script --data-dir):
  // a JSON list of { path, base64 } written into it before the app starts; zuvoDataFiles()
  // reads it back in the same form.
  const data = scenario && params.get('data');
  const dataFolder = '/script-data';
  // A file the page fetches into its file system before the app starts; an empty one (and a
  // line on the console) when it cannot be had.
  const fetchInto = (url, path, what) => {
    Module.addRunDependency(path);
    fetch(url).then(r => r.ok ? r.text() : Promise.reject(new Error(r.status + ' ' + url)))
      .then(text => FS.writeFile(path, text),
            err => { console.error(`zuvo: ${what} cannot be read: ${err.message}`);
                     FS.writeFile(path, ''); })
      .finally(() => Module.removeRunDependency(path));
  };
  const fetchFolder = (url, folder) => {
    Module.addRunDependency(folder);
    FS.mkdirTree(folder);
    fetch(url).then(r => r.ok ? r.json() : Promise.reject(new Error(r.status + ' ' + url)))
      .then(files => {
        for (const { path, base64 } of files) {
          const to = folder + '/' + path;
          FS.mkdirTree(to.slice(0, to.lastIndexOf('/')));
          FS.writeFile(to, Uint8Array.from(atob(base64), c => c.charCodeAt(0)));
        }
      }, err => console.error(`zuvo: the data folder cannot be read: ${err.message}`))
      .finally(() => Module.removeRunDependency(folder));
  };
  window.zuvoDataFiles = () => {
    const files = [];
    const walk = dir => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) { walk(path); continue; }
        const bytes = FS.readFile(path);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        files.push({ path: path.slice(dataFolder.length + 1), base64: btoa(text) });
      }
    };
    walk(dataFolder);
    return files;
  };
  window.Module = {
    canvas,
    arguments: [...(settings ? ['--settings', '/settings.json'] : []),
                ...(data ? ['--data-dir', dataFolder] : []),
                ...(scenario && params.has('window') ? ['--window'] : []),
                ...(scenario ? ['script', '/scenario.txt'] : [])],
    print: text => console.log(text),
    printErr: text => console.error(text),
    zuvoPersist: persist,
    // A scenario's end: its exit code, for whoever drives the page.
    zuvoFinished: code => { window.zuvoExitCode = code; },
    // The first frame is on screen (for whoever waits for the app to start).
    zuvoFirstFrame: () => { window.zuvoFrames = 1; window.zuvoFirstFrameMs = performance.now(); },
    preRun: [() => {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('zuvo-save');
      // A private window or refused storage fails here; the app then says so on screen and
      // plays on without keeping anything.
      let opened;
      try {
        opened = indexedDB.open('zuvo-probe');
      } catch (e) {
        Module.zuvoStorageProblem = 'this browser keeps no storage for this page';
      }
      FS.syncfs(true, err => {
        if (err) Module.zuvoStorageProblem = 'this browser keeps no storage for this page';
        Module.removeRunDependency('zuvo-save');
      });
      if (opened) opened.onsuccess = () => opened.result.close();
      if (scenario) fetchInto(scenario, '/scenario.txt', 'the scenario');
      // Files a scenario reads (a picture it picks), given by whoever drives the page: path to
      // base64 content.
      for (const [path, content] of Object.entries(window.zuvoScenarioFiles || {})) {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
        FS.writeFile(path, Uint8Array.from(atob(content), c => c.charCodeAt(0)));
      }
      if (settings) fetchInto(settings, '/settings.json', 'the settings');
      if (data) fetchFolder(data, dataFolder);
    }],
    onRuntimeInitialized: () => say(''),
    onAbort: what => say('Zuvo stopped: ' + what),
  };

  // Hidden (another tab, the home screen) or left: the store is written and synced now, since
  // a phone may end the page without another word.
  const flushNow = () => { if (Module._zuvo_page_hidden) Module._zuvo_page_hidden(); };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') flushNow();
  });
  window.addEventListener('pagehide', flushNow);

  // The browser's back gesture or button is the app's back key: one history entry of our
  // own is kept, and going back from it presses back instead of leaving.
  if (!scenario) {
    history.pushState({ zuvo: true }, '');
    window.addEventListener('popstate', () => {
      if (Module._zuvo_back) Module._zuvo_back();
      history.pushState({ zuvo: true }, '');
    });
  }

  // Browsers let sound start only from a gesture, and do not count a touchstart as one; SDL
  // resumes its audio context on touchstart only, so a touch-only user would hear nothing.
  const resumeSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  for (const type of ['touchend', 'mouseup', 'keydown', 'click'])
    document.addEventListener(type, resumeSound, true);

  // Installed and offline: the service worker keeps the build (a secure context only:
  // localhost or HTTPS). A scenario run leaves it out.
  if (!scenario && 'serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(e => console.error('zuvo: no offline copy: ' + e.message));

  // A push message the service worker received while the page is open: a JSON object with
  // "text" (and "sender"), or a plain text.
  if (!scenario && 'serviceWorker' in navigator) {
    navigator.serviceWorker.addEventListener('message', e => {
      if (!e.data || e.data.zuvoPush === undefined || !Module._zuvo_push) return;
      let message = { sender: 'zuvo', text: String(e.data.zuvoPush) };
      try {
        const parsed = JSON.parse(e.data.zuvoPush);
        if (parsed && typeof parsed.text === 'string') message = { sender: String(parsed.sender || 'zuvo'), text: parsed.text };
      } catch (err) {}
      Module.ccall('zuvo_push', null, ['string', 'string'], [message.sender, message.text]);
    });
  }

  // For whoever drives the page: where an object of the screen (by its path, as a script
  // names it) is shown on the page, in CSS pixels ({ x, y, w, h }, or null when it is not
  // drawn), and what a control holds (PageProbe.h).
  const ask = (what, name) => {
    if (!Module['_' + what]) return '';
    const at = Module.ccall(what, 'number', ['string'], [name]);
    const text = UTF8ToString(at);
    Module._free(at);
    return text;
  };
  window.zuvoLocate = path => {
    const text = ask('zuvo_locate', path);
    if (!text) return null;
    const [x, y, w, h] = text.split(' ').map(Number);
    const box = canvas.getBoundingClientRect();
    return { x: box.left + x, y: box.top + y, w, h };
  };
  window.zuvoText = path => ask('zuvo_text', path);
  // A control of the on-screen kit in the frame just run, by its name: { held, axis: [x, y],
  // delta: [x, y] } (a button held, a joystick's direction, a pad's movement in that frame).
  window.zuvoControl = name => {
    const text = ask('zuvo_control', name);
    if (!text) return null;
    const [held, ax, ay, dx, dy] = text.split(' ').map(Number);
    return { held: held === 1, axis: [ax, ay], delta: [dx, dy] };
  };

  // The canvas's box changes without a resize of the window when the safe areas do (a notch,
  // a bar that comes and goes): the window's drawing follows the window's resize, so one is
  // sent then.
  if (window.ResizeObserver)
    new ResizeObserver(() => window.dispatchEvent(new Event('resize'))).observe(canvas);

  canvas.addEventListener('contextmenu', e => e.preventDefault());
  window.addEventListener('error', e => say('Zuvo stopped: ' + e.message));
})();
