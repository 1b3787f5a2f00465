// Publishing through the real host: the dialog's calls reach the program, which answers in plain
// words, and a whole publish to a real FTP server ends with the site live at its address.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmod, chown, mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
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

// Resolve once something listens on the loopback port, within ten seconds.
async function listening(port) {
  for (let tries = 0; tries < 100; tries += 1) {
    const open = await new Promise((resolve) => {
      const socket = connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
      socket.once('error', () => resolve(false));
    });
    if (open) return;
    await sleep(100);
  }
  throw new Error(`nothing listens on port ${port}`);
}

// The ftp user's id, which anonymous uploads write as.
const ftpUser = async () => Number((await readFile('/etc/passwd', 'utf8')).match(/^ftp:[^:]*:(\d+):/m)?.[1] ?? -1);

// A plain FTP server for anonymous uploads (vsftpd) and a web server over the same folder, on
// loopback ports, as children of the test; stop() ends both and removes their folder.
async function startFtpSite() {
  const work = await mkdtemp(join(tmpdir(), 'loomwell-ftp-'));
  await chmod(work, 0o755);
  const root = join(work, 'root');
  const site = join(root, 'site');
  await mkdir(site, { recursive: true });
  await mkdir(join(work, 'empty'));
  // The anonymous login writes as the ftp user; running as anyone else it writes as that user.
  const ftp = await ftpUser();
  await chown(site, ftp, ftp).catch(() => {});
  const [ftpPort, webPort] = [await closedPort(), await closedPort()];
  await writeFile(join(work, 'vsftpd.conf'), [
    'listen=YES', 'listen_address=127.0.0.1', `listen_port=${ftpPort}`, 'background=NO',
    'anonymous_enable=YES', 'local_enable=NO', 'no_anon_password=YES', 'write_enable=YES',
    'anon_upload_enable=YES', 'anon_mkdir_write_enable=YES', 'anon_other_write_enable=YES', 'anon_umask=022',
    `anon_root=${root}`, `secure_chroot_dir=${join(work, 'empty')}`, 'pasv_enable=YES', 'pasv_address=127.0.0.1',
    'connect_from_port_20=NO', 'seccomp_sandbox=NO', 'xferlog_enable=NO', '',
  ].join('\n'));
  const servers = [
    spawn('/usr/sbin/vsftpd', [join(work, 'vsftpd.conf')], { stdio: 'ignore' }),
    spawn('python3', ['-m', 'http.server', String(webPort), '--bind', '127.0.0.1', '--directory', site], { stdio: 'ignore' }),
  ];
  await Promise.all([ftpPort, webPort].map(listening));
  return {
    ftpPort, site, address: `http://127.0.0.1:${webPort}/`,
    async stop() {
      for (const server of servers) server.kill();
      await rm(work, { recursive: true, force: true });
    },
  };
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

// The publish dialog's last sentence once it starts with `start`, waiting up to a minute: a
// busy machine takes its time over the export checks, the upload and the proof.
async function ending(program, start) {
  const end = Date.now() + 60_000;
  for (;;) {
    try {
      return await program.waitFor((words) => {
        const said = document.getElementById('publishResult').textContent;
        return document.getElementById('publishClose').textContent === 'Close' && said.startsWith(words) && said;
      }, start);
    } catch (error) {
      if (Date.now() > end) throw error;
    }
  }
}

desktopTest('Publish sends the website to a real FTP server, proves it live at its address, and then finds nothing changed', async (program) => {
  const server = await startFtpSite();
  try {
    await program.openProject(site(
      { siteName: 'Café Luna', publish: { kind: 'ftp', host: '127.0.0.1', port: server.ftpPort, user: 'anonymous', folder: 'site' } },
      [sitePage('Home', [section([[text('Café Luna on the corner', 'heading')]])], { id: 'home' })],
    ));
    await program.click('#btnPublish');
    await program.waitFor(() => document.getElementById('publishDialog').open);
    await program.click('#publishAddress');
    await program.type(server.address);
    await program.click('#publishGo');
    assert.equal(await ending(program, 'Your website'), `Your website is live at ${server.address}`);
    assert.equal(await program.attribute('#publishResult', 'data-tone'), 'good');
    const sent = await readdir(server.site);
    for (const name of ['index.html', 'style.css']) assert.ok(sent.includes(name), `${name} is on the server: ${sent.join(', ')}`);
    assert.match(await readFile(join(server.site, 'index.html'), 'utf8'), /Café Luna on the corner/);

    await program.click('#publishGo');
    assert.equal(await ending(program, 'Nothing'), 'Nothing changed since the last publish, so nothing was sent.');
  } finally {
    await server.stop();
  }
});
