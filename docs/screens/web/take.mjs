#!/usr/bin/env node
// Takes the pictures of this folder: one of every screen, from the scripts of docs/screens
// (*.zuvo) played in the browser build, drawn on the page's canvas in headless Chromium at a
// phone's size (390 x 844 CSS pixels, pixel ratio 3), in English and in Turkish. A script plays
// in each language up to where it switches the language itself; its `screenshot
// docs/screens/NAME.png` of a screen in kScreens becomes NAME_en.png and NAME_tr.png here (the
// name without its own _en or _tr).
//
//   docs/screens/web/take.mjs [SCRIPT.zuvo ...]      (default: the scripts of kScreens)
//
// The build is build-web/web (ZUVO_WEB_BUILD: another build folder); JOBS browsers at once.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, serveFolder } from '../../../scripts/web/browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../../..');
const screens = join(root, 'docs/screens');
const build = resolve(process.env.ZUVO_WEB_BUILD ?? join(root, 'build-web'), 'web');
if (!existsSync(join(build, 'zuvo.js'))) {
  console.error(`take: no browser build in ${build} (scripts/build-web makes it)`);
  process.exit(1);
}
const languages = { en: ['pref _language text en', 'pref _language_index int 0'],
                    tr: ['pref _language text tr', 'pref _language_index int 1'] };
// The screens pictured, by the script that reaches them.
const kScreens = {
  'spine.zuvo': ['splash', 'intro_story', 'intro_name', 'menu_first', 'menu', 'wish', 'games',
                 'settings', 'profile', 'wallet'],
  'love.zuvo': ['love_question', 'love_reading'],
  'quiz.zuvo': ['quiz_question', 'quiz_reading'],
  'puzzle.zuvo': ['puzzle_board', 'puzzle_reading'],
  'slots.zuvo': ['slots_spin', 'slots_reading'],
  'battle.zuvo': ['battle_play', 'battle_game_over'],
  'daily.zuvo': ['daily_gift', 'daily_horoscope_open', 'daily_wheel_spun', 'daily_angels_card'],
  'adverts.zuvo': ['adverts_video'],
  'connection.zuvo': ['connection_lost'],
};
const wanted = process.argv.slice(2).map(f => basename(f));
const scripts = wanted.length ? wanted : Object.keys(kScreens);

// One play of a script: its text in the given language, the files it picks, the settings its
// first lines name.
function plays(file) {
  const all = readFileSync(join(screens, file), 'utf8').split('\n');
  const settings = /--settings\s+(\S+)/.exec(all.filter(l => l.startsWith('#')).join(' '));
  const switched = all.findIndex(l => /^pref _language\b|^select \S*Language /.test(l));
  const text = (switched < 0 ? all : all.slice(0, switched)).join('\n');
  const keep = kScreens[file];
  return ['en', 'tr'].map(language => {
    const files = {};
    const lines = text.split('\n').map(line => {
      const shot = /^screenshot\s+docs\/screens\/(\S+)\.png\s*$/.exec(line);
      if (shot) {
        const name = shot[1].replace(/_(en|tr)$/, '');
        return keep && !keep.includes(name) ? 'frames 1' : `screenshot /shots/${name}_${language}.png`;
      }
      const pick = /^pick-image\s+(\S+)\s*$/.exec(line);
      if (pick && pick[1] !== 'cancel' && existsSync(join(root, pick[1]))) {
        files['/files/' + pick[1]] = readFileSync(join(root, pick[1])).toString('base64');
        return `pick-image /files/${pick[1]}`;
      }
      return line;
    });
    const scenario = languages[language].concat(lines).join('\n');
    return { file, language, scenario, files,
             settings: settings ? readFileSync(join(root, settings[1]), 'utf8') : null };
  });
}

async function play({ file, language, scenario, files, settings }) {
  const text = body => (req, res) => res.writeHead(200, { 'Content-Type': 'text/plain' }).end(body);
  const served = { '/scenario.txt': text(scenario) };
  if (settings) served['/settings.json'] = text(settings);
  const site = await serveFolder(build, served);
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.onConsole((type, line) => { if (type === 'error' || type === 'exception') errors.push(line); });
    await page.emulatePhone();
    await page.send('Page.addScriptToEvaluateOnNewDocument',
      { source: `window.zuvoScenarioFiles = ${JSON.stringify(files)};` });
    await page.goto(`${site.url}/?script=/scenario.txt&window${settings ? '&settings=/settings.json' : ''}`);
    // The scenario's exit code, or why the page stopped.
    const code = await page.waitFor(`window.zuvoExitCode !== undefined ? { code: window.zuvoExitCode }
      : document.getElementById('status').textContent.startsWith('Zuvo stopped') &&
        { code: document.getElementById('status').textContent }`, 900, `${file} to end`)
      .then(v => v.code, e => e.message);
    const shots = await page.evaluate(`(() => {
      try { return FS.readdir('/shots').filter(f => f.endsWith('.png')); } catch (e) { return []; }
    })()`);
    for (const shot of shots) {
      const data = await page.evaluate(`(() => {
        const bytes = FS.readFile('/shots/${shot}');
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(s);
      })()`);
      writeFileSync(join(here, shot), Buffer.from(data, 'base64'));
    }
    console.log(`${code === 0 ? 'ok' : 'FAILED'}: ${file} in ${language}: ${shots.length} pictures` +
                (code === 0 ? '' : ` (exit ${code}; ${errors.slice(-3).join(' | ')})`));
    return code === 0;
  } finally {
    await browser.close();
    await site.close();
  }
}

const queue = scripts.flatMap(plays);
let failed = 0;
const jobs = Number(process.env.JOBS ?? 4);
await Promise.all(Array.from({ length: jobs }, async () => {
  for (let next; (next = queue.shift());) if (!(await play(next))) failed++;
}));
process.exit(failed ? 1 : 0);
