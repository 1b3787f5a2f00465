import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { useBuiltEditor } from './browser.mjs';
import { image, page as sitePage, picture, section, site, text } from '../test/export-sites.js';

const handle = useBuiltEditor();

const luna = site({
  siteName: 'Café Luna',
  siteUrl: 'cafeluna.hu',
  publish: { kind: 'sftp', host: 'ssh.cafeluna.hu', port: 22, user: 'luna', folder: 'public_html' },
}, [sitePage('Home', [section([[text('Café Luna', 'heading')]])], { id: 'home' }), sitePage('Menu', [section([[text('Tea')]])])]);

// Open the editor with a stand-in host whose publishing calls are recorded; each start waits
// until the test settles it with window.settlePublish(answer).
async function openWithPublishing(doc) {
  const context = await handle.browser.newContext({ viewport: { width: 1440, height: 900 } });
  const tab = await context.newPage();
  const errors = [];
  tab.on('pageerror', (error) => errors.push(error.message));
  await tab.addInitScript((fileText) => {
    delete window.showSaveFilePicker;
    window.publishCalls = [];
    const record = (name, value) => window.publishCalls.push({ name, value });
    window.LoomwellHost = {
      launchFile: async () => ({ name: 'luna.loomwell', text: fileText }),
      ready() {},
      publish: {
        start(files, connection) {
          record('start', { names: files.map((file) => file.name), connection });
          window.publishRunning = true;
          return new Promise((resolve) => {
            window.settlePublish = (answer) => { window.publishRunning = false; resolve(answer); };
          });
        },
        progress: async () => ({ running: window.publishRunning === true, filesDone: 1, filesTotal: 3, bytesDone: 2048, bytesTotal: 10240 }),
        cancel: () => record('cancel'),
        test: async (connection) => (record('test', connection), { end: 'nothing-changed', text: 'The connection works.' }),
        keepLogin: async (connection, secret) => record('keepLogin', { connection, secret }),
        forget: async (connection) => record('forget', connection),
        chooseKey: async () => '/home/luna/.ssh/id_ed25519',
      },
    };
  }, JSON.stringify(doc));
  await tab.goto(handle.server.url + 'index.html');
  await tab.locator('#canvas [data-section-id]').first().waitFor();
  return { tab, errors, close: () => context.close() };
}

const calls = (tab, name) => tab.evaluate((wanted) => window.publishCalls.filter((call) => call.name === wanted), name);

test('the publish dialog starts from the project\'s connection and the Website group\'s address', async () => {
  const { tab, errors, close } = await openWithPublishing(luna);
  await tab.click('#btnPublish');
  const values = await tab.evaluate(() => ['publishKind', 'publishHost', 'publishPort', 'publishUser', 'publishFolder', 'publishAddress']
    .map((id) => document.getElementById(id).value));
  assert.deepEqual(values, ['sftp', 'ssh.cafeluna.hu', '22', 'luna', 'public_html', 'https://cafeluna.hu/']);
  assert.equal(await tab.isVisible('#publishPlainWarning'), false);
  await tab.selectOption('#publishKind', 'ftp');
  assert.equal(await tab.inputValue('#publishPort'), '21');
  assert.match(await tab.textContent('#publishPlainWarning'), /sends your password unencrypted/);
  assert.equal(await tab.isVisible('#publishPlainWarning'), true);
  assert.equal(await tab.isVisible('#publishKey'), false);
  assert.deepEqual(errors, []);
  await close();
});

test('the publish dialog shows the export checks\' findings before anything is sent', async () => {
  const withPicture = structuredClone(luna);
  withPicture.site.pages[1].sections[0].rows[0].elements.push(image(picture('cup')));
  const { tab, errors, close } = await openWithPublishing(withPicture);
  await tab.click('#btnPublish');
  await tab.locator('#publishChecking').waitFor({ state: 'hidden', timeout: 30_000 });
  const findings = await tab.locator('#publishWarn li').allInnerTexts();
  assert.ok(findings.some((finding) => finding.includes('1 picture has no description')), findings.join('\n'));
  assert.deepEqual(await calls(tab, 'start'), []);
  assert.deepEqual(errors, []);
  await close();
});

