// The bridge script in a real browser engine: injected before the page, with
// the host faked by answering the page's /__invoke/ requests.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { launchBrowser } from './browser.mjs';

const bridge = await readFile(new URL('../host/bridge.js', import.meta.url), 'utf8');

// Pages the test server hands out, by path.
const pages = {
  '/plain.html': '<!doctype html><html><head><title>Start</title></head><body><p>page</p></body></html>',
  '/links.html': `<!doctype html><html><head><title>Links</title></head><body>
    <a id="mail" href="MAILTO:shop@example.com"><span id="mail-inner">write</span></a>
    <a id="web" href="https://example.com/a?b=c">web</a>
    <a id="relative" href="other.html">relative</a>
    <a id="anchor" href="#here">anchor</a>
    <a id="handled" href="https://example.com/handled">handled</a>
    <p id="here">here</p>
    <script>document.getElementById('handled').addEventListener('click', (e) => e.preventDefault());</script>
    </body></html>`,
  '/other.html': '<!doctype html><title>Other</title><p>other</p>',
  '/framed.html': '<!doctype html><title>Framed</title><iframe id="frame" src="inner.html"></iframe>',
  '/inner.html': '<!doctype html><title>Inner</title><a id="inner-web" href="http://example.org/">out</a>',
};

let browser;
let server;
let origin;

before(async () => {
  server = createServer((req, res) => {
    const page = pages[new URL(req.url, 'http://x').pathname];
    if (page === undefined) res.writeHead(404).end();
    else res.writeHead(200, { 'content-type': 'text/html' }).end(page);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server.close(resolve));
});

// Open a page with the bridge injected and a fake host. `answers` maps a command to
// a JSON value, { error } for a refusal, { drop: true } for a lost request, or a function of the call.
async function open(t, { path = '/plain.html', answers = {}, pipette = false, mac = false, twice = false } = {}) {
  const context = await browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const calls = [];
  await page.route('**/__invoke/**', async (route) => {
    const request = route.request();
    const body = request.postDataBuffer() ?? Buffer.alloc(0);
    const headers = request.headers();
    const call = {
      cmd: new URL(request.url()).pathname.slice('/__invoke/'.length),
      headers,
      args: headers['content-type'] === 'application/json' ? JSON.parse(body.toString('utf8')) : undefined,
      bytes: headers['content-type'] === 'application/octet-stream' ? body : undefined,
    };
    calls.push(call);
    const given = answers[call.cmd];
    const answer = typeof given === 'function' ? await given(call) : given;
    if (answer?.drop) await route.abort();
    else if (answer?.error) await route.fulfill({ status: 400, contentType: 'text/plain', body: answer.error });
    else await route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(answer ?? null) });
  });
  const flags = `window.__LOOMWELL_PIPETTE__ = ${pipette}; window.__LOOMWELL_MAC__ = ${mac};`;
  // The host injects into the top-level document only; frames get nothing.
  const script = `${flags}\nif (window.top === window) {\n${bridge}\n}`;
  await page.addInitScript({ content: script });
  if (twice) await page.addInitScript({ content: script });
  await page.addInitScript(() => {
    window.__rejections = [];
    window.addEventListener('unhandledrejection', (event) => window.__rejections.push(String(event.reason)));
  });
  await page.goto(origin + path);
  return { page, calls, named: (cmd) => calls.filter((call) => call.cmd === cmd) };
}

// Wait until the fake host has seen `count` calls of a command.
async function until(named, cmd, count = 1) {
  for (let i = 0; i < 200 && named(cmd).length < count; i++) await new Promise((r) => setTimeout(r, 10));
  return named(cmd);
}

// Let the page's pending calls reach the fake host, so an absent call is really absent.
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
}

test('the save picker sends an empty name, the filter "File" and no extensions when given no options', async (t) => {
  const { page, named } = await open(t, { answers: { pick_save_file: '/home/ann/Shop.loomwell' } });
  const handle = await page.evaluate(async () => {
    const h = await showSaveFilePicker();
    return { kind: h.kind, name: h.name };
  });
  assert.deepEqual(named('pick_save_file').map((c) => c.args), [{ suggestedName: '', filterName: 'File', extensions: [] }]);
  assert.deepEqual(handle, { kind: 'file', name: 'Shop.loomwell' });
});

