// Saving onto a full disk in the real program: a small tmpfs holds the project file and no room
// for another copy. Save says "Couldn't save" and the old file stays whole; once there is room
// again, Save writes and leaves nothing beside the file. Mounting needs root, as in CI.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { desktopTest } from './driver/engines.mjs';

const run = promisify(execFile);
const site = {
  formatVersion: 6,
  edition: 2027,
  site: {
    settings: { siteName: 'Corner Shop' },
    pages: [{ id: 'home', name: 'Home', sections: [{ id: 'sec-a', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows: [] }] }],
  },
};

// Mount a tmpfs of `size` for the duration of work(folder), then take it away again.
async function withSmallDisk(size, work) {
  const folder = await mkdtemp(join(tmpdir(), 'loomwell-small-disk-'));
  await run('mount', ['-t', 'tmpfs', '-o', `size=${size}`, 'tmpfs', folder]);
  try {
    await work(folder);
  } finally {
    await run('umount', ['--lazy', folder]);
    await rm(folder, { recursive: true, force: true });
  }
}

// Fill the disk holding the folder with one file; dd stops when no space is left.
async function fillDisk(folder) {
  await run('dd', ['if=/dev/zero', `of=${join(folder, 'filler')}`, 'bs=4k']).catch(() => {});
}

const notRoot = process.getuid?.() !== 0 && 'mounting a small tmpfs needs root';

desktopTest('Save on a full disk says "Couldn\'t save" and leaves the old file whole', async (program) => {
  await withSmallDisk('1m', async (disk) => {
    const file = join(disk, 'Corner Shop.loomwell');
    const old = `${JSON.stringify(site, null, 2)}\n`;
    await writeFile(file, old);
    await fillDisk(disk);
    await program.restart([file]);
    await program.waitFor(() => document.getElementById('fileName').innerText === 'Corner Shop');
    await program.click('#ptAdd');
    await program.press('Control+s');

    await program.waitFor(() => document.getElementById('msgDialog').open);
    assert.equal(await program.text('#msgTitle'), "Couldn't save");
    assert.equal(await program.text('#msgBody'), 'Something went wrong saving your project. Please try again.');
    assert.equal(await program.text('#status'), 'Unsaved changes');
    assert.equal(await readFile(file, 'utf8'), old, 'the old file is whole');
    assert.deepEqual(await readdir(disk), ['Corner Shop.loomwell', 'filler'], 'no half-written file takes the space');

    await program.click('#msgOk');
    await rm(join(disk, 'filler'));
    await program.press('Control+s');
    await program.waitFor(() => document.getElementById('status').innerText === 'No unsaved changes');
    assert.equal(JSON.parse(await readFile(file, 'utf8')).site.pages.length, 2, 'the change is saved');
    assert.deepEqual(await readdir(disk), ['Corner Shop.loomwell']);
  });
}, { skip: notRoot });
