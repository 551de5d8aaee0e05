// The browser's side of WebReachability: navigator.onLine and its events.
mergeInto(LibraryManager.library, {
  zuvo_watch_online: function () {
    if (!Module.zuvoWatchingOnline) {
      Module.zuvoWatchingOnline = true;
      window.addEventListener('online', () => _zuvo_online_changed(1));
      window.addEventListener('offline', () => _zuvo_online_changed(0));
    }
    return navigator.onLine ? 1 : 0;
  },
});
