#!/usr/bin/env node
// How fast and how big the browser build's first visit is: the page opened N times (default 5)
// in a new headless Chromium profile at 390 x 844 (pixel ratio 3), served by `zuvo serve` on
// the loopback (compressed as it serves), each time timing the first frame from the start of
// the navigation, and adding up what came over the network.
//
//   scripts/web/first-frame.mjs [N]
//
// The build is build-web/web (ZUVO_WEB_BUILD: another build folder), the server build/zuvo
// (ZUVO: another executable).
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const runs = Number(process.argv[2] ?? 5);
const build = resolve(process.env.ZUVO_WEB_BUILD ?? join(root, 'build-web'), 'web');
const zuvo = process.env.ZUVO ?? join(root, 'build/zuvo');
if (!Number.isInteger(runs) || runs < 1) {
  console.error('usage: scripts/web/first-frame.mjs [N]');
  process.exit(2);
}
for (const [what, path] of [['browser build', join(build, 'zuvo.js')], ['zuvo', zuvo]]) {
  if (!existsSync(path)) {
    console.error(`first-frame: no ${what} at ${path}`);
    process.exit(1);
  }
}

// `zuvo serve` on a free port; resolves to its address once it says it.
function serve() {
  const child = spawn(zuvo, ['serve', '--folder', build, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', d => {
      out += d;
      const m = out.match(/on (http:\/\/\S+\/)/);
      if (m) resolve({ url: m[1], stop: () => child.kill('SIGTERM') });
    });
    child.once('exit', code => reject(new Error(`zuvo serve ended (${code}) before serving`)));
  });
}

const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const site = await serve();
const frames = [];
let bytes;
try {
  for (let i = 0; i < runs; i++) {
    const browser = await Browser.launch();
    try {
      const page = await browser.newPage();
      await page.emulatePhone();
      await page.goto(site.url);
      await page.waitFor('window.zuvoFrames > 0', 120, 'the first frame');
      frames.push(await page.evaluate('window.zuvoFirstFrameMs'));
      // What a first visit downloads, as sent (compressed): every resource of the page.
      bytes = await page.evaluate(`performance.getEntriesByType('navigation')
        .concat(performance.getEntriesByType('resource'))
        .map(e => ({ name: e.name.split('/').pop() || '(page)', sent: e.encodedBodySize,
                     size: e.decodedBodySize }))`);
    } finally {
      await browser.close();
    }
  }
} finally {
  site.stop();
}
const mb = n => (n / 1e6).toFixed(2) + ' MB';
console.log(`first frame after navigation: median ${Math.round(median(frames))} ms of ${runs} ` +
            `(${frames.map(Math.round).join(', ')})`);
for (const b of bytes) console.log(`  ${b.name.padEnd(22)} ${mb(b.sent).padStart(9)} sent, ${mb(b.size)}`);
console.log(`a first visit downloads ${mb(bytes.reduce((s, b) => s + b.sent, 0))} (compressed)`);
