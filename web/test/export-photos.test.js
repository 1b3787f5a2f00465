import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fingerprint } from '../render/fingerprint.js';
import { photoBytes } from '../export/photo-bytes.js';
import { createPhotoRegistry, isPhotoFile, photoExtension, photoPath } from '../render/photos.js';

const png = (payload) => `data:image/png;base64,${Buffer.from(payload).toString('base64')}`;

test('the fingerprint is ten hex digits of two mixed accumulators', () => {
  assert.equal(fingerprint('abc'), '7a91f9f91a');
  assert.match(fingerprint(''), /^[0-9a-f]{10}$/);
  assert.notEqual(fingerprint('abd'), fingerprint('abc'));
  assert.notEqual(fingerprint('\u20ac'), fingerprint('\u00ac'), 'whole UTF-16 code units count');
});

test('media types map to file extensions, case-insensitively', () => {
  const cases = [
    ['data:image/png;base64,AA', 'png'], ['data:image/JPEG;base64,AA', 'jpg'], ['data:image/gif;base64,AA', 'gif'],
    ['data:image/webp;base64,AA', 'webp'], ['data:image/svg+xml;utf8,%3Csvg%3E', 'svg'], ['data:image/svg+xml,x', 'svg'],
    ['data:image/bmp;base64,AA', ''], ['data:text/html,<b>', ''], ['photos/a.png', ''],
  ];
  for (const [source, extension] of cases) assert.equal(photoExtension(source), extension, source);
});

test('without a registry every source stays as it is', () => {
  const source = png('x');
  assert.equal(photoPath(undefined, source), source);
  assert.equal(photoPath(null, ''), '');
});

test('a registry names each picture once, by fingerprint, in order of first use', () => {
  const registry = createPhotoRegistry();
  const a = png('first');
  const b = 'data:image/svg+xml;utf8,%3Csvg%3E%3C/svg%3E';
  assert.equal(photoPath(registry, a), `photos/${fingerprint(a)}.png`);
  assert.equal(photoPath(registry, b), `photos/${fingerprint(b)}.svg`);
  assert.equal(photoPath(registry, a), `photos/${fingerprint(a)}.png`);
  assert.equal(photoPath(registry, ''), '');
  assert.equal(photoPath(registry, 'data:image/bmp;base64,AA'), 'data:image/bmp;base64,AA', 'unknown kinds stay inline');
  assert.deepEqual(registry.files.map((file) => file.source), [a, b]);
  assert.ok(isPhotoFile(photoPath(registry, a)));
  assert.ok(!isPhotoFile(a));
});

test('a taken file name gets "-2", "-3" behind the fingerprint', () => {
  const registry = createPhotoRegistry();
  const sources = [png('one'), png('two'), png('three')];
  const base = fingerprint(sources[0]);
  // Pretend two other pictures already hold the names this one would get.
  registry.names.add(`${base}.png`).add(`${base}-2.png`);
  assert.equal(photoPath(registry, sources[0]), `photos/${base}-3.png`);
});

test('photo bytes come from base64 or from percent-encoded text', () => {
  const payload = Buffer.from([0, 1, 2, 250, 255, 128, 64]);
  const cases = [
    [`data:image/png;base64,${payload.toString('base64')}`, payload],
    [`data:image/png;BASE64,${payload.toString('base64').replace(/(.{4})/g, '$1\n')}`, payload],
    ['data:image/svg+xml;utf8,%3Csvg%3E%E2%82%AC%3C%2Fsvg%3E', Buffer.from('<svg>€</svg>')],
    ['data:image/svg+xml,<svg>100%</svg>', Buffer.from('<svg>100%</svg>')],
    ['data:image/svg+xml;base64', Buffer.alloc(0)],
    ['data:image/png;base64,AAEC=ZZZ', Buffer.from([0, 1, 2])],
    ['data:image/png;base64,A-A_EC', Buffer.from([0, 1, 2])],
    [`data:image/jpeg;base64,${Buffer.alloc(150_000, 'jpeg').toString('base64')}`, Buffer.alloc(150_000, 'jpeg')],
  ];
  for (const [source, expected] of cases) assert.deepEqual(Buffer.from(photoBytes(source)), expected, source);
});
