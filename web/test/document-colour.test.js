import test from 'node:test';
import assert from 'node:assert/strict';
import {
  normaliseColour, readColour, isHexColour, readHexColour, contrastRatio, prefersWhiteText, brightness,
} from '../document/colour.js';
import { backgroundTone, readBackground, readOverlay } from '../document/background.js';

test('the colour normaliser turns CSS hex and rgb colours into stored hex or nothing', () => {
  const cases = [
    ['#ABC', '#aabbcc'],
    ['  #AbCdEf  ', '#abcdef'],
    ['#abcd', '#aabbccdd'],
    ['#abcf', '#aabbcc'],
    ['#abc0', ''],
    ['#abcdef00', ''],
    ['#abcdefff', '#abcdef'],
    ['#abcdef80', '#abcdef80'],
    ['#abcde', ''],
    ['#ggg', ''],
    ['rgb(255, 0, 10)', '#ff000a'],
    ['RGB(1 2 3)', '#010203'],
    ['rgb(1,2 3)', '#010203'],
    ['rgba(0,0,0,0)', ''],
    ['rgba(0,0,0,-1)', ''],
    ['rgba(10,20,30,0.5)', '#0a141e80'],
    ['rgba(10,20,30,.5)', '#0a141e80'],
    ['rgb(10 20 30 / 50%)', '#0a141e80'],
    ['rgba(10,20,30,2)', '#0a141e'],
    ['rgba(10,20,30,150%)', '#0a141e'],
    ['rgba(10,20,30,abc)', ''],
    ['rgb(300,0,0)', ''],
    ['rgb(1000,0,0)', ''],
    ['rgb(1.5,0,0)', ''],
    ['rgb(1,2)', ''],
    ['red', ''],
    ['', ''],
    [null, ''],
    [42, ''],
  ];
  for (const [input, expected] of cases) assert.equal(normaliseColour(input), expected, String(input));
});

test('normalising a normalised colour changes nothing', () => {
  for (const input of ['rgba(1,2,3,0.001)', 'rgba(1,2,3,0.999)', 'rgba(1,2,3,0.3)', '#1234']) {
    const once = normaliseColour(input);
    assert.equal(normaliseColour(once), once, input);
  }
});

test('colour settings read without alpha; hex keys pass the hex check or fall back', () => {
  assert.equal(readColour('#abcdef80'), '#abcdef');
  assert.equal(readColour('nonsense'), '');
  assert.equal(isHexColour('#12345'), true);
  assert.equal(isHexColour('#123456789'), false);
  assert.equal(isHexColour('123456'), false);
  assert.equal(readHexColour('blue', '#ffffff'), '#ffffff');
  assert.equal(readHexColour('#ABC', '#ffffff'), '#ABC');
});

test('contrast and brightness follow WCAG 2 and the perceived-brightness formula', () => {
  assert.equal(contrastRatio('#ffffff', '#000000'), 21);
  assert.equal(contrastRatio('#777777', '#777777'), 1);
  assert.equal(brightness('#ffffff'), 255);
  assert.equal(brightness('#000000'), 0);
  assert.equal(prefersWhiteText('#3b2418'), true);
  assert.equal(prefersWhiteText('#fdf6ec'), false);
});

test('the text tone follows the background', () => {
  const photo = 'data:image/jpeg;base64,AAAA';
  const cases = [
    [undefined, 'color', 'dark'],
    [{ type: 'none', value: '#000000' }, 'none', 'dark'],
    [{ value: '#000000' }, 'none', 'dark'],
    [{ value: '#000000' }, 'color', 'light'],
    [{ type: 'color', value: '#1f2937' }, 'color', 'light'],
    [{ type: 'color', value: '#ffffff' }, 'color', 'dark'],
    [{ type: 'image', value: '#000000' }, 'color', 'light'],
    [{ type: 'image', value: '#000000', image: photo }, 'color', 'light'],
    [{ type: 'image', image: photo, overlay: { strength: 20 } }, 'color', 'dark'],
    [{ type: 'image', image: photo, overlay: { color: 'light', strength: 90 } }, 'color', 'dark'],
    [{ type: 'image', image: photo, overlay: { color: '#eeeeee', strength: 90 } }, 'color', 'dark'],
    [{ type: 'image', image: photo, overlay: { color: '#102030', strength: 25 } }, 'color', 'light'],
    [{ type: 'image', image: 'javascript:alert(1)', value: '#ffffff' }, 'color', 'dark'],
  ];
  for (const [background, defaultType, tone] of cases) {
    assert.equal(backgroundTone(background, defaultType), tone, JSON.stringify(background));
  }
});

test('backgrounds and overlays read with their defaults', () => {
  assert.deepEqual(readBackground(null), {
    type: 'color', value: '#ffffff', image: '', overlay: { color: 'dark', strength: 45 }, focal: 'center center',
  });
  assert.equal(readBackground({}, 'none').type, 'none');
  assert.equal(readBackground({ type: 'none' }).type, 'color');
  const overlays = [
    [{ strength: '50' }, { color: 'dark', strength: 45 }],
    [{ strength: Infinity }, { color: 'dark', strength: 45 }],
    [{ strength: 150 }, { color: 'dark', strength: 100 }],
    [{ strength: -3 }, { color: 'dark', strength: 0 }],
    [{ color: 'RGB(1,2,3)', strength: 10 }, { color: '#010203', strength: 10 }],
    [{ color: 'purple' }, { color: 'dark', strength: 45 }],
  ];
  for (const [overlay, expected] of overlays) assert.deepEqual(readOverlay(overlay), expected);
});
