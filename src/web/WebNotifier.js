// The browser's side of WebNotifier: the Notification API, asking for the permission the first
// time. Through the service worker where one runs (a phone's browser shows notifications only
// that way), else from the page.
mergeInto(LibraryManager.library, {
  zuvo_notify: function (title, body) {
    if (!('Notification' in window) || !window.isSecureContext) return -1;
    if (Notification.permission === 'denied') return 0;
    title = UTF8ToString(title);
    body = UTF8ToString(body);
    const options = { body, icon: 'icon-192.png' };
    const show = () => {
      const worker = navigator.serviceWorker;
      if (worker && worker.controller)
        return worker.ready.then(registration => registration.showNotification(title, options));
      new Notification(title, options);
      return Promise.resolve();
    };
    const failed = e => console.error('zuvo: the notification cannot be shown: ' + e.message);
    if (Notification.permission === 'granted') {
      try { show().catch(failed); } catch (e) { failed(e); }
      return 1;
    }
    Notification.requestPermission().then(answer => {
      if (answer === 'granted') return show();
      console.error('zuvo: notifications were not allowed (' + answer + ')');
      return undefined;
    }).catch(failed);
    return 1;
  },
});
