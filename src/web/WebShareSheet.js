// The browser's side of WebShareSheet: the Web Share API, with the picture as a PNG file when
// the browser can share files.
mergeInto(LibraryManager.library, {
  zuvo_web_share: function (id, text, link, picture) {
    if (!navigator.share) return 0;
    const data = {};
    text = UTF8ToString(text);
    link = UTF8ToString(link);
    picture = UTF8ToString(picture);
    if (text) data.text = text;
    if (link) data.url = link;
    if (picture) {
      let file;
      try {
        file = new File([FS.readFile(picture)], picture.split('/').pop(), { type: 'image/png' });
      } catch (e) {
        return 0;  // the app's sheet says what is wrong with the picture
      }
      data.files = [file];
      if (!navigator.canShare || !navigator.canShare(data)) return 0;
    }
    const answer = (outcome, why) => _zuvo_share_answered(id, outcome, allocateUTF8(why));
    navigator.share(data).then(() => answer(0, ''),
      e => answer(e && e.name === 'AbortError' ? 1 : 2, (e && (e.name + ': ' + e.message)) || String(e)));
    return 1;
  },
});
