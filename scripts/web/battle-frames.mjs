#!/usr/bin/env node
// The battle's frame rate in the browser build: headless Chromium (WebGL 2 under SwiftShader)
// at 390 x 844, pixel ratio 3, the battle reached with touches as a user reaches it, then its
// frames counted for SECONDS (default 10) with nothing touched: the enemy walks up, taunts and
// attacks. With --profile, where the frames' time goes (the busiest functions by their own
// time; a build linked with --profiling-funcs names the program's); with --ratio R, at another
// pixel ratio (1: a quarter of the pixels at 2, a ninth of those at 3). The battle's drawing
// buffer holds a million pixels at most, whatever the ratio: the line says its size.
//
//   scripts/web/battle-frames.mjs [--profile] [--ratio R] [SECONDS]
//
// The build is build-web/web (ZUVO_WEB_BUILD: another build folder).
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { App, sleep } from '../../tests/web/app.mjs';
import { Browser, serveFolder } from './browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const profile = args[0] === '--profile' && !!args.shift();
const ratio = args[0] === '--ratio' ? Number(args.splice(0, 2)[1]) : 3;
const seconds = Number(args[0] ?? 10);
if (!(seconds > 0) || !(ratio > 0) || args.length > 1) {
  console.error('usage: scripts/web/battle-frames.mjs [--profile] [--ratio R] [SECONDS]');
  process.exit(2);
}
const page = resolve(process.env.ZUVO_WEB_BUILD ?? join(root, 'build-web'), 'web');

// As App.open, at the pixel ratio asked for.
const app = new App(await serveFolder(page), await Browser.launch());
try {
  app.tab = await app.browser.newPage();
  app.tab.onConsole((type, text) => app.lines.push(text));
  await app.tab.emulatePhone({ ratio });
  await app.tab.goto(app.site.url + '/');
  await app.tab.waitFor('window.zuvoFrames > 0', 60, 'the first frame');
  await app.toMenu();
  await app.tap('Canvas/Blm/Flow/Girisobj/Girispanel/Continue');
  await app.tap('Canvas/Blm/Flow/Scrool/Battle');
  // The first battle's intro holds the play until it is closed.
  await app.tap('Canvas/Intro/Start');
  await app.find('Canvas/Play/Fire');
  await sleep(2000);
  if (profile) {
    await app.tab.send('Profiler.enable');
    await app.tab.send('Profiler.start');
  }
  // The page's frames are the app's: its loop runs on requestAnimationFrame.
  const times = await app.tab.evaluate(`new Promise(resolve => {
    const times = [];
    const end = performance.now() + ${seconds * 1000};
    const step = t => {
      times.push(t);
      if (t < end) requestAnimationFrame(step); else resolve(times);
    };
    requestAnimationFrame(step);
  })`);
  const drawn = await app.tab.evaluate(`(c => c.width + ' x ' + c.height)(document.getElementById('canvas'))`);
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
  const span = (times.at(-1) - times[0]) / 1000;
  console.log(`battle at 390 x 844 (pixel ratio ${ratio}, drawn at ${drawn}): ${(gaps.length / span).toFixed(1)} frames a ` +
              `second over ${span.toFixed(1)} s; a frame: median ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
              `slowest tenth from ${gaps[Math.floor(gaps.length * 0.9)].toFixed(1)} ms`);
  if (profile) {
    const { profile: p } = await app.tab.send('Profiler.stop');
    const own = new Map();
    const byId = new Map(p.nodes.map(n => [n.id, n]));
    p.samples.forEach((id, i) => {
      const name = byId.get(id).callFrame.functionName || '(' + byId.get(id).callFrame.url.split('/').pop() + ')';
      own.set(name, (own.get(name) ?? 0) + (p.timeDeltas[i] ?? 0));
    });
    const total = [...own.values()].reduce((s, t) => s + t, 0);
    for (const [name, t] of [...own].sort((a, b) => b[1] - a[1]).slice(0, 20))
      console.log(`  ${(100 * t / total).toFixed(1).padStart(5)} %  ${name.slice(0, 100)}`);
  }
} finally {
  await app.close();
}
