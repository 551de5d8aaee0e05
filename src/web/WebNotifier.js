// The browser's side of WebNotifier: the Notification API, asking for the permission the first
// time.
mergeInto(LibraryManager.library, {
  zuvo_notify: function (title, body) {
    if (!('Notification' in window) || !window.isSecureContext) return -1;
    if (Notification.permission === 'denied') return 0;
    title = UTF8ToString(title);
    body = UTF8ToString(body);
    const show = () => new Notification(title, { body, icon: 'icon-192.png' });
    if (Notification.permission === 'granted') {
      show();
      return 1;
    }
    Notification.requestPermission().then(answer => {
      if (answer === 'granted') show();
      else console.error('zuvo: notifications were not allowed (' + answer + ')');
    });
    return 1;
  },
});
