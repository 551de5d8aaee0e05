// The scenarios of tests/scenarios, each played in the browser build by scripts/web-script
// with the same settings as the desktop's scenario tests: every one must end as there, with
// exit code 0.
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { webBuildOrSkip } from './skip.mjs';

const build = process.argv[2];
webBuildOrSkip('web.scenarios', build);
const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const folder = join(root, 'tests/scenarios');
let failed = 0;
for (const file of readdirSync(folder).filter(f => f.endsWith('.zuvo')).sort()) {
  const run = spawnSync(join(root, 'scripts/web-script'),
    ['--settings', join(folder, 'settings.json'), join(folder, file)],
    { env: { ...process.env, ZUVO_WEB_BUILD: build }, encoding: 'utf8', timeout: 600000 });
  const ok = run.status === 0;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${file} (exit ${run.status ?? run.signal})`);
  if (!ok) {
    failed++;
    const lines = (run.stderr ?? '').trim().split('\n');
    console.log(lines.slice(-5).map(l => '    ' + l).join('\n'));
  }
}
process.exit(failed ? 1 : 0);
