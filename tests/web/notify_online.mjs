// What the browser tells the app and shows for it: a push message for the open page becomes a
// notification when the user allows them (a line in the log when not), and the browser going
// offline and online again reaches the app's connectivity watcher at once.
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
  await app.toMenu();
  const push = text => tab.evaluate(`Module.ccall('zuvo_push', null, ['string', 'string'], ['zuvo', ${JSON.stringify(text)}])`);
  const setNotifications = setting => browser.send('Browser.setPermission',
    { permission: { name: 'notifications' }, setting, origin });

  await setNotifications('granted');
  await push('Your fate is ready');
  const shown = await tab.waitFor('window.zuvoNotes.length && window.zuvoNotes[0]', 10, 'a notification')
    .catch(e => e.message);
  check(shown.body === 'Your fate is ready' || JSON.stringify(shown), 'allowed: a push message is shown as a notification');

  await setNotifications('denied');
  await push('Second message');
  check(await app.logged('notifications: the user does not allow them'), 'refused: the log says so');
  check(await tab.evaluate('window.zuvoNotes.length') === 1, 'refused: nothing more is shown');

  const network = offline => tab.send('Network.emulateNetworkConditions',
    { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await tab.send('Network.enable');
  const before = app.lines.length;
  await network(true);
  check(await app.logged('network: the browser is offline', 5), 'offline: the app hears the browser\'s event');
  const watcherSaid = async text => {
    for (let i = 0; i < 60; i++) {
      if (app.lines.slice(before).includes(text)) return true;
      await sleep(100);
    }
    return `no "${text}"`;
  };
  check(await watcherSaid('Internet : none'), 'offline: the connectivity watcher finds no connection');
  await network(false);
  check(await app.logged('network: the browser is online', 5), 'online again: the app hears it');
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');
} catch (e) {
  check(e.message, 'the notifications and the network could be tried');
} finally {
  await app.close();
}
process.exit(done());
