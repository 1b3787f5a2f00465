// Measuring one laid-out page in a frame: the contrast of every text and button against what is
// really behind it, and, at phone width, headings whose lines stick out of their box.
import { channelLuminance, luminanceContrast } from '../../document/colour.js';
import { isPicture } from '../../document/pictures.js';
import { FOOTER_PLACE } from './places.js';
import { layOver, readAnchor, readPhotoLayers, readRgb } from './css-values.js';
import { photoContrast } from './photo-sampling.js';

// The lowest acceptable contrast of body text and ordinary buttons, and of headings,
// subheadings and large buttons.
const NORMAL_THRESHOLD = 4.5;
const LARGE_THRESHOLD = 3;
/// Holds the layout width at which headings must fit.
export const PHONE_WIDTH = 390;

const WHITE = [255, 255, 255];
const isHeading = (element) => element.matches('.variant-heading, .variant-subheading');
const isButton = (element) => element.classList.contains('cw-btn');

function isLargeButton(style) {
  const size = parseFloat(style.fontSize);
  return size >= 23.99 || (size >= 18.66 && Number(style.fontWeight) >= 700);
}

function threshold(element, view) {
  if (isHeading(element)) return LARGE_THRESHOLD;
  return isButton(element) && isLargeButton(view.getComputedStyle(element)) ? LARGE_THRESHOLD : NORMAL_THRESHOLD;
}

// What is behind text: walked up to the first button, card or section that gives a photo or a colour.
function backgroundOf(parent, view) {
  for (let holder = parent; holder; holder = holder.parentElement) {
    if (!holder.matches('.cw-btn, .cw-el-card, .cw-section')) continue;
    const style = view.getComputedStyle(holder);
    if (!isButton(holder) && style.backgroundImage.includes('url(')) {
      const photo = readPhotoLayers(style.backgroundImage);
      if (photo && isPicture(photo.url)) {
        return { photo: { ...photo, holder, anchor: readAnchor(style.backgroundPosition) } };
      }
    }
    const colour = readRgb(style.backgroundColor);
    if (colour && colour[3] > 0) return { colour: layOver(colour, WHITE) };
  }
  return { colour: WHITE };
}

function lineBoxes(node, doc) {
  const range = doc.createRange();
  range.selectNodeContents(node);
  return [...range.getClientRects()];
}

// The contrast of one text node, with whether it sits on a photo; null when it cannot be measured.
async function nodeContrast(node, view, photos) {
  const parent = node.parentElement;
  const style = view.getComputedStyle(parent);
  if (style.visibility === 'hidden' || style.display === 'none') return null;
  const text = readRgb(style.color);
  if (!text) return null;
  const behind = backgroundOf(parent, view);
  if (behind.colour) {
    const ink = layOver(text, behind.colour);
    return { ratio: luminanceContrast(channelLuminance(...ink), channelLuminance(...behind.colour)), photo: false };
  }
  const image = await photos(behind.photo.url);
  if (!image) return null;
  const ratio = photoContrast({
    image,
    box: behind.photo.holder.getBoundingClientRect(),
    anchor: behind.photo.anchor,
    overlay: behind.photo.overlay,
    lines: lineBoxes(node, parent.ownerDocument),
    text,
  });
  return ratio === null ? null : { ratio, photo: true };
}

// The text node of an element with the lowest contrast below its threshold, or null.
async function worstText(element, view, photos) {
  const limit = threshold(element, view);
  const walker = element.ownerDocument.createTreeWalker(element, view.NodeFilter.SHOW_TEXT);
  let worst = null;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!/\S/.test(node.data)) continue;
    const measured = await nodeContrast(node, view, photos);
    if (measured && measured.ratio < limit && (!worst || measured.ratio < worst.ratio)) {
      worst = { ...measured, words: node.data };
    }
  }
  return worst;
}

// A heading is too wide when a line of its h1 or h2 sticks out more than a pixel on either side
// once its words may no longer break inside (the site breaks them rather than scroll sideways).
function headingTooWide(element) {
  const tag = element.querySelector(':scope > h1, :scope > h2');
  if (!tag) return null;
  tag.style.overflowWrap = 'normal';
  const box = tag.getBoundingClientRect();
  const lines = lineBoxes(tag, element.ownerDocument);
  tag.style.removeProperty('overflow-wrap');
  return lines.some((line) => line.left < box.left - 1 || line.right > box.right + 1) ? tag.textContent : null;
}

/// Measure the page laid out in a frame, adding to the page's findings (keyed by section id and index) of this run.
export async function measurePage(frameDocument, { page, pageIndex, footerId, width, photos, findings }) {
  const view = frameDocument.defaultView;
  const sections = [...frameDocument.querySelectorAll('.cw-section')];
  for (const [sectionIndex, section] of sections.entries()) {
    const shared = Boolean(footerId) && section.id === footerId;
    if (shared && pageIndex > 0) continue;
    const where = { sectionId: section.id, place: shared ? FOOTER_PLACE : page.id };
    const elements = [...section.querySelectorAll('.cw-el-text, .cw-btn')];
    for (const [elementIndex, element] of elements.entries()) {
      const key = `${section.id || sectionIndex}:${elementIndex}`;
      const order = pageIndex * 100_000_000 + sectionIndex * 10_000 + elementIndex;
      if (width === PHONE_WIDTH && isHeading(element) && !findings.tooWide.has(key)) {
        const words = headingTooWide(element);
        if (words !== null) findings.tooWide.set(key, { ...where, words, order });
      }
      if (findings.readable.has(key)) continue;
      const worst = await worstText(element, view, photos);
      if (worst) findings.readable.set(key, { ...where, ...worst, button: isButton(element), order });
    }
  }
}
