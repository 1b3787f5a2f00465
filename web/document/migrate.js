// The changes reading makes to older documents. Each works on a freshly parsed document.
import { HEADING_SIZES, readVariant } from './looks/text.js';
import { rowOf } from './looks/table.js';
import { escapeHtml } from './escape.js';
import { pageList, rowsOf, sectionsOf, elementsOf } from './tree.js';
import { isPlainObject } from './values.js';

/// Turn the plain text of format-1 text elements (top-level elements of page rows) into rich text.
export function migratePlainText(doc) {
  for (const page of pageList(doc)) {
    for (const section of sectionsOf(page)) {
      for (const row of rowsOf(section)) {
        for (const element of elementsOf(row)) {
          if (element.type === 'text' && isPlainObject(element.props) && typeof element.props.text === 'string') {
            element.props.text = escapeHtml(element.props.text).replace(/\r?\n/g, '<br>');
          }
        }
      }
    }
  }
  doc.formatVersion = 2;
}

const newSizes = { normal: 'small', small: 'xsmall', xlarge: 'large' };

/// Move body text sizes from the older four-step scale to the current one, once (`textScale` 2 marks it done).
export function migrateTextScale(doc) {
  if (!isPlainObject(doc.site.settings)) doc.site.settings = {};
  const settings = doc.site.settings;
  if (settings.textScale === 2) return;
  // An explicit stack: a crafted file may nest deeply, and every nested object is searched.
  const pending = [doc.site.pages, doc.site.footer];
  while (pending.length) {
    const value = pending.pop();
    if (Array.isArray(value)) for (const item of value) pending.push(item);
    else if (isPlainObject(value)) {
      if (value.type === 'text' && isPlainObject(value.props) && readVariant(value.props).id === 'body') rescale(value.props);
      for (const [key, item] of Object.entries(value)) if (key !== 'settings') pending.push(item);
    }
  }
  settings.textScale = 2;
}

function rescale(props) {
  // The older scale had the four steps that headings still have.
  const old = rowOf(HEADING_SIZES, props.textSize, 'normal').id;
  if (old === 'large') delete props.textSize;
  else props.textSize = newSizes[old];
}