test('publishing hands the password to the secret store, shows progress and ends with the host\'s sentence', async () => {
  const { tab, errors, close } = await openWithPublishing(luna);
  await tab.click('#btnPublish');
  await tab.fill('#publishPassword', 'espresso-42');
  await tab.click('#publishGo');
  await tab.waitForFunction(() => window.publishCalls.some((call) => call.name === 'start'));
  await tab.waitForFunction(() => document.getElementById('publishCount').textContent !== '');
  assert.equal(await tab.textContent('#publishCount'), '1 of 3 files, 2 kB of 10 kB');
  assert.equal(await tab.textContent('#publishClose'), 'Cancel');
  assert.equal(await tab.inputValue('#publishPassword'), '');

  const [kept] = await calls(tab, 'keepLogin');
  assert.equal(kept.value.secret, 'espresso-42');
  const [started] = await calls(tab, 'start');
  assert.deepEqual(started.value.names, ['index.html', 'menu.html', 'style.css']);
  assert.equal(started.value.connection.address, 'https://cafeluna.hu/');
  assert.equal(JSON.stringify(started.value.connection).includes('espresso-42'), false);

  await tab.evaluate(() => window.settlePublish({ end: 'live', text: 'Your website is live at https://cafeluna.hu/' }));
  await tab.waitForFunction(() => document.getElementById('publishResult').textContent.startsWith('Your website'));
  assert.equal(await tab.getAttribute('#publishResult', 'data-tone'), 'good');
  assert.equal(await tab.textContent('#publishClose'), 'Close');
  // The project keeps the connection, never the password; neither does the page's storage.
  await tab.click('#publishClose');
  const download = tab.waitForEvent('download');
  await tab.keyboard.press('Control+s');
  const saved = await readFile(await (await download).path(), 'utf8');
  assert.deepEqual(JSON.parse(saved).site.settings.publish,
    { kind: 'sftp', host: 'ssh.cafeluna.hu', port: 22, user: 'luna', folder: 'public_html' });
  assert.equal(JSON.parse(saved).site.settings.siteUrl, 'https://cafeluna.hu/');
  assert.equal(saved.includes('espresso-42'), false);
  assert.equal(JSON.stringify(await tab.evaluate(() => ({ ...localStorage }))).includes('espresso-42'), false);
  assert.deepEqual(errors, []);
  await close();
});

test('a first connection shows the server\'s fingerprint and publishes only once it is trusted', async () => {
  const { tab, close } = await openWithPublishing(luna);
  await tab.click('#btnPublish');
  await tab.click('#publishGo');
  await tab.waitForFunction(() => typeof window.settlePublish === 'function');
  await tab.evaluate(() => window.settlePublish({ end: 'new-identity', text: 'This is the first connection to ssh.cafeluna.hu:22.', identity: 'SHA256:q0Fz' }));
  await tab.waitForSelector('#publishTrust:not([hidden])');
  assert.equal(await tab.textContent('#publishFingerprint'), 'SHA256:q0Fz');
  assert.equal(await tab.textContent('#publishGo'), 'Trust and Publish');
  await tab.click('#publishGo');
  await tab.waitForFunction(() => window.publishCalls.filter((call) => call.name === 'start').length === 2);
  const started = await calls(tab, 'start');
  assert.equal(started[0].value.connection.accept, null);
  assert.equal(started[1].value.connection.accept, 'SHA256:q0Fz');
  await tab.click('#publishClose');
  assert.equal((await calls(tab, 'cancel')).length, 1);
  await close();
});

test('Forget this connection removes its secret and the project\'s connection', async () => {
  const { tab, close } = await openWithPublishing(luna);
  await tab.click('#btnPublish');
  await tab.click('#publishForget');
  await tab.waitForFunction(() => document.getElementById('publishResult').textContent !== '');
  const [forgotten] = await calls(tab, 'forget');
  assert.equal(forgotten.value.host, 'ssh.cafeluna.hu');
  await tab.click('#publishClose');
  await tab.click('#btnPublish');
  assert.equal(await tab.inputValue('#publishHost'), '');
  await close();
});

test('without a host to publish through there is no Publish button', async () => {
  const context = await handle.browser.newContext();
  const tab = await context.newPage();
  await tab.goto(handle.server.url + 'index.html');
  await tab.waitForSelector('#btnExport');
  assert.equal(await tab.isVisible('#btnPublish'), false);
  await context.close();
});
