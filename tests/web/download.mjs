// What a phone downloads from `zuvo serve`: on a first visit the program and the built-in files
// (the pictures among them, stored as pixels) come compressed, and the offline copy the service
// worker keeps costs no second download of them; a second visit downloads next to nothing.
// Every byte the server sends is counted on its way to the browser.
import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { join } from 'node:path';
import { Browser } from '../../scripts/web/browser.mjs';
import { checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.download', process.argv[2]);
const zuvo = process.argv[3];
const { check, done } = checks();

// `zuvo serve` of the build on a free port of the loopback.
function serve() {
  const child = spawn(zuvo, ['serve', '--folder', page, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', d => {
      out += d;
      const m = out.match(/on http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ port: Number(m[1]), stop: () => child.kill('SIGTERM') });
    });
    child.once('exit', code => reject(new Error(`zuvo serve ended (${code}) before serving`)));
  });
}

// A port in front of `port` that counts the bytes coming back from it.
function counted(port) {
  const meter = { bytes: 0 };
  const server = createServer(browserSide => {
    const serverSide = connect(port, '127.0.0.1');
    serverSide.on('data', d => { meter.bytes += d.length; });
    browserSide.pipe(serverSide).pipe(browserSide);
    serverSide.on('error', () => browserSide.destroy());
    browserSide.on('error', () => serverSide.destroy());
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => {
    meter.url = `http://127.0.0.1:${server.address().port}`;
    meter.close = () => server.close();
    resolve(meter);
  }));
}

const site = await serve();
const meter = await counted(site.port);
const browser = await Browser.launch();
try {
  const tab = await browser.newPage();
  const encodings = new Map();
  browser.on(m => {
    if (m.method !== 'Network.responseReceived' || m.sessionId !== tab.sessionId) return;
    const { url, headers } = m.params.response;
    const encoding = Object.entries(headers).find(([k]) => k.toLowerCase() === 'content-encoding');
    encodings.set(url.split('/').pop(), encoding ? encoding[1] : 'none');
  });
  await tab.send('Network.enable');
  await tab.emulatePhone();
  await tab.goto(meter.url + '/');
  await tab.waitFor('window.zuvoFrames > 0', 120, 'the first frame');
  // The offline copy is complete once the service worker is active.
  await tab.waitFor('navigator.serviceWorker.ready.then(() => true)', 60, 'the service worker');
  await sleep(500);
  const firstVisit = meter.bytes;
  const sent = await tab.evaluate(`Object.fromEntries(performance.getEntriesByType('resource')
    .map(e => [e.name.split('/').pop(), [e.encodedBodySize, e.decodedBodySize]]))`);

  for (const [file, what] of [['zuvo.data', 'the built-in files'], ['zuvo.wasm', 'the program'],
                              ['zuvo.js', 'the program\'s script']]) {
    const [packed, raw] = sent[file] ?? [0, 0];
    check(encodings.get(file) === 'gzip' && raw === statSync(join(page, file)).size && packed < raw / 2 ||
      `${encodings.get(file)}, ${packed} of ${raw} bytes`, `${what} (${file}): sent compressed`);
  }
  // What the page fetched, as sent, and the one file only the offline copy asks for.
  const pageBytes = Object.values(sent).reduce((sum, [packed]) => sum + packed, 0);
  const budget = pageBytes * 1.1 + statSync(join(page, 'icon-512.png')).size + 64 * 1024;
  const mb = n => (n / 1e6).toFixed(2) + ' MB';
  console.log(`a first visit: ${mb(firstVisit)} from the server; the page's files ${mb(pageBytes)} as sent, ` +
              `${mb(Object.values(sent).reduce((sum, [, raw]) => sum + raw, 0))} unpacked`);
  check(firstVisit <= budget || `${firstVisit} bytes, the page's files ${pageBytes}`,
    'the offline copy downloads none of the page\'s files again');

  await tab.reload();
  await sleep(500);
  await tab.waitFor('window.zuvoFrames > 0', 120, 'the first frame again');
  await sleep(1500);
  const secondVisit = meter.bytes - firstVisit;
  check(secondVisit < 64 * 1024 || `${secondVisit} bytes`, 'a second visit downloads next to nothing');
} catch (e) {
  check(e.message, 'the page could be visited');
} finally {
  await browser.close();
  meter.close();
  site.stop();
}
process.exit(done());
