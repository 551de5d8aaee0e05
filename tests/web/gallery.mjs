// The battle's pictures from the phone's gallery: a tap on the wish's picture opens the
// browser's file chooser for pictures; a picked picture is copied for the app, and a picked
// file that is not a picture fails to load with its log line, as on the desktop. A chooser
// the user closes without a pick (headless Chromium closes every chooser it is not told to
// hold so) leaves the pictures as they were, and the battle, stopped while it was open, goes on.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { App, checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.gallery', process.argv[2]);
const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const { check, done } = checks();
const folder = mkdtempSync(join(tmpdir(), 'zuvo-gallery-'));
const notPicture = join(folder, 'notes.png');
writeFileSync(notPicture, 'not a picture');
const app = await App.open(page);
try {
  const { tab } = app;
  const choosers = [];
  app.browser.on(m => {
    if (m.method === 'Page.fileChooserOpened' && m.sessionId === tab.sessionId) choosers.push(m.params);
  });
  await app.toMenu();
  await app.toBattle();
  const pictures = () => tab.evaluate(`(() => {
    try { return FS.readdir('/data/pictures').filter(f => !f.startsWith('.')); } catch (e) { return []; }
  })()`);
  const battleTime = async () => Number(await tab.evaluate(`window.zuvoText('Canvas/Play/Top/Time/Value')`));

  await app.tap('Canvas/Play/Top/PicturesButton');
  await app.tap('Canvas/Yui/Panel/WishPicture');
  check(await app.logged('gallery: the user cancelled', 10), 'a chooser closed without a pick: the app hears the cancel');
  check((await pictures()).length === 0 && !app.lines.some(l => l.includes('Failed to load texture')) ||
    JSON.stringify(await pictures()), 'cancelled: no picture is copied or loaded');
  await app.tap('Canvas/Yui/Panel/Close');
  const stopped = await battleTime();
  const ran = await tab.waitFor(`Number(window.zuvoText('Canvas/Play/Top/Time/Value')) > ${stopped}`, 15,
    'the battle\'s time to run').then(() => true, e => e.message);
  check(ran, 'cancelled: with the pictures closed, the battle goes on');

  await tab.send('Page.setInterceptFileChooserDialog', { enabled: true });
  await app.tap('Canvas/Play/Top/PicturesButton');
  const cases = [
    ['a picture', join(root, 'docs/screens/menu_en.png'),
      async () => ((await pictures()).length === 1 || JSON.stringify(await pictures()))],
    ['a file that is not a picture', notPicture,
      () => app.logged('Failed to load texture url:', 10)],
  ];
  for (const [what, file, outcome] of cases) {
    const before = choosers.length;
    await app.tap('Canvas/Yui/Panel/WishPicture');
    const until = Date.now() + 10000;
    while (choosers.length === before && Date.now() < until) await sleep(100);
    const chooser = choosers[before];
    check(chooser && chooser.mode === 'selectSingle' || 'no chooser', `${what}: a tap opens the file chooser`);
    if (!chooser) continue;
    await tab.send('DOM.setFileInputFiles', { files: [file], backendNodeId: chooser.backendNodeId });
    await sleep(1500);
    check(await outcome(), `${what}: picked, the app gets it (its copy, or the failed load's line)`);
  }
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');
} catch (e) {
  check(e.message, 'the pictures could be picked');
} finally {
  await app.close();
  rmSync(folder, { recursive: true, force: true });
}
process.exit(done());
