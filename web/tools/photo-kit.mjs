// The drawing kit of the templates' sample pictures: flat illustration shapes as SVG text,
// a paper grain and a soft vignette so the pictures read as pictures rather than diagrams.

/// Wrap drawn shapes into a whole SVG picture of the given size, with grain and vignette on top.
export function picture(width, height, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
<defs>
<filter id="grain" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency="0.85" numOctaves="2" seed="7" stitchTiles="stitch"/>
<feColorMatrix type="matrix" values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 0.07"/></filter>
<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/></filter>
<radialGradient id="vignette" cx="50%" cy="45%" r="75%"><stop offset="60%" stop-color="#000" stop-opacity="0"/><stop offset="100%" stop-color="#000" stop-opacity="0.22"/></radialGradient>
</defs>
${body}
<rect width="${width}" height="${height}" filter="url(#grain)"/>
<rect width="${width}" height="${height}" fill="url(#vignette)"/>
</svg>`;
}

const attrs = (extra) => Object.entries(extra).map(([key, value]) => ` ${key.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase())}="${value}"`).join('');

/// Draw a rectangle; `r` rounds its corners.
export const rect = (x, y, w, h, fill, extra = {}) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}"${attrs(extra)}/>`;
/// Draw a circle.
export const circle = (cx, cy, r, fill, extra = {}) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${fill}"${attrs(extra)}/>`;
/// Draw an ellipse.
export const ellipse = (cx, cy, rx, ry, fill, extra = {}) => `<ellipse cx="${cx}" cy="${cy}" rx="${rx}" ry="${ry}" fill="${fill}"${attrs(extra)}/>`;
/// Draw a filled path.
export const path = (d, fill, extra = {}) => `<path d="${d}" fill="${fill}"${attrs(extra)}/>`;
/// Draw a thick rounded line through points, e.g. an arm, a leg, a cable.
export const line = (points, stroke, width, extra = {}) => `<path d="M${points.map((p) => p.join(' ')).join(' L')}" fill="none" stroke="${stroke}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"${attrs(extra)}/>`;
/// Draw text.
export const text = (x, y, words, fill, size, extra = {}) => `<text x="${x}" y="${y}" fill="${fill}" font-size="${size}" font-family="DejaVu Sans, sans-serif"${attrs(extra)}>${words}</text>`;
/// Group shapes, moved and scaled.
export const group = (x, y, scale, shapes) => `<g transform="translate(${x} ${y}) scale(${scale})">${shapes.join('')}</g>`;
/// Fill a rectangle with a vertical gradient from one colour to another.
export function gradientRect(id, x, y, w, h, from, to) {
  return `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${from}"/><stop offset="1" stop-color="${to}"/></linearGradient>${rect(x, y, w, h, `url(#${id})`)}`;
}
/// Draw a blurred shadow under something standing at (cx, cy).
export const shadow = (cx, cy, rx, ry, opacity = 0.25) => ellipse(cx, cy, rx, ry, '#000', { opacity, filter: 'url(#soft)' });

/// Draw a person in flat style, origin at the middle of the hips, 1 unit ≈ 1 px at scale 1.
/// `arms`: two lists of points from the shoulder outwards (left, right); `legs`: 'stand' or 'sit'
/// (knees towards +x); `back`: seen from behind (no face).
export function person({ skin = '#e0ac84', hair = '#3b2a20', hairStyle = 'short', top = '#2f5d8a', bottom = '#2b2d42', shoes = '#222',
  arms = [[[-30, -110], [-42, -50], [-40, 0]], [[30, -110], [42, -50], [40, 0]]], legs = 'stand', back = false, collar = null }) {
  const legShapes = legs === 'sit'
    ? [line([[-10, 0], [60, 4], [66, 120]], bottom, 30), line([[12, 0], [76, 2], [82, 120]], bottom, 30),
      ellipse(76, 124, 20, 9, shoes), ellipse(92, 124, 20, 9, shoes)]
    : [line([[-13, 0], [-16, 140]], bottom, 28), line([[13, 0], [16, 140]], bottom, 28),
      ellipse(-20, 152, 19, 9, shoes), ellipse(20, 152, 19, 9, shoes)];
  const hairShapes = {
    short: path('M-27 -152 Q-28 -186 0 -187 Q28 -186 27 -152 Q18 -170 0 -168 Q-18 -170 -27 -152Z', hair),
    long: path('M-29 -150 Q-32 -190 0 -190 Q32 -190 29 -150 L33 -100 Q20 -108 20 -140 Q0 -168 -20 -140 Q-20 -108 -33 -100Z', hair),
    bun: path('M-27 -152 Q-28 -186 0 -187 Q28 -186 27 -152 Q18 -170 0 -168 Q-18 -170 -27 -152Z', hair) + circle(0, -192, 13, hair),
  }[hairStyle];
  const head = back
    ? [circle(0, -152, 27, skin), path('M-28 -150 Q-30 -190 0 -190 Q30 -190 28 -150 Q28 -128 0 -126 Q-28 -128 -28 -150Z', hair)]
    : [circle(0, -152, 27, skin), hairShapes, circle(-9, -152, 2.6, '#2a1d17'), circle(9, -152, 2.6, '#2a1d17'),
      path('M-7 -139 Q0 -134 7 -139', 'none', { stroke: '#8a4b3a', strokeWidth: 2.4, strokeLinecap: 'round' })];
  return [
    ...legShapes,
    rect(-9, -130, 18, 18, skin),
    path('M-36 -112 Q0 -124 36 -112 L31 -4 Q0 6 -31 -4Z', top),
    collar ? path('M-12 -118 L0 -96 L12 -118Z', collar) : '',
    line(arms[0], top, 22), line(arms[1], top, 22),
    circle(...arms[0].at(-1), 10, skin), circle(...arms[1].at(-1), 10, skin),
    ...head,
  ].join('');
}
