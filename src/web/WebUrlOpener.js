// The browser's side of WebUrlOpener: a new tab, and a download of a file of the page's
// file system.
mergeInto(LibraryManager.library, {
  zuvo_open_tab: function (url) {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  },
  zuvo_download: function (path, name) {
    const types = { png: 'image/png', jpg: 'image/jpeg', txt: 'text/plain' };
    const fileName = UTF8ToString(name);
    const type = types[fileName.split('.').pop().toLowerCase()] || 'application/octet-stream';
    const url = URL.createObjectURL(new Blob([FS.readFile(UTF8ToString(path))], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },
});
