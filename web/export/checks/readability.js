// The readability checks: every page laid out in a hidden frame at a desktop and a phone width,
// measured, and the findings worded.
import { pageList, sharedFooter } from '../../document/tree.js';
import { previewDocument } from '../preview.js';
import { PHONE_WIDTH, measurePage } from './measure.js';
import { photoStore } from './photo-sampling.js';
import { readabilityMessages } from './readability-messages.js';

// The layout widths each page is measured at, in this order.
const LAYOUT_WIDTHS = [1280, PHONE_WIDTH];
const FRAME_HEIGHT = 900;
const LOAD_TIMEOUT_MS = 8000;

// A frame nobody sees or reaches, off-screen to the left; it runs none of the page's scripts.
function hiddenFrame(width, html) {
  const frame = document.createElement('iframe');
  frame.setAttribute('aria-hidden', 'true');
  frame.setAttribute('tabindex', '-1');
  frame.setAttribute('sandbox', 'allow-same-origin');
  frame.style.cssText = `position:fixed;top:0;left:${-width - 200}px;width:${width}px;height:${FRAME_HEIGHT}px;`
    + 'border:0;pointer-events:none;visibility:hidden';
  frame.srcdoc = html;
  return frame;
}

// Waits for the frame's load, at most the timeout; a slow frame is measured as it is.
function loaded(frame) {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, LOAD_TIMEOUT_MS);
    frame.addEventListener('load', () => { clearTimeout(timer); resolve(); }, { once: true });
  });
}

/// Lay out and measure every page; resolves to the readability messages followed by the too-wide ones.
/// Once `wanted()` turns false no further frame is made and the result is empty.
export async function readabilityChecks(doc, { wanted = () => true } = {}) {
  const photos = photoStore();
  const footerId = sharedFooter(doc)?.id ?? '';
  const readable = [];
  const tooWide = [];
  for (const [pageIndex, page] of pageList(doc).entries()) {
    const findings = { readable: new Map(), tooWide: new Map() };
    for (const width of LAYOUT_WIDTHS) {
      if (!wanted()) return [];
      const frame = hiddenFrame(width, previewDocument(doc, page));
      const ready = loaded(frame);
      document.body.append(frame);
      try {
        await ready;
        const frameDocument = frame.contentDocument;
        await frameDocument.fonts.ready;
        await measurePage(frameDocument, { page, pageIndex, footerId, width, photos, findings });
      } finally {
        frame.remove();
      }
    }
    readable.push(...findings.readable.values());
    tooWide.push(...findings.tooWide.values());
  }
  return readabilityMessages(doc, { readable, tooWide });
}
