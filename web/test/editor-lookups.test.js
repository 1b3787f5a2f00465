// Finding what a panel edits only reads the document; what is missing is made inside the change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { deepCopy } from '../document/copy.js';
import { state } from '../editor/state.js';
import { clearHistory, historyState, stepBack } from '../editor/project/history.js';
import { backgroundHolder } from '../editor/pictures/targets.js';
import { backgroundTarget } from '../editor/ui/panel/background.js';
import { editElement, propsOfType } from '../editor/ui/panel/elements/target.js';
import { linkTarget } from '../editor/ui/panel/link-fields.js';

// One page holding the element, selected.
function start(element) {
  state.doc = {
    formatVersion: 2,
    edition: 2027,
    site: { settings: {}, pages: [{ id: 'home', name: 'Home', sections: [{ id: 'sec', rows: [{ id: 'row', elements: [element] }] }] }] },
  };
  state.pageId = 'home';
  state.selection = { kind: 'element', id: element.id };
  state.openStep = false;
  clearHistory();
}

test('looking up a card, a picture or a button whose props are missing or no object leaves the document as it was', () => {
  const lookUps = [
    ['card', 'the background chooser', () => backgroundTarget()],
    ['card', 'a prepared background photo', () => backgroundHolder(state.doc, { card: 'el' })],
    ['image', 'the link fields', () => linkTarget()],
    ['button', 'the element panel', () => propsOfType('button')],
  ];
  for (const [type, who, lookUp] of lookUps) {
    for (const props of [undefined, null, 'words', [1, 2]]) {
      start({ id: 'el', type, colSpan: 12, ...(props === undefined ? {} : { props }) });
      const before = deepCopy(state.doc);
      assert.ok(lookUp(), `${who} finds a ${type} with props ${JSON.stringify(props)}`);
      assert.deepEqual(state.doc, before, `${who} wrote nothing into a ${type} with props ${JSON.stringify(props)}`);
    }
  }
});

test('a change of an element without props makes them inside its one undo step', () => {
  start({ id: 'el', type: 'image', colSpan: 12, props: null });
  assert.equal(editElement('image', (props) => {
    props.alt = 'Shop front';
    return true;
  }), true);
  const element = () => state.doc.site.pages[0].sections[0].rows[0].elements[0];
  assert.deepEqual(element().props, { alt: 'Shop front' });
  assert.deepEqual(historyState(), { canUndo: true, canRedo: false });
  stepBack();
  assert.equal(element().props, null, 'undo brings back the element as the file had it');
});
