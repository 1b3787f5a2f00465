// The words of the readability findings: where on the page, which words, and the "more" lines.
import { builderName, sectionType } from '../../document/sections.js';
import { pageList, sectionsOf, sharedFooter } from '../../document/tree.js';
import { FOOTER_PLACE, isMultiPage, placePhrase, quotedWords } from './places.js';

// How many findings of one kind are listed whole; beyond it the first three and a "more" line.
const LIST_LIMIT = 4;

// The finding's section and its index on its page; the shared footer has no index.
function sectionOf(doc, finding) {
  if (finding.place === FOOTER_PLACE) {
    const footer = sharedFooter(doc);
    return footer && footer.id === finding.sectionId ? { section: footer, index: -1 } : null;
  }
  const page = pageList(doc).find((candidate) => candidate.id === finding.place);
  const sections = sectionsOf(page);
  const index = sections.findIndex((section) => section.id === finding.sectionId);
  return index >= 0 ? { section: sections[index], index } : null;
}

// Where on its page a finding is: "in the top section", "in the footer", "in the … section", "in section N from the top".
function placeInPage(doc, finding) {
  const found = sectionOf(doc, finding);
  if (!found) return 'on the page';
  if (found.index === 0) return 'in the top section';
  if (found.index < 0 || sectionType(found.section) === 'footer') return 'in the footer';
  const name = builderName(found.section);
  return name ? `in the ${name} section` : `in section ${found.index + 1} from the top`;
}

// A message about a page's own section gets that page named in front on a site of several pages.
function onItsPage(doc, finding, message) {
  if (!isMultiPage(doc) || finding.place === FOOTER_PLACE) return message;
  const phrase = placePhrase(doc, new Map([[finding.place, 1]]));
  return phrase ? `${phrase}, ${message.replace(/^The /, 'the ')}` : message;
}

function readableMessage(doc, finding) {
  const words = quotedWords(finding.words);
  const place = placeInPage(doc, finding);
  const message = finding.button
    ? `The ${words} button ${place} is hard to read.`
    : `${words} ${place} is hard to read on ${finding.photo ? 'the photo behind it' : 'its background'}.`;
  return onItsPage(doc, finding, message);
}

function tooWideMessage(doc, finding) {
  const message = `The heading ${quotedWords(finding.words)} ${placeInPage(doc, finding)} is too wide for a phone screen. Try a smaller Text size or a shorter word.`;
  return onItsPage(doc, finding, message);
}

// A long list keeps its first three messages and says how many more there are.
function limited(messages, more) {
  return messages.length > LIST_LIMIT ? [...messages.slice(0, 3), more(messages.length - 3)] : messages;
}

const byOrder = (a, b) => a.order - b.order;

/// Word the readability findings, then the too-wide ones, each sorted by order key and cut with a "more" line.
export function readabilityMessages(doc, { readable, tooWide }) {
  return [
    ...limited([...readable].sort(byOrder).map((finding) => readableMessage(doc, finding)),
      (count) => `${count} more pieces of text are hard to read too.`),
    ...limited([...tooWide].sort(byOrder).map((finding) => tooWideMessage(doc, finding)),
      (count) => `${count} more headings are too wide for a phone screen too.`),
  ];
}
