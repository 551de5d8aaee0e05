// Sharing in the browser. A wish's result card, played by a scenario on the page's canvas: a
// browser that shares files gets the card as a PNG with the wizard's line and page on its own
// share sheet; one that does not (this headless browser) shows the app's sheet, whose "save
// picture" downloads the card and whose "copy link" puts the page on the browser's clipboard.
// Then "Tell a friend" tapped in the settings: the browser's sheet refusing gives way to the
// app's, whose link opens in a new tab; the browser's sheet done, the sharer hears it closed.
import { Browser, serveFolder } from '../../scripts/web/browser.mjs';
import { App, checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.share', process.argv[2]);
const { check, done } = checks();
const wish = `pref ilkk int 1
pref name text Selin
pref tmm int 1
pref di1 text "a new job"
pref dilsos1 text "The stars are on your side"
pref yuzdeint1 float 82
pref dil1 text "Dear Selin, the road to your new job is open: walk it with courage."
load baslangıc
frames 3
click Canvas/Giris/Saved/Row1
frames 1
click Canvas/Blm/Detail1/Share
wait 1
`;
// What the page's navigator.share was given: the file's name, type and bytes, the text and
// the link.
const webShare = `
  window.zuvoShared = [];
  navigator.canShare = data => !data.files || data.files.every(f => f.type === 'image/png');
  navigator.share = data => {
    const file = data.files && data.files[0];
    (file ? file.arrayBuffer() : Promise.resolve(null)).then(bytes => window.zuvoShared.push({
      name: file && file.name, type: file && file.type,
      bytes: bytes ? Array.from(new Uint8Array(bytes).subarray(0, 24)) : [],
      text: data.text, url: data.url }));
    return new Promise(() => {});
  };`;

async function play(scenario, { beforeLoad, inspect }) {
  const served = { '/scenario.txt': (req, res) => res.writeHead(200).end(scenario) };
  const site = await serveFolder(page, served);
  const browser = await Browser.launch();
  try {
    const tab = await browser.newPage();
    const lines = [];
    tab.onConsole((type, text) => lines.push(text));
    const downloads = [];
    browser.on(m => { if (m.method === 'Browser.downloadWillBegin') downloads.push(m.params.suggestedFilename); });
    await browser.send('Browser.setDownloadBehavior', { behavior: 'deny', eventsEnabled: true });
    await browser.send('Browser.grantPermissions', { origin: site.url,
      permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    await tab.emulatePhone();
    if (beforeLoad) await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
    await tab.goto(`${site.url}/?script=/scenario.txt&window`);
    const code = await tab.waitFor('window.zuvoExitCode !== undefined && { code: window.zuvoExitCode }',
      300, 'the scenario to end').then(v => v.code);
    check(code === 0 || `exit ${code}: ${lines.filter(l => /^line \d+/.test(l)).join(' ')}`,
      'the scenario ends as expected');
    await inspect(tab, lines, downloads);
  } finally {
    await browser.close();
    await site.close();
  }
}

const wizardPage = 'https://';
try {
  await play(wish + 'expect-share-sheet closed\n', {
    beforeLoad: webShare,
    inspect: async tab => {
      const shared = await tab.waitFor('window.zuvoShared.length && window.zuvoShared[0]', 10,
        'the browser\'s share sheet').catch(e => e.message);
      const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
      const side = at => shared.bytes.slice(at, at + 4).reduce((n, b) => n * 256 + b, 0);
      check(typeof shared === 'object' && shared.type === 'image/png' &&
            png.every((b, i) => shared.bytes[i] === b) || JSON.stringify(shared),
        'the browser\'s share sheet gets the card as a PNG file');
      check(side(16) === 1080 && side(20) === 1350 || `${side(16)} x ${side(20)}`,
        'the card is the 1080 x 1350 result card');
      check(shared.url && shared.url.startsWith(wizardPage) && shared.text && shared.text.length > 10 ||
            JSON.stringify({ text: shared.text, url: shared.url }),
        'the wizard\'s line and page go with it');
    },
  });
  await play(wish + 'expect-share-sheet open\nshare-sheet savePicture\nshare-sheet copyLink\n', {
    inspect: async (tab, lines, downloads) => {
      check(lines.some(l => l.includes('share: the browser\'s share sheet is asked')) === false,
        'a browser without a share sheet for files is not asked');
      const until = Date.now() + 5000;
      while (!downloads.length && Date.now() < until) await new Promise(r => setTimeout(r, 100));
      check(downloads.length === 1 && /^zuvo-.*\.png$/.test(downloads[0]) || JSON.stringify(downloads),
        'the app\'s sheet downloads the saved picture');
      const copied = await tab.evaluate('navigator.clipboard.readText()').catch(e => e.message);
      check(copied.startsWith(wizardPage) || copied, 'the app\'s sheet copies the link to the browser\'s clipboard');
    },
  });
} catch (e) {
  check(e.message, 'the scenarios could be played');
}

// The browser's sheet answers as `window.zuvoAnswer` says: refuse (no fresh tap) or share.
const answering = `
  window.zuvoAnswer = 'refuse';
  navigator.share = () => window.zuvoAnswer === 'refuse'
    ? Promise.reject(new DOMException('must be handling a user gesture', 'NotAllowedError'))
    : Promise.resolve();`;
const app = await App.open(page, { beforeLoad: answering });
try {
  const { tab, browser } = app;
  const tabs = [];
  // The tabs opened, by their address once they have one.
  browser.on(m => {
    if (/^Target\.target(Created|InfoChanged)$/.test(m.method) && m.params.targetInfo.type === 'page' &&
        m.params.targetInfo.url.startsWith(wizardPage)) tabs.push(m.params.targetInfo.targetId);
  });
  await app.toMenu();
  // The wish opened the games' list: the back key closes it.
  for (let i = 0; i < 5 && !(await tab.evaluate(`window.zuvoLocate('Canvas/TopBar/Ayar')`)); i++) {
    await tab.evaluate('Module._zuvo_back()');
    await sleep(700);
  }
  await app.tap('Canvas/TopBar/Ayar');
  await app.tap('Canvas/Blm/Settings/Sound/TellAFriend');
  check(await app.logged('share: the browser\'s sheet refused'), 'refused by the browser\'s sheet: the log says so');
  await app.tap('ShareSheet/openLink');
  const until = Date.now() + 5000;
  while (!tabs.length && Date.now() < until) await sleep(100);
  check(tabs.length > 0 || 'no tab', 'the app\'s sheet opens instead, and its link opens in a new tab');
  // Back to the app's tab, whose frames wait while another is in front.
  for (const id of new Set(tabs)) await browser.send('Target.closeTarget', { targetId: id }).catch(() => {});
  await tab.send('Page.bringToFront');
  await sleep(500);
  await app.tap('ShareSheet/close');
  check(await app.logged('Finished Sharing: CLOSED'), 'closing the app\'s sheet ends the share');
  const before = app.lines.length;
  await tab.evaluate(`window.zuvoAnswer = 'share'`);
  await app.tap('Canvas/Blm/Settings/Sound/TellAFriend');
  await sleep(1500);
  const later = app.lines.slice(before);
  check(later.some(l => l.includes('share: shared through the browser\'s sheet')) &&
        later.some(l => l.includes('Finished Sharing: CLOSED')) || later.slice(-5).join(' | '),
    'shared through the browser\'s sheet: the sharer hears it closed');
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');
} catch (e) {
  check(e.message, 'Tell a friend could be tapped');
} finally {
  await app.close();
}
process.exit(done());
