// The scenarios of tests/scenarios, each played in the browser build by scripts/web-script
// with the same settings as the desktop's scenario tests: every one must end as there, with
// exit code 0. Then the desktop's runs that go on in one data folder (--data-dir): a value
// written by one run and read by the next, and two days of the daily features with the
// built-in time service standing at each day's moment.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { webBuildOrSkip } from './skip.mjs';

const build = process.argv[2];
webBuildOrSkip('web.scenarios', build);
const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const folder = join(root, 'tests/scenarios');
const scratch = mkdtempSync(join(tmpdir(), 'zuvo-web-scenarios-'));
let failed = 0;

function play(name, args) {
  const run = spawnSync(join(root, 'scripts/web-script'), args,
    { env: { ...process.env, ZUVO_WEB_BUILD: build }, encoding: 'utf8', timeout: 600000 });
  const ok = run.status === 0;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${name} (exit ${run.status ?? run.signal})`);
  if (!ok) {
    failed++;
    const lines = (run.stderr ?? '').trim().split('\n');
    console.log(lines.slice(-5).map(l => '    ' + l).join('\n'));
  }
  return ok;
}

// A moment for the built-in time service, as a settings file.
function clockAt(moment) {
  const file = join(scratch, `clock-${moment.replace(/\W/g, '')}.json`);
  writeFileSync(file, JSON.stringify({ 'timeserver.fixed': moment }));
  return file;
}

try {
  for (const file of readdirSync(folder).filter(f => f.endsWith('.zuvo')).sort())
    play(file, ['--settings', join(folder, 'settings.json'), join(folder, file)]);

  const rounds = [
    ['persist', [['tests/script/scenarios/persist_write.zuvo'],
                 ['tests/script/scenarios/persist_read.zuvo']]],
    ['daily', [['tests/daily/scenarios/day1.zuvo', '2026-12-24 20:59:50'],
               ['tests/daily/scenarios/day2.zuvo', '2026-12-25 10:00:00']]],
  ];
  for (const [name, runs] of rounds) {
    const data = join(scratch, name);
    for (const [scenario, moment] of runs) {
      const settings = moment ? ['--settings', clockAt(moment)] : [];
      // A later run depends on the earlier one's folder.
      if (!play(`${scenario} in ${name}'s data folder`,
                [...settings, '--data-dir', data, join(root, scenario)])) break;
    }
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
