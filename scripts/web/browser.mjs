// Headless Chromium for the browser build's scripts and tests, with no package from outside
// Debian: the browser is driven over its DevTools protocol through a pipe
// (--remote-debugging-pipe: JSON messages, each ended by a NUL byte, on file descriptors 3
// and 4), and the build is served from a loopback port of our own.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest':
  'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain',
  '.data': 'application/octet-stream',
};

// Serves `folder` on 127.0.0.1 (a free port); `extra` maps a path to a file or a function
// (request, response) for what the folder does not hold. Resolves to { url, close }.
export function serveFolder(folder, extra = {}) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const handler = extra[path];
    if (typeof handler === 'function') return handler(req, res);
    const file = handler ?? join(folder, normalize(path === '/' ? '/index.html' : path));
    if (!handler && !file.startsWith(folder)) { res.writeHead(403).end(); return; }
    try {
      if (!statSync(file).isFile()) throw new Error('not a file');
      res.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(readFileSync(file));
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found: ' + path);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}`, close: () => new Promise(r => server.close(r)) });
    });
  });
}

// The browser: a setting or the one on PATH.
function chromiumPath() {
  if (process.env.ZUVO_CHROMIUM) return process.env.ZUVO_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      try { if (statSync(join(dir, name)).isFile()) return join(dir, name); } catch {}
    }
  }
  throw new Error('no chromium on PATH (scripts/install-deps --web installs it); or set ZUVO_CHROMIUM');
}

export class Browser {
  // Starts headless Chromium with a new profile. `profile` keeps one between starts (its
  // IndexedDB, and so the app's save, survives a restart of the browser).
  static async launch({ profile } = {}) {
    const own = !profile;
    const dir = profile ?? mkdtempSync(join(tmpdir(), 'zuvo-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--remote-debugging-pipe', `--user-data-dir=${dir}`, 'about:blank'];
    // Chromium refuses to start as root with its sandbox; users are not root.
    if (process.getuid?.() === 0) args.unshift('--no-sandbox');
    const child = spawn(chromiumPath(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', d => { stderr = (stderr + d).slice(-4000); });
    const browser = new Browser(child, () => { if (own) rmSync(dir, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); });
    browser.stderr = () => stderr;
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, cleanup) {
    this.child = child;
    this.cleanup = cleanup;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.exited = new Promise(resolve => child.once('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.pending.values()) reject(new Error('the browser ended'));
      this.pending.clear();
    });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', chunk => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0; buffer = buffer.subarray(end + 1)) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString('utf8')));
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!call) return;
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  on(listener) { this.listeners.push(listener); }

  // A new tab, attached: its events come to `page.on`.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    return page;
  }

  async close() {
    this.send('Browser.close').catch(() => {});
    const late = new Promise(r => setTimeout(r, 5000).unref());
    if (await Promise.race([this.exited.then(() => true), late]) !== true) this.child.kill('SIGKILL');
    await this.exited;
    this.cleanup();
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.consoleListeners = [];
    browser.on(message => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map(a => a.value ?? a.description ?? '').join(' ');
        for (const listener of this.consoleListeners) listener(message.params.type, text);
      } else if (message.method === 'Runtime.exceptionThrown') {
        const d = message.params.exceptionDetails;
        const text = d.exception?.description ?? d.text;
        for (const listener of this.consoleListeners) listener('exception', text);
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // Every console line of the page: (type, text), type 'log', 'error', 'warning' ... or
  // 'exception' for an uncaught one.
  onConsole(listener) { this.consoleListeners.push(listener); }

  // A phone's screen: CSS pixels, their ratio to device pixels, touch.
  async emulatePhone({ width = 390, height = 844, ratio = 3 } = {}) {
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: ratio, mobile: true });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async goto(url) { await this.send('Page.navigate', { url }); }
  async reload() { await this.send('Page.reload', { ignoreCache: false }); }

  // The value of a JS expression (awaited when it is a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error after `seconds`.
  async waitFor(expression, seconds = 30, what = expression) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      let value;
      try { value = await this.evaluate(expression); } catch {}
      if (value) return value;
      if (Date.now() > until) throw new Error(`waited ${seconds} s for ${what}`);
      await new Promise(r => setTimeout(r, 100));
    }
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // Touches: `points` is a list of { x, y, id } in CSS pixels; type touchStart, touchMove,
  // touchEnd (with the points still down) or touchCancel.
  async touch(type, points) {
    await this.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async tap(x, y) {
    await this.touch('touchStart', [{ x, y, id: 1 }]);
    await this.touch('touchEnd', []);
  }
}
