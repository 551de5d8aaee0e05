// The save survives the browser: a name typed on the first visit is in the app's store in the
// page's storage (IndexedDB), and after the browser is closed and started again on the same
// profile, the app starts from that store.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser, serveFolder } from '../../scripts/web/browser.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.save_kept', process.argv[2]);
const sleep = ms => new Promise(r => setTimeout(r, ms));
const site = await serveFolder(page);
const profile = mkdtempSync(join(tmpdir(), 'zuvo-profile-'));
const name = 'Ayşe';
// The store file of the page's data folder holds the name (SQLite keeps text as UTF-8).
const storeHoldsName = `(() => {
  try {
    return new TextDecoder().decode(FS.readFile('/data/prefs.db')).includes(${JSON.stringify(name)});
  } catch (e) { return 'no store: ' + e; }
})()`;
// The same file as the page's storage (IndexedDB, as emscripten's IDBFS keeps the folder
// /data) holds it, once the page has synced.
const storageHoldsName = `new Promise(resolve => {
  const open = indexedDB.open('/data');
  open.onerror = () => resolve(false);
  open.onsuccess = () => {
    const db = open.result;
    try {
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/prefs.db');
      get.onsuccess = () => resolve(!!get.result &&
        new TextDecoder().decode(get.result.contents).includes(${JSON.stringify(name)}));
      get.onerror = () => resolve(false);
    } catch (e) { resolve(false); }
    db.close();
  };
})`;
let failed = false;
const check = (ok, what) => {
  console.log(`${ok === true ? 'ok' : 'FAILED'}: ${what}${ok === true ? '' : ` (${ok})`}`);
  if (ok !== true) failed = true;
};

async function visit(play) {
  const browser = await Browser.launch({ profile });
  try {
    const tab = await browser.newPage();
    const errors = [];
    tab.onConsole((type, text) => { if (type === 'exception') errors.push(text); });
    await tab.emulatePhone();
    await tab.goto(site.url + '/');
    await tab.waitFor('window.zuvoFrames > 0', 60, 'the first frame');
    await play(tab);
    check(errors.length === 0 || errors.join('\n'), 'no uncaught error on the page');
    return tab;
  } finally {
    await browser.close();
  }
}

try {
  await visit(async tab => {
    check(await tab.evaluate(storeHoldsName) === false, 'a new profile starts with no name saved');
    // The intro's lines go by with taps; then the name field takes the keyboard.
    await sleep(3000);
    for (let i = 0; i < 4; i++) { await tab.tap(195, 500); await sleep(1500); }
    await tab.tap(195, 615);
    await sleep(500);
    for (const ch of name) {
      await tab.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch });
      await tab.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
    }
    await tab.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter',
                                               windowsVirtualKeyCode: 13, text: '\r' });
    await tab.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter',
                                               windowsVirtualKeyCode: 13 });
    // The store writes within a couple of seconds of a change, and the page syncs after it:
    // the browser is closed only once the page's storage has it (on a busy machine the sync
    // can take longer than any fixed wait).
    await tab.waitFor(storeHoldsName, 20, 'the name in the store');
    await tab.waitFor(storageHoldsName, 30, 'the name in the page\'s storage');
  });
  await visit(async tab => {
    check(await tab.evaluate(storeHoldsName), 'the store the app started from holds the name');
  });
} finally {
  await site.close();
  rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
process.exit(failed ? 1 : 0);
