import test from 'node:test';
import assert from 'node:assert/strict';
import { documentTitle, fileLabel, statusText, suggestedFileName } from '../editor/project/file-state.js';

const cafe = { name: 'Café / Restaurant', bizName: "Your Café's Name" };

test('suggested file names for the first Save', () => {
  const cases = [
    ["Your Café's Name", cafe, 'Cafe Restaurant.loomwell'],
    ['Bäckerei Größe', null, 'Backerei Groe.loomwell'],
    ['', null, 'My Site.loomwell'],
    [undefined, null, 'My Site.loomwell'],
    ['  Plumbing:  Fast \t & <Fair>?  ', null, 'Plumbing Fast & Fair.loomwell'],
    ['Café Luna', cafe, 'Cafe Luna.loomwell'],
    ['a/b\\c|d*"e"', null, 'abcde.loomwell'],
    ['日本', null, 'My Site.loomwell'],
  ];
  for (const [siteName, template, expected] of cases) assert.equal(suggestedFileName(siteName, template), expected, String(siteName));
});

const base = { handle: null, fileName: null, openedFrom: null, downloaded: false, recovered: false, template: null };

test('the file label, its tooltip and the display name follow the first case that applies', () => {
  const picker = { canPickSaveFile: true };
  const noPicker = { canPickSaveFile: false };
  const cases = [
    [{ handle: {}, fileName: 'shop.LOOMWELL' }, picker, 'shop', 'shop', 'Save writes to shop.LOOMWELL.'],
    [{ downloaded: true, fileName: 'Shop.loomwell', openedFrom: 'x.loomwell' }, noPicker, 'Downloaded as Shop', 'Shop',
      'Saved as Shop.loomwell. Each Save downloads a new copy, usually into your Downloads folder.'],
    [{ openedFrom: 'old.cobbleweb', fileName: 'old.loomwell' }, picker, 'Opened from old.cobbleweb', 'old.cobbleweb',
      'Opened from old.cobbleweb. Save asks where to keep this project.'],
    [{ openedFrom: 'shop.loomwell' }, noPicker, 'Opened from shop', 'shop',
      'Opened from shop.loomwell. Save downloads a copy, usually into your Downloads folder.'],
    [{ template: cafe }, picker, 'Café template, not saved yet', null,
      'Café template, not saved yet. Started from the Café / Restaurant template. Save asks where to keep this project.'],
    [{ recovered: true, fileName: 'cafe.loomwell' }, picker, 'Recovered cafe, not saved yet', 'cafe',
      'Recovered from the automatic backup of cafe.loomwell. Save asks where to keep this project.'],
    [{ recovered: true, fileName: 'cafe.loomwell', handle: {} }, picker, 'cafe', 'cafe', 'Save writes to cafe.loomwell.'],
    [{ recovered: true }, picker, 'Recovered work, not saved yet', null,
      'Recovered work, not saved yet. Save asks where to keep this project.'],
    [{}, noPicker, 'Not saved yet', null, 'Not saved yet. Save downloads a copy, usually into your Downloads folder.'],
    // A handle without a name (never given by the flows) falls through to the later cases.
    [{ handle: {} }, picker, 'Not saved yet', null, 'Not saved yet. Save asks where to keep this project.'],
  ];
  for (const [state, options, text, displayName, tooltip] of cases) {
    assert.deepEqual(fileLabel({ ...base, ...state }, options), { text, displayName, tooltip }, text);
  }
});

test('the document title carries a star only while unsaved and only with a display name', () => {
  assert.equal(documentTitle('shop', true), '*shop - Loomwell 2027');
  assert.equal(documentTitle('shop', false), 'shop - Loomwell 2027');
  assert.equal(documentTitle(null, true), 'Loomwell 2027');
  assert.equal(statusText(true), 'Unsaved changes');
  assert.equal(statusText(false), 'No unsaved changes');
});
