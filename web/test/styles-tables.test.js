import test from 'node:test';
import assert from 'node:assert/strict';
import * as styles from '../document/looks/index.js';
import {
  readTextAlign, readTextSize, readTextWidth, readVariant, readButtonLook, readButtonShape, readButtonSize,
  readButtonOutline, readButtonStyle, readCorners, readFit, readShape, isTrimmed, readFocal, readLanguage,
  LANGUAGES, readUnderline,
  CONTACT_ICONS, contactIcon, contactIconLabel, readCardPlace, readCardPadding, readCardRadius, readSocialSize,
  readSocialAlign, readRowAlign, readSectionPadding, readSpacerHeight, BUTTON_SIZES, BASE_BUTTON_SIZE_RULE,
} from '../document/looks/index.js';

test('every table has unique ids and frozen rows', () => {
  const tables = Object.entries(styles).filter(([, value]) => Array.isArray(value) && typeof value[0] === 'object');
  assert.ok(tables.length >= 20);
  for (const [name, table] of tables) {
    const ids = table.map((row) => row.id ?? row.kind);
    assert.equal(new Set(ids).size, ids.length, name);
    assert.ok(Object.isFrozen(table) && table.every(Object.isFrozen), name);
  }
});

test('readers turn stored values into rows and anything else into the default', () => {
  const cases = [
    [readVariant, { variant: 'subheading' }, 'subheading'],
    [readVariant, { variant: 'title' }, 'body'],
    [readTextAlign, { variant: 'heading', align: 'justify' }, 'left'],
    [readTextAlign, { variant: 'subheading', align: 'justify' }, 'left'],
    [readTextAlign, { align: 'justify' }, 'justify'],
    [readTextAlign, { align: 'center' }, 'center'],
    [readTextSize, { variant: 'heading', textSize: 'xsmall' }, 'normal'],
    [readTextSize, { textSize: 'xsmall' }, 'xsmall'],
    [readTextSize, { variant: 'heading', textSize: 'xlarge' }, 'xlarge'],
    [readTextWidth, { textWidth: 'narrow' }, 'narrow'],
    [readTextWidth, { textWidth: 'wide' }, 'full'],
    [readButtonStyle, { style: 'link' }, 'link'],
    [readButtonStyle, { style: 'ghost' }, 'primary'],
    [readCardPadding, { padding: 'xsmall' }, 'xsmall'],
    [readCardPadding, undefined, 'medium'],
    [readCardRadius, { radius: 'round' }, 'round'],
    [readCardRadius, { radius: 7 }, 'soft'],
    [readSocialSize, { size: 'xlarge' }, 'xlarge'],
    [readSocialSize, { size: 'huge' }, 'medium'],
    [readSocialAlign, {}, 'center'],
    [readRowAlign, { align: 'equal' }, 'equal'],
    [readRowAlign, { align: 'center' }, 'middle'],
    [readSectionPadding, { padding: 'large' }, 'large'],
    [readSpacerHeight, null, 'medium'],
  ];
  for (const [reader, stored, id] of cases) assert.equal(reader(stored).id, id, `${reader.name} ${JSON.stringify(stored)}`);
  assert.equal(readButtonShape('pill').radius, '999px');
  assert.equal(readButtonShape('oval').id, 'rounded');
  assert.equal(readButtonSize('large').id, 'normal');
  assert.equal(readButtonSize('xlarge').name, 'Large');
  assert.equal(readButtonOutline('thick').width, '4px');
  assert.equal(readUnderline('sometimes').id, 'always');
  assert.equal(readUnderline('sometimes', 'hover').name, 'Only on hover');
});

test('the normal button size stands for the base rule', () => {
  assert.equal(BUTTON_SIZES.find((size) => size.id === 'normal').rule, BASE_BUTTON_SIZE_RULE);
  assert.equal(BASE_BUTTON_SIZE_RULE, 'font-size:1.2rem;line-height:1.2;padding:.7425rem 1.77rem;');
});

test('a button look keeps only its valid members', () => {
  const cases = [
    [{ look: { size: 'huge', color: 'transparent' } }, null],
    [{ look: { shape: 'oval' } }, null],
    [{ look: 'pill' }, null],
    [{}, null],
    [{ look: { shape: 'pill', color: '#ABCDEF80', font: 'inter', size: 'xlarge', outline: 'thin', x: 1 } },
      { shape: 'pill', color: '#abcdef', font: 'inter', size: 'xlarge', outline: 'thin' }],
    [{ look: { font: 'comic', size: 'normal' } }, { size: 'normal' }],
    [{ look: { font: 'cinzel' } }, { font: 'cinzel' }],
  ];
  for (const [item, look] of cases) assert.deepEqual(readButtonLook(item), look, JSON.stringify(item));
});

test('round pictures always fill and keep the automatic shape', () => {
  const round = { corners: 'circle', fit: 'contain', shape: 'wide' };
  assert.deepEqual([readCorners(round).id, readFit(round).id, readShape(round).id], ['circle', 'cover', 'auto']);
  assert.deepEqual([readCorners({}).id, readFit({}).id, readShape({}).id], ['rounded', 'cover', 'auto']);
  assert.equal(readShape({ shape: 'portrait' }).ratio, '2/3');
});

test('a picture is trimmed when round, or shaped and filling', () => {
  const cases = [
    [{ corners: 'circle' }, true],
    [{ shape: 'wide' }, true],
    [{ shape: 'wide', fit: 'contain' }, false],
    [{ shape: 'original' }, false],
    [{}, false],
  ];
  for (const [props, trimmed] of cases) assert.equal(isTrimmed(props), trimmed, JSON.stringify(props));
});

test('focal points read as stored, else centred; card contents default to left top', () => {
  assert.equal(readFocal('right bottom'), 'right bottom');
  assert.equal(readFocal('middle'), 'center center');
  assert.deepEqual(readCardPlace({ place: 'right bottom' }), { x: 'right', y: 'bottom' });
  assert.deepEqual(readCardPlace({ place: 'middle' }), { x: 'left', y: 'top' });
});

test('twenty-three languages, English first and the default', () => {
  assert.equal(LANGUAGES.length, 23);
  assert.deepEqual(LANGUAGES.slice(0, 2).map((l) => l.id), ['en', 'hu']);
  assert.equal(LANGUAGES.at(-1).name, 'Turkish (Türkçe)');
  assert.equal(readLanguage({ lang: 'cs' }).name, 'Czech (Čeština)');
  assert.equal(readLanguage({ lang: 'xx' }).id, 'en');
});

test('contact icons exist for the four contact kinds only', () => {
  assert.deepEqual(CONTACT_ICONS.map((icon) => icon.kind), ['phone', 'whatsapp', 'email', 'directions']);
  assert.equal(contactIconLabel(contactIcon('phone')), 'Show a phone before the words');
  assert.equal(contactIconLabel(contactIcon('directions')), 'Show a map pin before the words');
  assert.equal(contactIcon('web'), null);
  for (const icon of CONTACT_ICONS) {
    const tags = icon.drawing.match(/<\/?[a-z]+/g);
    assert.ok(tags.every((tag) => ['<g', '</g', '<path', '<rect', '<circle'].includes(tag)), icon.kind);
    assert.equal(tags.filter((tag) => tag === '<g').length, tags.filter((tag) => tag === '</g').length, icon.kind);
  }
});