test('the save picker passes the first type: its description and every accepted extension', async (t) => {
  const { page, named } = await open(t, { answers: { pick_save_file: 'C:\\sites\\Corner Shop.loomwell' } });
  const name = await page.evaluate(async () => (await showSaveFilePicker({
    suggestedName: 'Corner Shop.loomwell',
    types: [
      { description: 'Loomwell project', accept: { 'application/json': ['.loomwell', '.cobbleweb'], 'text/plain': ['.txt'] } },
      { description: 'Ignored', accept: { 'text/html': ['.html'] } },
    ],
  })).name);
  assert.deepEqual(named('pick_save_file')[0].args, {
    suggestedName: 'Corner Shop.loomwell', filterName: 'Loomwell project', extensions: ['.loomwell', '.cobbleweb', '.txt'],
  });
  assert.equal(name, 'Corner Shop.loomwell', 'the name splits at backslashes too');
});

test('cancelled pickers throw the browser\'s AbortError', async (t) => {
  const { page } = await open(t, { answers: { pick_save_file: null, pick_folder: null } });
  const errors = await page.evaluate(async () => {
    const seen = [];
    for (const pick of [() => showSaveFilePicker(), () => showDirectoryPicker()]) {
      try {
        await pick();
        seen.push('no error');
      } catch (error) {
        seen.push({ isDomException: error instanceof DOMException, name: error.name, message: error.message });
      }
    }
    return seen;
  });
  const expected = { isDomException: true, name: 'AbortError', message: 'The user aborted a request.' };
  assert.deepEqual(errors, [expected, expected]);
});

test('write turns each kind of data into exactly its bytes', async (t) => {
  const cases = [
    ['a string as UTF-8', () => 'ä€'],
    ['the write-parameters form', () => ({ type: 'write', data: 'abc' })],
    ['a Blob', () => new Blob(['blob', new Uint8Array([1, 2])])],
    ['an ArrayBuffer', () => new Uint8Array([9, 8, 7]).buffer],
    ['a typed array window', () => new Uint16Array([0x0102, 0x0304, 0x0506]).subarray(1, 2)],
    ['a DataView window', () => new DataView(new Uint8Array([1, 2, 3, 4, 5]).buffer, 1, 3)],
  ];
  const expected = [
    Buffer.from('ä€'), Buffer.from('abc'), Buffer.from([...Buffer.from('blob'), 1, 2]),
    Buffer.from([9, 8, 7]), Buffer.from(new Uint16Array([0x0304]).buffer), Buffer.from([2, 3, 4]),
  ];
  const { page, named } = await open(t, { answers: { pick_save_file: '/tmp/out.bin' } });
  for (const [i, [label, make]] of cases.entries()) {
    await page.evaluate(async (source) => {
      const writer = await (await showSaveFilePicker()).createWritable();
      await writer.write((0, eval)(`(${source})`)());
      await writer.close();
    }, make.toString());
    assert.deepEqual(named('write_file')[i].bytes, expected[i], label);
  }
});

test('write of a number throws the TypeError Loomwell reports', async (t) => {
  const { page, named } = await open(t, { answers: { pick_save_file: '/tmp/out.bin' } });
  const error = await page.evaluate(async () => {
    const writer = await (await showSaveFilePicker()).createWritable();
    try {
      await writer.write(42);
      return 'no error';
    } catch (e) {
      return { isTypeError: e instanceof TypeError, message: e.message };
    }
  });
  assert.deepEqual(error, { isTypeError: true, message: 'Loomwell cannot write this kind of data.' });
  assert.equal(named('write_file').length, 0);
});

test('two writes and close send one write_file with both chunks and the escaped path', async (t) => {
  const path = '/home/ann/My Sites/Café & Co+1.loomwell';
  const { page, named } = await open(t, { answers: { pick_save_file: path } });
  await page.evaluate(async () => {
    const writer = await (await showSaveFilePicker()).createWritable();
    // The Blob converts slowly; the string after it must still come second.
    const first = writer.write(new Blob(['{"a":']));
    const second = writer.write('1}');
    await Promise.all([first, second]);
    await writer.close();
  });
  const calls = named('write_file');
  assert.equal(calls.length, 1);
  assert.equal(calls[0].bytes.toString('utf8'), '{"a":1}');
  assert.equal(calls[0].headers['x-path'], encodeURIComponent(path));
  assert.equal(calls[0].headers['content-type'], 'application/octet-stream');
});

