// Every operation that finds nothing to do leaves the document, the history and the selection as they were.
import test from 'node:test';
import assert from 'node:assert/strict';
import { deepCopy } from '../document/copy.js';
import { edit } from '../editor/edit.js';
import { stepBack } from '../editor/project/history.js';
import {
  addPage, copyPage, deletePage, movePage, renamePage, setPageDescription, showPage, useSiteDescription,
} from '../editor/project/pages.js';
import {
  addSection, deleteSection, duplicateSection, moveSection, moveSectionToPage, setSectionKind, setSectionName, shareFooter,
} from '../editor/project/sections.js';
import { addElement, deleteElement, deleteRow, duplicateElement, setRowAlign } from '../editor/project/elements.js';
import { setMenuBarEnabled, setPageInMenu, setSectionInMenu } from '../editor/project/menu.js';
import { state } from '../editor/state.js';
import { row, section, text } from './support/documents.js';
import { assertHistoryUntouched, footer, page, siteOf, start } from './support/editing.js';

// Two pages: a hero and an about section at home, a section and a page footer on the second page, a shared footer.
const twoPages = () => siteOf([
  page('home', 'Home', [section('hero', [row('row-a', text('el-a', 'Hi'))], { sectionType: 'hero' }),
    section('about', [], { sectionType: 'about', navLabel: 'About' })], { inNav: true, navLabel: 'Home' }),
  page('pg-2', 'Second', [section('c', []), footer('pf')]),
], { footer: footer('sf') });
const onePage = () => siteOf([page('home', 'Home', [section('a', []), footer('f')])]);
const noPages = () => siteOf([]);

const cases = [
  ['show the page shown', () => showPage('home')],
  ['show a missing page', () => showPage('gone')],
  ['add a page to a site without a page list', () => addPage(), () => ({ formatVersion: 2, site: { settings: {} } })],
  ['copy a missing page', () => copyPage('gone')],
  ['move the home page', () => movePage('home', 2)],
  ['move a missing page', () => movePage('gone', 2)],
  ['move a page to where it is', () => movePage('pg-2', 2)],
  ['move the second page in front of the home page', () => movePage('pg-2', 1)],
  ['delete the home page', () => deletePage('home')],
  ['delete a missing page', () => deletePage('gone')],
  ['rename a page to its name', () => renamePage('pg-2', 'Second')],
  ['rename a missing page', () => renamePage('gone', 'X')],
  ['clear a description that is not there', () => setPageDescription('pg-2', '  ')],
  ['use the site description when there is none', () => useSiteDescription('pg-2')],
  ['add a section to a site without pages', () => addSection(), noPages],
  ['copy the shared footer', () => duplicateSection('sf')],
  ['copy a section of another page', () => duplicateSection('c')],
  ['delete a missing section', () => deleteSection('gone')],
  ['move the top section up', () => moveSection('hero', -1)],
  ['move a section down past the footer', () => moveSection('a', 1), onePage],
  ['move a footer', () => moveSection('f', -1), onePage],
  ['move the shared footer', () => moveSection('sf', -1)],
  ['move a section by two', () => moveSection('hero', 2)],
  ['move a section to the page it is on', () => moveSectionToPage('hero', 'home')],
  ['move a section to a missing page', () => moveSectionToPage('hero', 'gone')],
  ['move the shared footer to a page', () => moveSectionToPage('sf', 'pg-2')],
  ['share a section that is no footer', () => shareFooter('hero')],
  ['share the footer of a one-page site', () => shareFooter('f'), onePage],
  ['share a second footer', () => shareFooter('pf'), twoPages, 'pg-2'],
  ['make a hero a hero', () => setSectionKind('hero', 'hero')],
  ['make an about section a section', () => setSectionKind('about', 'custom')],
  ['make the shared footer a footer', () => setSectionKind('sf', 'footer')],
  ['change the kind of a missing section', () => setSectionKind('gone', 'hero')],
  ['name a section as it is named', () => setSectionName('about', 'About')],
  ['add an element to a site without pages', () => addElement('text'), noPages],
  ['copy a missing element', () => duplicateElement('gone')],
  ['copy an element of another page', () => duplicateElement('el-pf'), twoPages],
  ['delete a missing element', () => deleteElement('gone')],
  ['delete a missing row', () => deleteRow('gone')],
  ['line a row up in the middle again', () => setRowAlign('row-a', 'middle')],
  ['turn off a menu bar that is off', () => setMenuBarEnabled(false)],
  ['tick a ticked page', () => setPageInMenu('home', true)],
  ['untick a section that is not ticked', () => setSectionInMenu('about', false)],
  ['tick a missing section', () => setSectionInMenu('gone', true)],
];

test('an operation that finds nothing to do changes nothing and leaves no undo step', () => {
  for (const [name, operation, makeDoc = twoPages, pageId] of cases) {
    const doc = makeDoc();
    start(doc, pageId ?? doc.site.pages?.[0]?.id ?? null);
    // A step to redo, so that a dropped snapshot must also give the redo stack back.
    edit((current) => { current.edition = 2028; });
    stepBack();
    state.selection = { kind: 'section', id: 'kept' };
    const before = deepCopy(state.doc);
    const shownPage = state.pageId;
    assert.equal(operation(), false, name);
    assert.deepEqual(state.doc, before, name);
    assert.equal(state.pageId, shownPage, name);
    assert.deepEqual(state.selection, { kind: 'section', id: 'kept' }, name);
    assertHistoryUntouched();
  }
});
