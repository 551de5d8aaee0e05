// The app played with touches (and the phone's keyboard) only, inside a phone's safe areas:
// sound plays after the first tap (the audio context runs), and in the battle, drawn at fewer
// pixels than the screen's ratio asks, three fingers work the stick, the look pad and Fire at
// once, each its own control, until each is lifted; the menu is drawn at the full ratio again.
import { App, checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.touch', process.argv[2]);
const { check, done } = checks();
const audioState = `(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'`;
const app = await App.open(page);
try {
  const { tab } = app;
  // A phone's notch and home bar: the canvas lies between them, drawn at the pixel ratio, and
  // every tap below lands through them.
  await tab.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, topMax: 47,
    bottom: 34, bottomMax: 34, left: 0, leftMax: 0, right: 0, rightMax: 0 } });
  await sleep(500);
  const canvasNow = `(() => { const b = Module.canvas.getBoundingClientRect();
    return [b.top, b.height, Module.canvas.width, Module.canvas.height]; })()`;
  const canvasBox = () => tab.evaluate(canvasNow);
  const full = [47, 844 - 47 - 34, 390 * 3, (844 - 47 - 34) * 3].join();
  const box = await canvasBox();
  check(box.join() === full || box.join(), 'the canvas fills the screen inside the safe areas, at the pixel ratio');
  check(await tab.evaluate(audioState) !== 'running', 'no sound before the first touch');
  // The menu's music is the first sound: it plays, since a touch came before it.
  await tab.tap(195, 300);
  await app.toMenu();
  check(await tab.waitFor(`${audioState} === 'running'`, 10, 'the audio context to run')
    .then(() => true, e => e.message), 'the audio context runs after the first touch');
  await app.toBattle();
  const stick = App.middle(await app.find('Canvas/Play/MoveJoystick'));
  const fire = App.middle(await app.find('Canvas/Play/Fire'));
  const pad = App.middle(await app.find('Canvas/Play/FreeLookTouchPad'));
  await sleep(1500);
  // The 3D view's drawing buffer: a million pixels at most, at least one per CSS pixel.
  const [, cssHeight, width, height] = await canvasBox();
  check(width * height <= 1e6 && width >= 390 && height >= cssHeight && width < 390 * 3 ||
    `${width} x ${height}`, 'the battle draws at fewer pixels than the pixel ratio asks');
  const control = name => tab.evaluate(`window.zuvoControl(${JSON.stringify(name)})`);
  // The pad's movement in each frame over a while, added up in the page.
  const looked = ms => tab.evaluate(`new Promise(resolve => {
    let sum = 0;
    const end = performance.now() + ${ms};
    const step = () => {
      sum += Math.abs(window.zuvoControl('FreeLookTouchPad').delta[0]);
      if (performance.now() < end) requestAnimationFrame(step); else resolve(sum);
    };
    requestAnimationFrame(step);
  })`);

  // A thumb pushes the stick forward; another holds Fire.
  const forward = { x: stick.x, y: stick.y - 40, id: 1 };
  await tab.touch('touchStart', [{ ...stick, id: 1 }]);
  await tab.touch('touchMove', [forward]);
  await tab.touch('touchStart', [forward, { ...fire, id: 2 }]);
  await sleep(300);
  let s = await control('MoveJoystick'), f = await control('Fire');
  check(s.axis[1] > 0.5 && f.held || JSON.stringify({ stick: s, fire: f }),
    'the stick is pushed forward and Fire held at once, by two fingers');

  // A third finger looks around on the pad; the other two keep their controls.
  const points = x => [forward, { ...fire, id: 2 }, { x, y: pad.y, id: 3 }];
  await tab.touch('touchStart', points(pad.x));
  const moves = (async () => {
    for (let i = 1; i <= 20; i++) {
      await tab.touch('touchMove', points(pad.x + i * 4));
      await sleep(30);
    }
  })();
  const sum = await looked(600);
  await moves;
  check(sum > 10 || `moved ${sum}`, 'a third finger on the pad looks around');
  s = await control('MoveJoystick');
  f = await control('Fire');
  check(s.axis[1] > 0.5 && f.held || JSON.stringify({ stick: s, fire: f }),
    'the stick and Fire stay held while the pad is moved');
  check(await app.logged('Düşman vuruldu', 10), 'the shots of the held Fire hit the enemy');

  // Fire lifted first: the stick stays pushed; then every finger up: nothing is held.
  // (The points a touchEnd lists are the ones lifted.)
  await tab.touch('touchEnd', [{ ...fire, id: 2 }]);
  await sleep(300);
  s = await control('MoveJoystick');
  f = await control('Fire');
  check(s.axis[1] > 0.5 && !f.held || JSON.stringify({ stick: s, fire: f }),
    'lifting the finger on Fire lets Fire go and keeps the stick pushed');
  await tab.touch('touchEnd', [forward, { x: pad.x + 80, y: pad.y, id: 3 }]);
  await sleep(300);
  s = await control('MoveJoystick');
  check(s.axis[0] === 0 && s.axis[1] === 0 || JSON.stringify(s), 'with every finger up the stick is let go');
  // The back gesture leaves the battle.
  await tab.evaluate('Module._zuvo_back()');
  const back = await tab.waitFor(`${canvasNow}.join() === ${JSON.stringify(full)}`, 10, 'the full pixel ratio')
    .then(() => true, async e => `${e.message}: ${(await canvasBox()).join()}`);
  check(back, 'out of the battle, the canvas is drawn at the full pixel ratio again');
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');
} catch (e) {
  check(e.message, 'the touches could be played');
} finally {
  await app.close();
}
process.exit(done());
