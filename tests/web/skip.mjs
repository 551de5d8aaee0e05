// What the browser tests share: the build they test, or a clean skip (exit 77) when there is
// none to test here.
import { existsSync, statSync } from 'node:fs';
import { join } from 'node:path';

export function webBuildOrSkip(name, folder) {
  const page = join(folder, 'web');
  const skip = why => {
    console.log(`${name}: skipped: ${why}`);
    process.exit(77);
  };
  if (!existsSync(join(page, 'zuvo.js'))) skip(`no browser build in ${folder} (scripts/build-web makes it)`);
  const onPath = (process.env.PATH ?? '').split(':').some(dir => {
    try { return statSync(join(dir, 'chromium')).isFile(); } catch { return false; }
  });
  if (!onPath && !process.env.ZUVO_CHROMIUM) skip('no chromium (scripts/install-deps --web installs it)');
  return page;
}
