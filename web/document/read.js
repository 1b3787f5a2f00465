// Reading a project file's text into a site document. Reading never throws: a file it cannot
// use gives one of the two refusal messages, and a refused file changes nothing.
import { migratePlainText, migrateTextScale } from './migrate.js';
import { repairIds } from './read-ids.js';
import { pageList } from './tree.js';
import { isPlainObject } from './values.js';

/// Holds the refusal of a file that is not a project file.
export const NOT_A_PROJECT = Object.freeze({
  title: "That file doesn't open",
  text: "This doesn't look like a Loomwell project file.",
});

/// Holds the refusal of a project written by a newer edition.
export const NEWER_VERSION = Object.freeze({
  title: 'Newer version needed',
  text: 'This project was made with a newer version of Loomwell. Please use the latest edition to open it.',
});

// The newest format version this edition reads.
const NEWEST_FORMAT = 6;

// Far deeper than any document the builder writes; deeper files are crafted, and copying or
// saving them would overflow the stack.
const MAX_DEPTH = 100;

/// Read a project file's text: { doc } with the older forms migrated, or { error: { title, text } }.
export function readDocument(text) {
  let doc;
  try {
    doc = JSON.parse(text);
  } catch {
    return { error: NOT_A_PROJECT };
  }
  if (!isPlainObject(doc) || typeof doc.formatVersion !== 'number' || !isPlainObject(doc.site)) return { error: NOT_A_PROJECT };
  if (nestingDepth(doc) > MAX_DEPTH) return { error: NOT_A_PROJECT };
  if (doc.formatVersion < 2) migratePlainText(doc);
  if (doc.formatVersion > NEWEST_FORMAT) return { error: NEWER_VERSION };
  migrateTextScale(doc);
  fillSettingsDefaults(doc.site.settings);
  ensurePage(doc.site);
  repairIds(doc.site);
  placeFooter(doc.site);
  return { doc };
}

function nestingDepth(root) {
  let deepest = 0;
  const pending = [[root, 1]];
  while (pending.length) {
    const [value, depth] = pending.pop();
    if (typeof value !== 'object' || value === null) continue;
    deepest = Math.max(deepest, depth);
    if (deepest > MAX_DEPTH) break;
    for (const item of Object.values(value)) pending.push([item, depth + 1]);
  }
  return deepest;
}

// Defaults go in under the stored values; stored keys keep their place and value.
function fillSettingsDefaults(settings) {
  addMissing(settings, { includeCredit: true, accent: '#2b6a4f', siteName: '', description: '' });
  if (!isPlainObject(settings.nav)) settings.nav = {};
  addMissing(settings.nav, { enabled: false, sticky: true });
  if (!isPlainObject(settings.social)) settings.social = {};
}

function addMissing(target, defaults) {
  for (const [key, value] of Object.entries(defaults)) if (!Object.hasOwn(target, key)) target[key] = value;
}

// The editor needs a page to show anything: a file without one gets one empty home page.
function ensurePage(site) {
  if (pageList({ site }).length === 0) site.pages = [{ id: 'home', name: 'Home', sections: [] }];
}

// A shared footer belongs to multi-page sites; on a single page it becomes that page's last section.
function placeFooter(site) {
  if (!Object.hasOwn(site, 'footer')) return;
  const footer = site.footer;
  const valid = isPlainObject(footer) && typeof footer.id === 'string';
  const pages = pageList({ site });
  if (valid && pages.length >= 2) return;
  delete site.footer;
  if (!valid) return;
  const first = pages[0];
  if (!Array.isArray(first.sections)) first.sections = [];
  first.sections.push(footer);
}
