// Wrapping the words of a selection in links, on any DOM (the rich text box, a text edited on the
// canvas, or jsdom in tests). Words already inside a link are taken out of it first, so one
// selection never leaves links inside links, and the rest of an old link stays as it was.

const FORMATTING = new Set(['STRONG', 'B', 'EM', 'I', 'SPAN', 'FONT', 'U']);
const TEXT = 3;

const tagOf = (node) => node.nodeName.toUpperCase();

// Split the text nodes at the range's ends so that the range begins and ends between nodes; gives
// the bounds of the range afterwards.
function splitEnds(range) {
  let { startContainer: start, startOffset: startAt, endContainer: end, endOffset: endAt } = range;
  if (end.nodeType === TEXT && endAt > 0 && endAt < end.length) end.splitText(endAt);
  if (start.nodeType === TEXT && startAt > 0 && startAt < start.length) {
    const tail = start.splitText(startAt);
    if (end === start) {
      end = tail;
      endAt -= startAt;
    }
    start = tail;
    startAt = 0;
  }
  const bounds = start.ownerDocument.createRange();
  bounds.setStart(start, startAt);
  bounds.setEnd(end, endAt);
  return bounds;
}

// The text nodes wholly inside the bounds, in document order, leaving out empty ones and the
// white space a list keeps between its items.
function textsInside(root, bounds) {
  const walker = root.ownerDocument.createTreeWalker(root, 4);
  const found = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.data) continue;
    if (/^\s*$/.test(node.data) && ['UL', 'OL'].includes(tagOf(node.parentNode))) continue;
    if (bounds.comparePoint(node, 0) === 0 && bounds.comparePoint(node, node.length) === 0) found.push(node);
  }
  return found;
}

function linkAround(root, node) {
  for (let up = node.parentNode; up && up !== root; up = up.parentNode) {
    if (tagOf(up) === 'A') return up;
  }
  return null;
}

// Take a text node out of the link around it: every level between them is split so that the text
// ends up alone in one copy of the link, with copies holding what came before and after; that copy
// then gives way to its contents.
function takeOutOfLink(link, node) {
  for (let current = node; current !== link; current = current.parentNode) {
    const parent = current.parentNode;
    if (current.previousSibling) {
      const before = parent.cloneNode(false);
      while (parent.firstChild !== current) before.appendChild(parent.firstChild);
      parent.parentNode.insertBefore(before, parent);
    }
    if (current.nextSibling) {
      const after = parent.cloneNode(false);
      while (current.nextSibling) after.appendChild(current.nextSibling);
      parent.parentNode.insertBefore(after, parent.nextSibling);
    }
  }
  link.replaceWith(...link.childNodes);
}

// The thing to wrap for a text node: its highest formatting ancestor below the root that holds no
// line break and only collected (or empty) text, else the text node itself.
function wrappable(root, node, collected) {
  let thing = node;
  for (let up = node.parentNode; up && up !== root && FORMATTING.has(tagOf(up)); up = up.parentNode) {
    if (up.querySelector('br')) break;
    const walker = root.ownerDocument.createTreeWalker(up, 4);
    let onlyCollected = true;
    for (let text = walker.nextNode(); text && onlyCollected; text = walker.nextNode()) {
      onlyCollected = !text.data || collected.has(text);
    }
    if (!onlyCollected) break;
    thing = up;
  }
  return thing;
}

// A new link takes in the links to the same address that directly follow it.
function absorbFollowing(link, href) {
  for (let next = link.nextSibling; next && next.nodeType === 1 && tagOf(next) === 'A' && next.getAttribute('href') === href; next = link.nextSibling) {
    while (next.firstChild) link.appendChild(next.firstChild);
    next.remove();
  }
}

/// Wrap the words of a range inside `root` in links to `href`; returns the new links, in order (none for a collapsed
/// range or one outside the root).
export function wrapRangeInLinks(root, range, href) {
  if (range.collapsed || !root.contains(range.commonAncestorContainer)) return [];
  const bounds = splitEnds(range);
  const texts = textsInside(root, bounds);
  for (const node of texts) {
    const link = linkAround(root, node);
    if (link) takeOutOfLink(link, node);
  }
  const collected = new Set(texts);
  const things = [...new Set(texts.map((node) => wrappable(root, node, collected)))];
  const links = things.map((thing) => {
    const link = root.ownerDocument.createElement('a');
    link.setAttribute('href', href);
    thing.parentNode.insertBefore(link, thing);
    link.appendChild(thing);
    return link;
  });
  for (const link of links) {
    if (root.contains(link)) absorbFollowing(link, href);
  }
  return links.filter((link) => root.contains(link));
}
