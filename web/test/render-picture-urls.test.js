import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { renderPageBody } from '../render/index.js';
import { exportFileSet } from '../export/files.js';
import { createPictureUrls } from '../editor/picture-urls.js';

const photo = (n) => `data:image/png;base64,${Buffer.alloc(3000, n).toString('base64')}`;

function site() {
  const image = (id, src) => ({ id, type: 'image', colSpan: 4, props: { src, alt: id } });
  return {
    formatVersion: 6,
    site: {
      settings: {},
      pages: [{ id: 'home', name: 'Home', sections: [{
        id: 'sec-1', background: { type: 'image', image: photo(1) },
        rows: [{ id: 'row-1', elements: [image('el-1', photo(2)), image('el-2', photo(2)),
          { id: 'el-3', type: 'card', props: { background: { type: 'image', image: photo(3) } } }] }],
      }] }],
    },
  };
}

test('with pictureUrl the canvas names each picture by its short address; other modes keep data URIs', () => {
  const asked = [];
  const pictureUrl = (source) => { asked.push(source); return `blob:canvas/${source.length}-${source.at(-5)}`; };
  const doc = site();
  const canvas = renderPageBody(doc, 'home', { editing: true, pictureUrl });
  assert.doesNotMatch(canvas, /data:image/);
  assert.equal(asked.length, 4);
  assert.ok(canvas.length < 2000, `${canvas.length} characters`);
  const preview = renderPageBody(doc, 'home', { editing: false, pictureUrl });
  assert.equal(preview, renderPageBody(doc, 'home', { editing: false }));
  assert.match(preview, /data:image\/png;base64/);
  assert.equal(asked.length, 4);
  const exported = exportFileSet(doc).find((file) => file.name === 'index.html').data;
  assert.doesNotMatch(exported, /blob:|data:image/);
});

test('the cache makes one object URL per distinct picture and releases those no longer drawn', () => {
  const made = [];
  const revoked = [];
  const win = {
    Blob: class { constructor(parts, { type }) { this.size = parts[0].length; this.type = type; } },
    URL: {
      createObjectURL: (blob) => { made.push(blob); return `blob:x/${made.length}`; },
      revokeObjectURL: (url) => revoked.push(url),
    },
  };
  const urls = createPictureUrls(win);
  const [a, b] = [photo(1), photo(2)];
  assert.equal(urls.urlFor(a), 'blob:x/1');
  assert.equal(urls.urlFor(`${a}`), 'blob:x/1');
  assert.equal(urls.urlFor(b), 'blob:x/2');
  assert.deepEqual(made.map((blob) => [blob.size, blob.type]), [[3000, 'image/png'], [3000, 'image/png']]);
  urls.sweep();
  urls.urlFor(b);
  urls.sweep();
  assert.deepEqual(revoked, ['blob:x/1']);
  assert.equal(urls.urlFor(a), 'blob:x/3');
});