test('abort then close writes an empty file; a write made before abort is dropped', async (t) => {
  const { page, named } = await open(t, { answers: { pick_save_file: '/tmp/empty.txt' } });
  await page.evaluate(async () => {
    const writer = await (await showSaveFilePicker()).createWritable();
    await writer.write('lost');
    await writer.abort();
    await writer.close();
  });
  const calls = named('write_file');
  assert.equal(calls.length, 1);
  assert.equal(calls[0].bytes.length, 0);
  assert.equal(calls[0].headers['x-path'], encodeURIComponent('/tmp/empty.txt'));
});

test('a refused write rejects close with the host\'s plain error text', async (t) => {
  const { page } = await open(t, {
    answers: { pick_save_file: '/tmp/a.loomwell', write_file: { error: 'That file was not chosen in Loomwell.' } },
  });
  const reason = await page.evaluate(async () => {
    const writer = await (await showSaveFilePicker()).createWritable();
    return writer.close().then(() => 'resolved', (e) => ({ type: typeof e, e }));
  });
  assert.deepEqual(reason, { type: 'string', e: 'That file was not chosen in Loomwell.' });
});

test('a request that never reaches the host rejects with a string', async (t) => {
  const { page } = await open(t, { answers: { app_info: { drop: true } } });
  const type = await page.evaluate(() => LoomwellHost.appInfo().then(() => 'resolved', (e) => typeof e));
  assert.equal(type, 'string');
});

test('folder handles ask the host for children with the create flag only when asked', async (t) => {
  const { page, named } = await open(t, {
    answers: {
      pick_folder: '/home/ann/site',
      child_dir: (call) => `${call.args.parent}/${call.args.name}`,
      child_file: (call) => (call.args.name === 'a/b.html'
        ? { error: 'Not a file name Loomwell writes: a/b.html' } : `${call.args.parent}/${call.args.name}`),
    },
  });
  const seen = await page.evaluate(async () => {
    const site = await showDirectoryPicker();
    const photos = await site.getDirectoryHandle('photos', { create: true });
    const existing = await site.getDirectoryHandle('photos');
    const unset = await site.getDirectoryHandle('old', { create: 0 });
    const file = await photos.getFileHandle('index.html', { create: true });
    const refused = await site.getFileHandle('a/b.html').catch((e) => e);
    return {
      site: [site.kind, site.name], photos: [photos.kind, photos.name], existing: existing.name,
      unset: unset.name, file: [file.kind, file.name], refused,
    };
  });
  assert.deepEqual(named('child_dir').map((c) => c.args), [
    { parent: '/home/ann/site', name: 'photos', create: true },
    { parent: '/home/ann/site', name: 'photos', create: false },
    { parent: '/home/ann/site', name: 'old', create: false },
  ]);
  assert.deepEqual(named('child_file').map((c) => c.args), [
    { parent: '/home/ann/site/photos', name: 'index.html' },
    { parent: '/home/ann/site', name: 'a/b.html' },
  ]);
  assert.deepEqual(seen, {
    site: ['directory', 'site'], photos: ['directory', 'photos'], existing: 'photos', unset: 'old',
    file: ['file', 'index.html'], refused: 'Not a file name Loomwell writes: a/b.html',
  });
});

test('a handle from getFileHandle writes to the path the host answered', async (t) => {
  const { page, named } = await open(t, {
    answers: { pick_folder: '/srv/site', child_file: '/srv/site/style.css' },
  });
  await page.evaluate(async () => {
    const writer = await (await (await showDirectoryPicker()).getFileHandle('style.css')).createWritable();
    await writer.write('body{}');
    await writer.close();
  });
  assert.equal(named('write_file')[0].headers['x-path'], encodeURIComponent('/srv/site/style.css'));
});

