// The strict check an SVG picture passes before it counts as a picture. Exported pictures are
// files on the website's address, and an SVG file opened by itself runs any script it holds, so
// only drawings pass: SVG drawing elements and presentation attributes, nothing that runs, and
// no reference outside the picture except embedded (data:) raster images. The check reads the
// text itself, token by token, and refuses whatever it does not know.

const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';
const XLINK_NAMESPACE = 'http://www.w3.org/1999/xlink';

const ELEMENTS = new Set([
  'svg', 'g', 'defs', 'title', 'desc', 'symbol', 'use', 'path', 'rect', 'circle', 'ellipse', 'line', 'polyline',
  'polygon', 'text', 'tspan', 'linearGradient', 'radialGradient', 'stop', 'clipPath', 'mask', 'pattern', 'image',
  'marker', 'filter', 'feGaussianBlur', 'feOffset', 'feBlend', 'feColorMatrix', 'feFlood', 'feComposite', 'feMerge',
  'feMergeNode', 'feMorphology', 'feDropShadow',
]);

const ATTRIBUTES = new Set([
  // Presentation attributes.
  'fill', 'fill-opacity', 'fill-rule', 'stroke', 'stroke-width', 'stroke-opacity', 'stroke-linecap', 'stroke-linejoin',
  'stroke-miterlimit', 'stroke-dasharray', 'stroke-dashoffset', 'opacity', 'color', 'clip-path', 'clip-rule', 'mask',
  'filter', 'font-family', 'font-size', 'font-weight', 'font-style', 'font-variant', 'font-stretch', 'text-anchor',
  'dominant-baseline', 'alignment-baseline', 'baseline-shift', 'letter-spacing', 'word-spacing', 'text-decoration',
  'writing-mode', 'direction', 'display', 'visibility', 'overflow', 'stop-color', 'stop-opacity', 'flood-color',
  'flood-opacity', 'lighting-color', 'color-interpolation', 'color-interpolation-filters', 'shape-rendering',
  'text-rendering', 'image-rendering', 'vector-effect', 'marker-start', 'marker-mid', 'marker-end', 'paint-order',
  'transform', 'transform-origin',
  // Geometry and structure.
  'id', 'class', 'x', 'y', 'x1', 'y1', 'x2', 'y2', 'cx', 'cy', 'r', 'rx', 'ry', 'fx', 'fy', 'fr', 'width', 'height', 'd',
  'points', 'viewBox', 'preserveAspectRatio', 'pathLength', 'offset', 'gradientUnits', 'gradientTransform',
  'spreadMethod', 'patternUnits', 'patternContentUnits', 'patternTransform', 'clipPathUnits', 'maskUnits',
  'maskContentUnits', 'markerWidth', 'markerHeight', 'markerUnits', 'refX', 'refY', 'orient', 'dx', 'dy', 'rotate',
  'textLength', 'lengthAdjust', 'version', 'xml:space', 'filterUnits', 'primitiveUnits', 'in', 'in2', 'result',
  'stdDeviation', 'mode', 'operator', 'k1', 'k2', 'k3', 'k4', 'type', 'values', 'radius', 'baseProfile',
]);

