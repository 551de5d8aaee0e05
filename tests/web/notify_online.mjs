// What the browser tells the app and shows for it: a push message that reaches the service
// worker while the page is open goes to the app, which shows it as a notification when the
// user allows them (a line in the log when not); with no page open the worker shows it itself
// (and says in its console why not, when the user does not allow it).
// The browser going offline and online again reaches the app's connectivity watcher at once.
import { App, checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.notify_online', process.argv[2]);
const { check, done } = checks();
// Every notification the page shows, through the service worker or on its own.
const recordNotifications = `
  window.zuvoNotes = [];
  const Shown = window.Notification;
  window.Notification = function (title, options) {
    window.zuvoNotes.push({ title, body: options && options.body });
    return new Shown(title, options);
  };
  Object.defineProperty(window.Notification, 'permission', { get: () => Shown.permission });
  window.Notification.requestPermission = () => Shown.requestPermission();
  const show = ServiceWorkerRegistration.prototype.showNotification;
  ServiceWorkerRegistration.prototype.showNotification = function (title, options) {
    window.zuvoNotes.push({ title, body: options && options.body });
    return show.call(this, title, options);
  };`;
const app = await App.open(page, { beforeLoad: recordNotifications });
try {
  const { tab, browser } = app;
  const origin = app.site.url;
  const registrations = [];
  browser.on(m => {
    if (m.method === 'ServiceWorker.workerRegistrationUpdated') registrations.push(...m.params.registrations);
  });
  await tab.send('ServiceWorker.enable');
  await tab.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 30,
    'the service worker to take the page');
  const { registrationId } = registrations.find(r => !r.isDeleted && r.scopeURL === origin + '/');
  // The worker itself, to ask what its registration shows (the app's notifications and its own).
  const { targetInfos } = await browser.send('Target.getTargets');
  const worker = targetInfos.find(t => t.type === 'service_worker' && t.url.startsWith(origin));
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId: worker.targetId, flatten: true });
  const inWorker = async expression => (await browser.send('Runtime.evaluate',
    { expression, awaitPromise: true, returnByValue: true }, sessionId)).result.value;
  const notes = () => inWorker('registration.getNotifications().then(ns => ns.map(n => n.title + ": " + n.body))');
  // A push message as the browser's push service hands it to the service worker.
  const push = (data, from = tab) => from.send('ServiceWorker.deliverPushMessage', { origin, registrationId, data });
  const setNotifications = setting => browser.send('Browser.setPermission',
    { permission: { name: 'notifications' }, setting, origin });
  await app.toMenu();

  await setNotifications('granted');
  const cases = [
    ['a JSON message', JSON.stringify({ text: 'Your fate is ready', sender: 'wizard' }), 'wizard', 'Your fate is ready'],
    ['a plain text', 'The stars have moved', 'zuvo', 'The stars have moved'],
    ['JSON with no text', '{"note":1}', 'zuvo', '{"note":1}'],
  ];
  // A line of the app's log after the first `from` lines.
  const loggedSince = async (from, text) => {
    for (let i = 0; i < 50; i++, await sleep(100))
      if (app.lines.slice(from).includes(text)) return true;
    return `no "${text}"`;
  };
  for (const [what, data, title, body] of cases) {
    const before = await tab.evaluate('window.zuvoNotes.length');
    const lines = app.lines.length;
    const listed = (await notes()).length;
    await push(data);
    const shown = await tab.waitFor(`window.zuvoNotes[${before}]`, 10, 'a notification').catch(e => e.message);
    await sleep(300);
    const all = (await notes()).slice(listed);
    check(shown.title === title && shown.body === body && all.join() === `${title}: ${body}` ||
      JSON.stringify({ shown, all }), `page open, ${what}: the worker hands it to the app, which shows it once`);
    check(await loggedSince(lines, `Bildirim geldi: ${title}`), `page open, ${what}: the app's handlers get it`);
  }

  await setNotifications('denied');
  const shownBefore = await tab.evaluate('window.zuvoNotes.length');
  await push('Second message');
  check(await app.logged('notifications: the user does not allow them'), 'refused: the log says so');
  check(await tab.evaluate('window.zuvoNotes.length') === shownBefore, 'refused: nothing more is shown');

  const network = offline => tab.send('Network.emulateNetworkConditions',
    { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await tab.send('Network.enable');
  const before = app.lines.length;
  await network(true);
  check(await app.logged('network: the browser is offline', 5), 'offline: the app hears the browser\'s event');
  check(await loggedSince(before, 'Internet : none'), 'offline: the connectivity watcher finds no connection');
  await network(false);
  check(await app.logged('network: the browser is online', 5), 'online again: the app hears it');
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');

  // The page closed (a tab of another site stays): the worker shows the message on its own.
  await setNotifications('granted');
  const blank = await browser.newPage();
  await browser.send('Target.closeTarget', { targetId: targetInfos.find(t => t.targetId !== worker.targetId &&
    t.type === 'page' && t.url.startsWith(origin)).targetId });
  for (let i = 0; i < 50 && await inWorker(`clients.matchAll({ type: 'window' }).then(c => c.length)`); i++)
    await sleep(100);
  await blank.send('ServiceWorker.enable');
  const earlier = (await notes()).length;
  await push(JSON.stringify({ text: 'Come back for your fate' }), blank);
  await push('A plain reminder', blank);
  let shown = [];
  for (let i = 0; i < 50 && shown.length < 2; i++, await sleep(100)) shown = (await notes()).slice(earlier);
  check(shown.sort().join() === 'Zuvo: A plain reminder,Zuvo: Come back for your fate' || JSON.stringify(shown),
    'no page open: the worker shows the message (a JSON one\'s text) itself');
  const workerLines = [];
  browser.on(m => {
    if (m.sessionId === sessionId && m.method === 'Runtime.consoleAPICalled')
      workerLines.push(m.params.args.map(a => a.value ?? '').join(' '));
  });
  await browser.send('Runtime.enable', {}, sessionId);
  await setNotifications('denied');
  await push('Not allowed', blank);
  for (let i = 0; i < 50 && !workerLines.some(l => l.includes('cannot be shown')); i++) await sleep(100);
  check(workerLines.some(l => l.startsWith('zuvo: the push message cannot be shown')) || JSON.stringify(workerLines),
    'no page open, refused: the worker logs why the message is not shown');
} catch (e) {
  check(e.message, 'the notifications and the network could be tried');
} finally {
  await app.close();
}
process.exit(done());