test('project files take the page form, or null when the host\'s value is not one', async (t) => {
  const cases = [
    ['a named file', { name: 'Shop.loomwell', path: '/a/Shop.loomwell', text: '{}' }, { name: 'Shop.loomwell', text: '{}', handle: 'Shop.loomwell' }],
    ['an empty name falls back to the path', { name: '', path: '/a/b/Cafe.loomwell', text: 'x' }, { name: 'Cafe.loomwell', text: 'x', handle: 'Cafe.loomwell' }],
    ['null', null, null],
    ['a path that is not a string', { name: 'x', path: 3, text: '' }, null],
    ['text missing', { name: 'x', path: '/x' }, null],
  ];
  for (const [label, value, expected] of cases) {
    const { page } = await open(t, { answers: { launch_file: value, pick_open_file: value } });
    const forms = await page.evaluate(async () => {
      const shape = (file) => file && { name: file.name, text: file.text, handle: file.handle.name };
      return [shape(await LoomwellHost.launchFile()), shape(await LoomwellHost.pickProjectFile())];
    });
    assert.deepEqual(forms, [expected, expected], label);
  }
});

test('a project file\'s handle saves back to the same path without asking', async (t) => {
  const { page, named } = await open(t, {
    answers: { launch_file: { name: 'Shop.loomwell', path: '/a/Shop.loomwell', text: '{}' } },
  });
  await page.evaluate(async () => {
    const writer = await (await LoomwellHost.launchFile()).handle.createWritable();
    await writer.write('{"v":2}');
    await writer.close();
  });
  assert.equal(named('pick_save_file').length, 0);
  assert.equal(named('write_file')[0].headers['x-path'], encodeURIComponent('/a/Shop.loomwell'));
});

test('lastFile returns only the missing name when the host reports one', async (t) => {
  const { page } = await open(t, { answers: { last_file: { missing: 'Old.loomwell', path: '/x', text: '' } } });
  const result = await page.evaluate(() => LoomwellHost.lastFile());
  assert.deepEqual(result, { missing: 'Old.loomwell' });
});

test('lastFile gives a project file or null otherwise', async (t) => {
  const { page } = await open(t, { answers: { last_file: null } });
  assert.equal(await page.evaluate(() => LoomwellHost.lastFile()), null);
  const found = await open(t, { answers: { last_file: { name: 'A.loomwell', path: '/A.loomwell', text: 't' } } });
  assert.equal(await found.page.evaluate(async () => (await LoomwellHost.lastFile()).handle.name), 'A.loomwell');
});

test('LoomwellHost is frozen, and offers pickColour only when the pipette flag is exactly true', async (t) => {
  for (const [pipette, offered] of [[false, false], ['"true"', false], [true, true]]) {
    const { page } = await open(t, { pipette });
    const seen = await page.evaluate(() => ({ frozen: Object.isFrozen(LoomwellHost), offered: 'pickColour' in LoomwellHost }));
    assert.deepEqual(seen, { frozen: true, offered }, `pipette flag ${pipette}`);
  }
});

test('pickColour answers only lower-case #rrggbb colours', async (t) => {
  for (const [answer, expected] of [['#12ab9f', '#12ab9f'], ['#12AB9F', null], ['#fff', null], [null, null]]) {
    const { page } = await open(t, { pipette: true, answers: { pick_screen_colour: answer } });
    assert.equal(await page.evaluate(() => LoomwellHost.pickColour()), expected, String(answer));
  }
});

test('Escape while the pipette waits cancels it, and the key stays with the bridge', async (t) => {
  let release;
  const { page, named } = await open(t, {
    pipette: true,
    answers: { pick_screen_colour: () => new Promise((resolve) => { release = resolve; }) },
  });
  await page.evaluate(() => {
    window.__keysSeen = 0;
    document.addEventListener('keydown', () => window.__keysSeen++);
    window.__picked = LoomwellHost.pickColour();
  });
  await until(named, 'pick_screen_colour');
  await page.keyboard.press('Escape');
  await until(named, 'pipette_cancel');
  release(null);
  assert.equal(await page.evaluate(() => window.__picked), null);
  await page.keyboard.press('Escape');
  await settle(page);
  assert.equal(named('pipette_cancel').length, 1, 'the listener is gone once the pick ended');
  assert.equal(await page.evaluate(() => window.__keysSeen), 1, 'only the Escape after the pick reached the page');
});