// Embedded raster images are the one outside reference allowed, and only on "image".
const RASTER_DATA = /^data:image\/(?:png|jpeg|gif|webp)[;,]/i;
// A url() that points anywhere but at an id inside the picture.
const OUTSIDE_URL = /url\(\s*['"]?(?!#)/i;
const PREDEFINED = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

// The text of an SVG data URI, or null when it does not decode.
function svgText(dataUri) {
  const comma = dataUri.indexOf(',');
  if (comma < 0) return null;
  const body = dataUri.slice(comma + 1);
  try {
    if (/;base64$/i.test(dataUri.slice(0, comma))) {
      const binary = atob(body);
      const bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    }
    return decodeURIComponent(body);
  } catch {
    return null;
  }
}

// Text with XML's predefined and numeric references replaced; null when it holds any other reference.
function decodeReferences(text) {
  let bad = false;
  const decoded = text.replace(/&([^;&]*);?/g, (whole, name) => {
    if (!whole.endsWith(';')) bad = true;
    else if (Object.hasOwn(PREDEFINED, name)) return PREDEFINED[name];
    else if (/^#[0-9]{1,7}$/.test(name) || /^#x[0-9a-fA-F]{1,6}$/.test(name)) {
      const code = name[1] === 'x' ? parseInt(name.slice(2), 16) : Number(name.slice(1));
      if (code > 0 && code <= 0x10ffff) return String.fromCodePoint(code);
      bad = true;
    } else bad = true;
    return '';
  });
  return bad ? null : decoded;
}

const ATTRIBUTE = /\s+([A-Za-z_][\w.:-]*)\s*=\s*(?:"([^"<]*)"|'([^'<]*)')/y;

// Whether one attribute of an element may stay in a picture.
function attributeAllowed(element, name, value) {
  if (name === 'xmlns') return value === SVG_NAMESPACE;
  if (name === 'xmlns:xlink') return value === XLINK_NAMESPACE;
  if (name === 'href' || name === 'xlink:href') {
    if (element === 'use') return value.startsWith('#');
    return element === 'image' && RASTER_DATA.test(value);
  }
  return ATTRIBUTES.has(name) && !OUTSIDE_URL.test(value);
}

// Read the attributes of a start tag from `at`; the index after them, or -1 when one is refused.
function readAttributes(svg, at, element) {
  const seen = new Set();
  ATTRIBUTE.lastIndex = at;
  for (let match = ATTRIBUTE.exec(svg); match; match = ATTRIBUTE.exec(svg)) {
    const [, name, double, single] = match;
    const value = decodeReferences(double ?? single);
    if (value === null || seen.has(name) || !attributeAllowed(element, name, value)) return -1;
    seen.add(name);
    at = ATTRIBUTE.lastIndex;
  }
  return at;
}

/// Tell whether an SVG text is a plain drawing: known elements and attributes only, one "svg" root, well nested.
export function isPlainSvgDrawing(svg) {
  let at = /^\uFEFF?\s*(?:<\?xml\s[^?<>]*\?>)?/.exec(svg)[0].length;
  const open = [];
  let roots = 0;
  while (at < svg.length) {
    const lt = svg.indexOf('<', at);
    const textEnd = lt < 0 ? svg.length : lt;
    if (decodeReferences(svg.slice(at, textEnd)) === null) return false;
    if (open.length === 0 && svg.slice(at, textEnd).trim() !== '') return false;
    if (lt < 0) break;
    if (svg.startsWith('<!--', lt)) {
      const end = svg.indexOf('-->', lt + 4);
      if (end < 0) return false;
      at = end + 3;
      continue;
    }
    const tag = /^<(\/?)([A-Za-z][\w-]*)/.exec(svg.slice(lt, lt + 64));
    if (!tag || !ELEMENTS.has(tag[2])) return false;
    const [whole, closing, name] = tag;
    if (closing) {
      const end = /^\s*>/.exec(svg.slice(lt + whole.length, lt + whole.length + 64));
      if (!end || open.pop() !== name) return false;
      at = lt + whole.length + end[0].length;
      continue;
    }
    if (open.length === 0 && (name !== 'svg' || ++roots > 1)) return false;
    const afterAttributes = readAttributes(svg, lt + whole.length, name);
    if (afterAttributes < 0) return false;
    const end = /^\s*(\/?)>/.exec(svg.slice(afterAttributes, afterAttributes + 64));
    if (!end) return false;
    if (!end[1]) open.push(name);
    at = afterAttributes + end[0].length;
  }
  return open.length === 0 && roots === 1;
}

/// Tell whether an SVG picture's data URI decodes to a plain drawing (see isPlainSvgDrawing).
export function isPlainSvgPicture(dataUri) {
  const svg = svgText(dataUri);
  return svg !== null && isPlainSvgDrawing(svg);
}
