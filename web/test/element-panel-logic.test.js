// The pure rules behind the element panels: text styles and their alignment, adding and removing
// buttons, the picked button, and placing a block in its row.
import test from 'node:test';
import assert from 'node:assert/strict';
import { placeBlock } from '../document/block-place.js';
import { appendButton, pickedIndexOf, removeButtonAt } from '../document/button-items.js';
import { switchVariant } from '../document/text-variant.js';
import { readTextSize, sizesFor } from '../document/looks/text.js';

test('a text changing style takes the new style\'s alignment only where it had the old default', () => {
  const cases = [
    // props, new variant, in a hero, expected props
    [{ variant: 'heading', align: 'center' }, 'body', false, {}],
    [{ variant: 'heading', align: 'right' }, 'body', false, { align: 'right' }],
    [{ variant: 'body', align: 'justify' }, 'heading', false, { variant: 'heading', align: 'center' }],
    [{ variant: 'body', align: 'justify' }, 'subheading', false, { variant: 'subheading' }],
    [{ variant: 'body' }, 'heading', false, { variant: 'heading', align: 'center' }],
    [{ variant: 'body', align: 'center' }, 'subheading', true, { variant: 'subheading', align: 'center' }],
    [{ variant: 'heading', align: 'center' }, 'subheading', false, { variant: 'subheading' }],
    [{ variant: 'subheading', align: 'left' }, 'heading', false, { variant: 'heading', align: 'center' }],
    // A justify a heading could not show reads as left, the subheading's default.
    [{ variant: 'subheading', align: 'justify' }, 'body', false, {}],
  ];
  for (const [props, variant, inHero, expected] of cases) {
    const changed = { ...props };
    assert.equal(switchVariant(changed, variant, inHero), true);
    assert.deepEqual(changed, expected, `${JSON.stringify(props)} → ${variant}${inHero ? ' in a hero' : ''}`);
  }
  assert.equal(switchVariant({ variant: 'heading' }, 'heading', false), false, 'the same style changes nothing');
  assert.equal(switchVariant({}, 'body', false), false);
});

test('an extra small body text made a heading reads as normal size, and the list has no extra small', () => {
  const props = { variant: 'body', textSize: 'xsmall' };
  switchVariant(props, 'heading', false);
  assert.equal(readTextSize(props).id, 'normal');
  assert.deepEqual(sizesFor('heading').map((row) => row.id), ['small', 'normal', 'large', 'xlarge']);
});

test('adding buttons alternates solid and outline, up to three', () => {
  const props = { text: 'Book', style: 'primary' };
  assert.equal(appendButton(props), 1);
  assert.deepEqual(props.more, [{ text: 'Click Here', link: '', style: 'secondary', openInNewTab: false }]);
  assert.equal(appendButton(props), 2);
  assert.equal(props.more[1].style, 'primary');
  assert.equal(appendButton(props), -1, 'three is the most');
  assert.equal(props.more.length, 2);
  const textLink = { style: 'link', more: ['junk', { text: 'Two', style: 'secondary' }] };
  assert.equal(appendButton(textLink), 2);
  assert.deepEqual(textLink.more.map((item) => item.style), ['secondary', 'primary'], 'entries that are no button go');
});

test('removing the first of three buttons moves the second into the element\'s own keys', () => {
  const props = {
    text: 'Book', link: 'tel:1', linkKind: 'phone', style: 'primary', icon: false, look: { shape: 'pill' }, align: 'center', phoneFull: true,
    more: [{ text: 'Menu', link: '#sec-a', linkKind: 'section', style: 'secondary', look: { size: 'small' } }, { text: 'Visit', style: 'link' }],
  };
  assert.equal(removeButtonAt(props, 0), 0);
  assert.deepEqual(props, {
    text: 'Menu', link: '#sec-a', linkKind: 'section', style: 'secondary', look: { size: 'small' }, align: 'center', phoneFull: true,
    more: [{ text: 'Visit', style: 'link' }],
  });
  assert.equal(removeButtonAt(props, 1), 0, 'the last removed picks the new last');
  assert.equal('more' in props, false, 'an empty list of more buttons goes');
  assert.equal(removeButtonAt(props, 0), -1, 'the only button stays');
});

test('removing the last of three leaves two and picks the new last', () => {
  const props = { text: 'A', more: [{ text: 'B' }, { text: 'C' }] };
  assert.equal(removeButtonAt(props, 2), 1);
  assert.deepEqual(props, { text: 'A', more: [{ text: 'B' }] });
});

test('the picked button is clamped to the buttons there are and belongs to its element', () => {
  const element = { id: 'el-1', props: { text: 'A', more: [{ text: 'B' }] } };
  assert.equal(pickedIndexOf(element, { id: 'el-1', index: 1 }), 1);
  assert.equal(pickedIndexOf(element, { id: 'el-1', index: 7 }), 1);
  assert.equal(pickedIndexOf(element, { id: 'el-2', index: 1 }), 0);
  assert.equal(pickedIndexOf(element, null), 0);
});

test('placing a full-width block middle or right halves it; a narrower one keeps its width', () => {
  const wide = { type: 'text', colSpan: 12, props: {} };
  assert.equal(placeBlock(wide, 'middle'), true);
  assert.deepEqual(wide, { type: 'text', colSpan: 6, props: { blockPlace: 'middle' } });
  const narrow = { type: 'text', colSpan: 8, props: {} };
  placeBlock(narrow, 'right');
  assert.equal(narrow.colSpan, 8);
  assert.equal(placeBlock(narrow, 'right'), false);
  placeBlock(narrow, 'left');
  assert.deepEqual(narrow.props, {});
  const oddSpan = { type: 'image', colSpan: 13 };
  placeBlock(oddSpan, 'middle');
  assert.equal(oddSpan.colSpan, 6, 'a span that reads as 12 counts as full width');
  assert.equal(placeBlock(oddSpan, 'above'), false);
});