test('a pipette error rejects pickColour with its text', async (t) => {
  const { page } = await open(t, { pipette: true, answers: { pick_screen_colour: { error: 'The pipette is already open.' } } });
  assert.equal(await page.evaluate(() => LoomwellHost.pickColour().catch((e) => e)), 'The pipette is already open.');
});

test('appInfo returns the host\'s answer unchanged', async (t) => {
  const info = { version: '1.0.9', system: 'Linux' };
  const { page } = await open(t, { answers: { app_info: info } });
  assert.deepEqual(await page.evaluate(() => LoomwellHost.appInfo()), info);
});

test('ready and openGuide return nothing and swallow the host\'s errors', async (t) => {
  const { page, named } = await open(t, {
    answers: { page_ready: { error: 'nope' }, show_guide: { error: 'nope' } },
  });
  const returned = await page.evaluate(() => [LoomwellHost.ready(), LoomwellHost.openGuide()].map((v) => v === undefined));
  await until(named, 'show_guide');
  await settle(page);
  assert.deepEqual(returned, [true, true]);
  assert.equal(named('page_ready').length, 1);
  assert.deepEqual(await page.evaluate(() => window.__rejections), []);
});

test('fileState does nothing off the Mac', async (t) => {
  const { page, named } = await open(t);
  await page.evaluate(() => LoomwellHost.fileState({ edited: true, handle: null }));
  await settle(page);
  assert.equal(named('file_state').length, 0);
});

test('fileState on the Mac sends each new state once, with the path behind a bridge handle', async (t) => {
  const { page, named } = await open(t, { mac: true, answers: { pick_save_file: '/a/Shop.loomwell' } });
  await page.evaluate(async () => {
    const handle = await showSaveFilePicker();
    LoomwellHost.fileState({ edited: 1, handle });
    LoomwellHost.fileState({ edited: true, handle });
    LoomwellHost.fileState({ edited: false, handle: { kind: 'file', name: 'forged' } });
    LoomwellHost.fileState({ edited: 0, handle: null });
  });
  await until(named, 'file_state', 2);
  await settle(page);
  assert.deepEqual(named('file_state').map((c) => c.args), [
    { edited: true, path: '/a/Shop.loomwell' },
    { edited: false, path: null },
  ]);
});

test('the title goes to the host once at start and once per change', async (t) => {
  const { page, named } = await open(t);
  await until(named, 'set_title');
  await page.evaluate(async () => {
    document.title = 'Corner Shop *';
    await new Promise((r) => setTimeout(r, 20));
    document.title = 'Corner Shop *';
    await new Promise((r) => setTimeout(r, 20));
    document.title = 'Corner Shop';
  });
  await until(named, 'set_title', 3);
  await settle(page);
  assert.deepEqual(named('set_title').map((c) => c.args.title), ['Start', 'Corner Shop *', 'Corner Shop']);
});

test('the Mac drops one leading star from the title', async (t) => {
  const { page, named } = await open(t, { mac: true });
  await page.evaluate(() => { document.title = '**Shop'; });
  await until(named, 'set_title', 2);
  assert.deepEqual(named('set_title').map((c) => c.args.title), ['Start', '*Shop']);
});

test('the bridge does its work once per document even when injected twice', async (t) => {
  const { page, named } = await open(t, { twice: true });
  await until(named, 'set_title');
  await page.evaluate(() => { window.__loomwellClose(4); });
  await until(named, 'close_answer');
  await settle(page);
  assert.equal(named('set_title').length, 1);
  assert.equal(named('close_heard').length, 1);
  assert.equal(named('close_answer').length, 1);
});

