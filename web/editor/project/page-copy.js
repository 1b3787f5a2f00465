// A copy of a page: new ids throughout, and links to the page's own sections pointed at their copies.
import { copySection, deepCopy } from '../../document/copy.js';
import { escapeHtml } from '../../document/escape.js';
import { makeId } from '../../document/ids.js';
import { cardChildren, elementsOf, rowsOf } from '../../document/tree.js';
import { isNonBlank, isPlainObject, objectsOf } from '../../document/values.js';

/// Copy a page: a new id, the name + " copy", out of the menu, every section copied with new ids,
/// and every button, picture and text link to one of its sections pointed at that section's copy.
export function pageCopy(page) {
  const name = isNonBlank(page.name) ? page.name + ' copy' : 'Copy';
  const copy = { ...deepCopy(page), id: makeId('pg'), name, inNav: false, navLabel: name };
  const newIds = new Map();
  copy.sections = (Array.isArray(page.sections) ? page.sections : []).map((section) => {
    if (!isPlainObject(section)) return deepCopy(section);
    const sectionCopy = copySection(section);
    delete sectionCopy.inNav;
    newIds.set(section.id, sectionCopy.id);
    return sectionCopy;
  });
  for (const section of copy.sections) {
    for (const row of rowsOf(section)) {
      for (const element of elementsOf(row)) {
        for (const each of [element, ...cardChildren(element)]) pointLinksAtCopies(each, newIds);
      }
    }
  }
  return copy;
}

// The new "#" link of a link to a copied section, or the link unchanged.
function repointed(link, newIds) {
  if (typeof link !== 'string' || !link.startsWith('#')) return link;
  const id = newIds.get(link.slice(1));
  return id ? '#' + id : link;
}

function pointLinksAtCopies(element, newIds) {
  const props = element.props;
  if (!isPlainObject(props)) return;
  if (element.type === 'button') {
    for (const item of [props, ...objectsOf(props.more)]) if ('link' in item) item.link = repointed(item.link, newIds);
  } else if (element.type === 'image' && 'link' in props) {
    props.link = repointed(props.link, newIds);
  } else if (element.type === 'text' && typeof props.text === 'string') {
    // Stored rich text writes every link as href="…" with the address escaped.
    for (const [oldId, newId] of newIds) {
      props.text = props.text.replaceAll(`href="${escapeHtml('#' + oldId)}"`, `href="${escapeHtml('#' + newId)}"`);
    }
  }
}
