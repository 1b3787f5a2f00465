// Publishing through the real host: the dialog's calls reach the program, which answers in plain words.
import assert from 'node:assert/strict';
import { createServer } from 'node:net';
import { desktopTest } from './driver/engines.mjs';
import { page as sitePage, section, site, text } from '../test/export-sites.js';

// A loopback port nothing listens on.
async function closedPort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

desktopTest('Test the connection where no server listens answers that in the program\'s words', async (program) => {
  const port = await closedPort();
  await program.openProject(site(
    { siteName: 'Café Luna', siteUrl: 'cafeluna.hu', publish: { kind: 'sftp', host: '127.0.0.1', port, user: 'luna', folder: 'public_html' } },
    [sitePage('Home', [section([[text('Café Luna', 'heading')]])], { id: 'home' })],
  ));
  await program.click('#btnPublish');
  await program.waitFor(() => document.getElementById('publishDialog').open);
  await program.click('#publishTest');
  const said = await program.waitFor(() => {
    const words = document.getElementById('publishResult').textContent;
    return words.startsWith('No server') ? words : null;
  });
  assert.equal(said, `No server answered at 127.0.0.1:${port}`);
  assert.equal(await program.attribute('#publishResult', 'data-tone'), 'bad');
});
