// What the browser tests share: the build they test, or a clean skip (exit 77) when there is
// none to test here; a failure instead when ZUVO_WEB_TESTS=required (CI, which built it).
import { existsSync, statSync } from 'node:fs';
import { join } from 'node:path';

export function webBuildOrSkip(name, folder) {
  const page = join(folder, 'web');
  const skip = why => {
    const required = process.env.ZUVO_WEB_TESTS === 'required';
    console.log(`${name}: ${required ? 'FAILED (ZUVO_WEB_TESTS=required)' : 'skipped'}: ${why}`);
    process.exit(required ? 1 : 77);
  };
  if (!existsSync(join(page, 'zuvo.js'))) skip(`no browser build in ${folder} (scripts/build-web makes it)`);
  const onPath = (process.env.PATH ?? '').split(':').some(dir => {
    try { return statSync(join(dir, 'chromium')).isFile(); } catch { return false; }
  });
  if (!onPath && !process.env.ZUVO_CHROMIUM) skip('no chromium (scripts/install-deps --web installs it)');
  return page;
}
