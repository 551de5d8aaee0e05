// The browser's side of WebKeyboard: the hidden input that brings up the phone's keyboard over
// the field that has it, and keeps the field in sight above that keyboard.
mergeInto(LibraryManager.library, {
  $zuvoKeyboard: function () {
    if (Module.zuvoKeyboard) return Module.zuvoKeyboard;
    const canvas = Module.canvas;
    const input = document.createElement('input');
    input.type = 'text';
    input.id = 'zuvo-keyboard';
    input.setAttribute('aria-hidden', 'true');
    // Unseen, and 16 px so that a phone does not zoom in on it.
    input.style.cssText = 'position:fixed;opacity:0;border:0;padding:0;margin:0;font-size:16px;' +
      'background:transparent;color:transparent;caret-color:transparent;pointer-events:none';
    document.body.appendChild(input);
    const k = { input, field: null, sent: '', composing: false };
    // The field's text is what the input holds; a change becomes the characters erased from the
    // end and those typed after them (a keyboard's suggestion replaces the word it completes).
    input.addEventListener('input', () => {
      const before = Array.from(k.sent), now = Array.from(input.value);
      let same = 0;
      while (same < before.length && same < now.length && before[same] === now[same]) same++;
      k.sent = input.value;
      const erase = before.length - same, typed = now.slice(same).join('');
      if (erase || typed) _zuvo_keyboard_edit(erase, allocateUTF8(typed));
    });
    input.addEventListener('compositionstart', () => { k.composing = true; });
    input.addEventListener('compositionend', () => { k.composing = false; });
    // The window's own key handling never sees the input's keys: they reach the field once,
    // through its text.
    const keys = { Enter: 13, Escape: 27, Tab: 9 };
    for (const type of ['keydown', 'keypress', 'keyup']) {
      input.addEventListener(type, e => {
        e.stopPropagation();
        if (type === 'keydown' && keys[e.key] && !e.isComposing) {
          e.preventDefault();
          _zuvo_keyboard_key(keys[e.key]);
        }
      });
    }
    // The canvas goes up when the keyboard covers the field, never past the field's top.
    k.place = () => {
      canvas.style.transform = '';
      const f = k.field;
      if (!f) return;
      const box = canvas.getBoundingClientRect();
      const view = window.visualViewport;
      const visibleBottom = view ? view.offsetTop + view.height : window.innerHeight;
      const top = box.top + f.y, bottom = top + f.h + 8;
      const shift = Math.max(0, Math.min(bottom - visibleBottom, top));
      if (shift > 0) canvas.style.transform = 'translateY(' + (-shift) + 'px)';
      input.style.left = (box.left + f.x) + 'px';
      input.style.top = (top - shift) + 'px';
      input.style.width = f.w + 'px';
      input.style.height = f.h + 'px';
    };
    if (window.visualViewport) {
      window.visualViewport.addEventListener('resize', k.place);
      window.visualViewport.addEventListener('scroll', k.place);
    }
    // Some phones show their keyboard only for a focus given in the tap's own handler.
    canvas.addEventListener('touchend', () => { if (k.field) input.focus({ preventScroll: true }); });
    Module.zuvoKeyboard = k;
    return k;
  },
  zuvo_keyboard_show__deps: ['$zuvoKeyboard'],
  zuvo_keyboard_show: function (x, y, w, h, text) {
    const k = zuvoKeyboard();
    text = UTF8ToString(text);
    k.field = { x, y, w, h };
    // The field may hold less than was typed (its limit) or have been set anew.
    if (!k.composing && k.sent !== text) {
      k.input.value = text;
      k.sent = text;
    }
    k.place();
    if (document.activeElement !== k.input) k.input.focus({ preventScroll: true });
  },
  zuvo_keyboard_hide__deps: ['$zuvoKeyboard'],
  zuvo_keyboard_hide: function () {
    const k = zuvoKeyboard();
    k.field = null;
    k.input.blur();
    k.place();
  },
});