test('the close question is heard at once and answered by the page\'s choice, yes on failure', async (t) => {
  const cases = [
    ['no Loomwell object', 'delete window.Loomwell', true],
    ['no closeRequested', 'window.Loomwell = {}', true],
    ['resolves undefined', 'window.Loomwell = { closeRequested: async () => undefined }', true],
    ['resolves false', 'window.Loomwell = { closeRequested: async () => false }', false],
    ['resolves 0', 'window.Loomwell = { closeRequested: async () => 0 }', true],
    ['returns false directly', 'window.Loomwell = { closeRequested: () => false }', false],
    ['rejects', 'window.Loomwell = { closeRequested: async () => { throw new Error("x"); } }', true],
    ['throws at once', 'window.Loomwell = { closeRequested() { throw new Error("x"); } }', true],
  ];
  const { page, named } = await open(t, { answers: { close_heard: { error: 'ignored' } } });
  for (const [i, [label, setup, close]] of cases.entries()) {
    const round = i + 7;
    await page.evaluate(([code, n]) => { (0, eval)(code); window.__loomwellClose(n); }, [setup, round]);
    const answers = await until(named, 'close_answer', i + 1);
    assert.deepEqual(answers[i].args, { round, close }, label);
    assert.deepEqual(named('close_heard')[i].args, { round }, label);
  }
  assert.deepEqual(await page.evaluate(() => window.__rejections), []);
});

test('the close question is heard before the page has decided', async (t) => {
  const { page, calls, named } = await open(t);
  await page.evaluate(() => {
    window.Loomwell = { closeRequested: () => new Promise((resolve) => { window.__decide = resolve; }) };
    window.__loomwellClose(3);
  });
  await until(named, 'close_heard');
  await settle(page);
  assert.equal(named('close_answer').length, 0);
  await page.evaluate(() => window.__decide(false));
  await until(named, 'close_answer');
  const order = calls.filter((c) => c.cmd.startsWith('close_')).map((c) => c.cmd);
  assert.deepEqual(order, ['close_heard', 'close_answer']);
  assert.deepEqual(named('close_answer')[0].args, { round: 3, close: false });
});

test('an arrived file is taken and handed to the page\'s openFile', async (t) => {
  const { page, named } = await open(t, {
    answers: { take_incoming: { name: '', path: '/a/New.loomwell', text: '{"n":1}' } },
  });
  const opened = await page.evaluate(() => new Promise((resolve) => {
    window.Loomwell = { openFile: (file) => resolve({ name: file.name, text: file.text, handle: file.handle.name }) };
    window.__loomwellIncoming();
  }));
  assert.equal(named('take_incoming').length, 1);
  assert.deepEqual(opened, { name: 'New.loomwell', text: '{"n":1}', handle: 'New.loomwell' });
});

test('an arrival that fails or brings nothing is ignored quietly', async (t) => {
  for (const answer of [null, { error: 'No such file' }]) {
    const { page, named } = await open(t, { answers: { take_incoming: answer } });
    await page.evaluate(() => {
      window.__opened = 0;
      window.Loomwell = { openFile: () => window.__opened++ };
      window.__loomwellIncoming();
    });
    await until(named, 'take_incoming');
    await settle(page);
    assert.equal(await page.evaluate(() => window.__opened), 0);
    assert.deepEqual(await page.evaluate(() => window.__rejections), []);
  }
});

test('a mailto link in capitals goes to open_link; relative and same-page links stay with the page', async (t) => {
  const { page, named } = await open(t, { path: '/links.html' });
  await page.click('#mail-inner');
  await page.click('#web');
  await until(named, 'open_link', 2);
  assert.deepEqual(named('open_link').map((c) => c.args.url), ['mailto:shop@example.com', 'https://example.com/a?b=c']);
  assert.equal(new URL(page.url()).pathname, '/links.html', 'the outside links did not navigate the page');

  await page.click('#handled');
  await page.click('#anchor');
  assert.equal(new URL(page.url()).hash, '#here');
  await Promise.all([page.waitForURL('**/other.html'), page.click('#relative')]);
  await settle(page);
  assert.equal(named('open_link').length, 2, 'the handled, anchor and relative links reached no host');
});

test('links in a same-origin frame are watched once the frame has loaded', async (t) => {
  const { page, named } = await open(t, { path: '/framed.html' });
  await page.waitForFunction(() => document.getElementById('frame').contentDocument?.__loomwellLinks === true);
  await page.frameLocator('#frame').locator('#inner-web').click();
  await until(named, 'open_link');
  assert.deepEqual(named('open_link').map((c) => c.args.url), ['http://example.org/']);
  assert.equal(await page.evaluate(() => document.getElementById('frame').contentWindow.__loomwellBridge), undefined,
    'the frame has no bridge of its own');
});
