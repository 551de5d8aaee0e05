// The browser's side of WebGallery: a file input for pictures (a phone offers its gallery and
// its camera), the picked file written into the page's file system.
mergeInto(LibraryManager.library, {
  zuvo_choose_picture: function (id, folder) {
    // Without a fresh tap the browser opens no chooser, and would never answer.
    if (navigator.userActivation && !navigator.userActivation.isActive) return 0;
    folder = UTF8ToString(folder);
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/*';
    input.style.display = 'none';
    document.body.appendChild(input);
    let answered = false;
    const answer = path => {
      if (answered) return;
      answered = true;
      input.remove();
      _zuvo_picture_picked(id, path === null ? 0 : allocateUTF8(path));
    };
    input.addEventListener('cancel', () => answer(null));
    input.addEventListener('change', () => {
      const file = input.files && input.files[0];
      if (!file) return answer(null);
      file.arrayBuffer().then(bytes => {
        // A name of our own: the picked one may hold anything.
        const path = folder + '/' + id + '-' + file.name.replace(/[^A-Za-z0-9._-]/g, '_').slice(-80);
        FS.writeFile(path, new Uint8Array(bytes));
        answer(path);
      }, e => {
        console.error('zuvo: the picked picture cannot be read: ' + e.message);
        answer(null);
      });
    });
    input.click();
    return 1;
  },
});
