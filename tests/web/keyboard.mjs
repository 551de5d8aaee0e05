// The phone's keyboard for a text field: a tap on the intro's name field gives the page's
// hidden input the focus over the field; what the keyboard puts there (letters, Turkish ones,
// a word being composed, a suggestion in place of the word, a backspace) is what the field
// holds; the field stays in sight above the keyboard; Enter sends the name and lets the
// keyboard go.
import { App, checks, sleep } from './app.mjs';
import { webBuildOrSkip } from './skip.mjs';

const page = webBuildOrSkip('web.keyboard', process.argv[2]);
const { check, done } = checks();
const field = 'Canvas/NameBox/Name';
// The phone's visible area, which its keyboard shrinks (this browser shows no keyboard).
const visibleArea = `
  const area = new EventTarget();
  area.offsetTop = 0; area.offsetLeft = 0; area.width = 390; area.height = 844; area.scale = 1;
  Object.defineProperty(window, 'visualViewport', { get: () => area });
  window.zuvoArea = area;`;
const app = await App.open(page, { beforeLoad: visibleArea });
try {
  const { tab } = app;
  await app.fill(field, 'Ayşe');
  check(await app.keyboardUp(field), 'a tap on the field gives the hidden input the focus, over the field');
  const text = () => tab.evaluate(`window.zuvoText(${JSON.stringify(field)})`);
  const cases = [
    ['typed Turkish letters', async () => {}, 'Ayşe'],
    ['a word being composed', () => tab.send('Input.imeSetComposition', { text: 'gü', selectionStart: 2, selectionEnd: 2 }), 'Ayşegü'],
    ['the composed word committed', () => tab.send('Input.insertText', { text: 'gül' }), 'Ayşegül'],
    ['a suggestion in place of the word', async () => {
      await tab.evaluate('Module.zuvoKeyboard.input.setSelectionRange(0, 7)');
      await tab.send('Input.insertText', { text: 'Ayşegül Işık' });
    }, 'Ayşegül Işık'],
    ['a backspace', () => app.key('Backspace', 8), 'Ayşegül Işı'],
  ];
  for (const [what, act, expected] of cases) {
    await act();
    await sleep(300);
    const shown = await text();
    check(shown === expected || `"${shown}"`, `${what}: the field holds "${expected}"`);
  }

  // The keyboard takes the lower half of the screen: the canvas moves up until the field is
  // above it, and back when the area is whole again.
  const fieldBottom = `(() => { const b = Module.zuvoKeyboard.input.getBoundingClientRect(); return b.bottom; })()`;
  await tab.evaluate(`zuvoArea.height = 420; zuvoArea.dispatchEvent(new Event('resize'))`);
  const bottom = await tab.evaluate(fieldBottom);
  check(bottom <= 420 && bottom > 300 || bottom, 'the field stays in sight above the keyboard');
  check(await tab.evaluate(`Module.canvas.style.transform`) !== '', 'the canvas moved up for it');

  await app.key('Enter', 13);
  await sleep(1000);
  check(await tab.evaluate(`!Module.zuvoKeyboard.field && document.activeElement !== Module.zuvoKeyboard.input`),
    'Enter sends the name and the keyboard goes');
  check(await tab.evaluate(`Module.canvas.style.transform`) === '', 'the canvas is back in its place');
  check(await app.find('Canvas/Giris/WishPanel/Wish', 10).then(() => true, e => e.message),
    'the next screen asks for the wish');
  check(app.errors.length === 0 || app.errors.join('\n'), 'no uncaught error on the page');
} catch (e) {
  check(e.message, 'the keyboard could be used');
} finally {
  await app.close();
}
process.exit(done());
