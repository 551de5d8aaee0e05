// What the browser tests share: the page of the browser build in headless Chromium at a
// phone's size, driven by touches and the phone's keyboard, with the objects of the screen
// found by their paths (window.zuvoLocate) and the app's log lines collected.
import { Browser, serveFolder } from '../../scripts/web/browser.mjs';

export const sleep = ms => new Promise(r => setTimeout(r, ms));

// The checks of one test: each says ok or FAILED; `done()` is its exit code.
export function checks() {
  let failed = false;
  const check = (ok, what) => {
    console.log(`${ok === true ? 'ok' : 'FAILED'}: ${what}${ok === true ? '' : ` (${ok})`}`);
    if (ok !== true) failed = true;
  };
  return { check, done: () => (failed ? 1 : 0) };
}

export class App {
  // The build in `page` served on the loopback, opened in a new browser at 390 x 844 (pixel
  // ratio 3) with touch. `beforeLoad`: a script the page runs before its own.
  static async open(page, { beforeLoad, query = '', extra } = {}) {
    const site = await serveFolder(page, extra);
    const browser = await Browser.launch();
    const app = new App(site, browser);
    try {
      app.tab = await browser.newPage();
      app.tab.onConsole((type, text) => {
        app.lines.push(text);
        if (type === 'exception') app.errors.push(text);
      });
      await app.tab.emulatePhone();
      if (beforeLoad)
        await app.tab.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
      await app.tab.goto(`${site.url}/${query}`);
      await app.tab.waitFor('window.zuvoFrames > 0', 60, 'the first frame');
    } catch (e) {
      await app.close();
      throw e;
    }
    return app;
  }

  constructor(site, browser) {
    this.site = site;
    this.browser = browser;
    this.lines = [];
    this.errors = [];
  }

  async close() {
    await this.browser.close();
    await this.site.close();
  }

  // Where an object is shown ({ x, y, w, h } in CSS pixels), once it is; an error after
  // `seconds`.
  async find(path, seconds = 20) {
    return this.tab.waitFor(`window.zuvoLocate(${JSON.stringify(path)})`, seconds, path);
  }

  static middle(box) {
    return { x: box.x + box.w / 2, y: box.y + box.h / 2 };
  }

  // A tap in the middle of an object, as a finger does it.
  async tap(path) {
    const { x, y } = App.middle(await this.find(path));
    await this.tab.tap(x, y);
    await sleep(300);
  }

  // Text as the phone's keyboard commits it into the input that has the focus.
  async type(text) {
    await this.tab.send('Input.insertText', { text });
    await sleep(200);
  }

  async key(key, code) {
    await this.tab.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code: key, windowsVirtualKeyCode: code });
    await this.tab.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code: key, windowsVirtualKeyCode: code });
    await sleep(200);
  }

  // Whether the phone's keyboard is up for the field at `path`: the page's hidden input has
  // the focus, over that field.
  async keyboardUp(path) {
    return this.tab.evaluate(`(() => {
      const k = Module.zuvoKeyboard, at = window.zuvoLocate(${JSON.stringify(path)});
      if (!k || !k.field || !at || document.activeElement !== k.input) return false;
      const box = k.input.getBoundingClientRect();
      return Math.abs(box.left - at.x) < 1 && Math.abs(box.top - at.y) < 1 && Math.abs(box.width - at.w) < 1;
    })()`);
  }

  // A tap on a text field (again, while something before it, like a story being told, takes
  // the taps) until the keyboard is up for it, and the text typed into it.
  async fill(path, text) {
    for (let i = 0; !(await this.keyboardUp(path)); i++) {
      if (i === 10) throw new Error(`no keyboard for ${path} after ${i} taps`);
      await this.tap(path);
      await sleep(700);
    }
    await this.type(text);
  }

  // Waits for a line of the page's console (the app's log) that holds `text`.
  async logged(text, seconds = 20) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
      if (this.lines.some(l => l.includes(text))) return true;
      await sleep(100);
    }
    return `no log line with "${text}" in ${seconds} s`;
  }

  // From a new profile's start to the main menu: the intro's name, and a wish.
  async toMenu(name = 'Ada') {
    // The splash and the story before the name are played on the game's clock, which falls
    // behind the wall's when a busy machine gives the page few frames (a frame counts for
    // 0.1 s at most).
    await this.find('Canvas/NameBox/Name', 90);
    await this.fill('Canvas/NameBox/Name', name);
    await this.tap('Canvas/NameBox/OK');
    await this.fill('Canvas/Giris/WishPanel/Wish', 'yeni bir iş');
    await this.fill('Canvas/Giris/WishPanel/Obstacle', 'korku');
    await this.tap('Canvas/Giris/OK');
  }

  // From the main menu into the battle, past its intro (shown before the first battle).
  async toBattle() {
    await this.tap('Canvas/Blm/Flow/Girisobj/Girispanel/Continue');
    await this.tap('Canvas/Blm/Flow/Scrool/Battle');
    if (await this.find('Canvas/Intro/Start', 5).catch(() => null)) await this.tap('Canvas/Intro/Start');
  }
}
