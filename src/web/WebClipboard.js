// The browser's side of WebClipboard: the asynchronous clipboard, else the older copy command
// (which needs the text selected in the page).
mergeInto(LibraryManager.library, {
  zuvo_copy_text: function (text) {
    text = UTF8ToString(text);
    const byCommand = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      const copied = document.execCommand('copy');
      area.remove();
      return copied;
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(e => {
        if (!byCommand()) _zuvo_copy_refused(allocateUTF8(e.message || String(e)));
      });
      return 1;
    }
    return byCommand() ? 1 : 0;
  },
});
