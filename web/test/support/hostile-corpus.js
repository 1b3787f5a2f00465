// Crafted project files, made from a fixed seed: payloads in every string field, wrong types,
// deep nesting, huge strings, duplicate ids, "__proto__" keys and unpaired surrogates. Every
// payload that runs sets `top.__loomwellTrap` and opens an alert, and every address that loads
// something points at the trap server, so a test sees whatever ran or left the page.
import { hostileInputs } from './richtext-corpus.js';
import { mutate, random } from './fuzz.js';

/// Holds the name of the page global that a payload sets when it runs.
export const TRAP_GLOBAL = '__loomwellTrap';
const run = `top.${TRAP_GLOBAL}=!alert(1)`;

// Every kind of value a project file may hold, with all six element kinds, two pages and a shared footer.
function baseDocument() {
  const look = { shape: 'pill', color: '#123456', font: 'fraunces', size: 'xlarge', outline: 'thick' };
  const background = { type: 'image', value: '#333333', image: 'data:image/png;base64,AAAA', focal: 'left top', overlay: { color: 'dark', strength: 40 } };
  const elements = [
    { id: 'el-text', type: 'text', colSpan: 6, props: { text: 'Words', variant: 'heading', align: 'center', font: 'figtree', color: '#222222', textSize: 'large', textWidth: 'narrow' } },
    { id: 'el-image', type: 'image', colSpan: 6, props: { src: 'data:image/png;base64,AAAA', alt: 'Photo', fit: 'contain', shape: 'wide', corners: 'square', focal: 'right top', link: 'https://example.com', openInNewTab: true } },
    { id: 'el-button', type: 'button', colSpan: 4, props: { text: 'Call', link: 'tel:+3612345', linkKind: 'phone', style: 'secondary', look, align: 'center', more: [{ text: 'Mail', link: 'mailto:a@b.example' }] } },
    { id: 'el-spacer', type: 'spacer', props: { height: 'large' } },
    { id: 'el-social', type: 'social', props: { align: 'left', size: 'large', color: '#aa0000' } },
    { id: 'el-card', type: 'card', colSpan: 6, props: { padding: 'small', radius: 'round', place: 'center center', background: { ...background }, children: [{ id: 'el-child', type: 'text', props: { text: 'In a card' } }] } },
  ];
  return {
    formatVersion: 6,
    edition: 2027,
    site: {
      settings: {
        siteName: 'Café', description: 'Coffee', siteUrl: 'https://cafe.example', lang: 'hu', accent: '#2b6a4f', textScale: 2,
        fonts: { heading: 'fraunces', body: 'figtree' }, buttonShape: 'pill', buttonSize: 'small', buttonOutline: 'thin', buttonFont: 'figtree',
        buttonColor: '#112233', linkColor: '#445566', linkColorDark: '#ffffff', linkUnderline: 'hover', socialColor: '#010203',
        shareMode: 'own', shareImage: 'data:image/png;base64,AAAA', favicon: 'data:image/png;base64,AAAA', socialBottom: true,
        social: { facebook: 'cafe', instagram: 'cafe', tiktok: 'cafe', youtube: 'cafe', whatsapp: '+3612345', x: 'cafe' },
        nav: {
          enabled: true, sticky: false, bg: 'own', bgColor: '#fafafa', nameFont: 'fraunces', linkFont: 'figtree', nameColor: 'accent',
          linkColor: '#333333', linkUnderline: 'always', logo: 'data:image/png;base64,AAAA', logoMode: 'only',
          button: { show: true, text: 'Call us', link: 'tel:+3612345', linkKind: 'phone' },
          extraLinks: [{ text: 'Shop', link: 'https://shop.example', newTab: true }], sectionTicks: ['sec-top'],
        },
      },
      pages: [
        { id: 'home', name: 'Home', inNav: true, navLabel: 'Home', description: 'Welcome', sections: [{
          id: 'sec-top', sectionType: 'hero', padding: 'large', textTone: 'light', toneManual: true, inNav: true, navLabel: 'Top', background,
          rows: [{ id: 'row-a', align: 'equal', elements: elements.slice(0, 3) }, { id: 'row-b', elements: elements.slice(3) }],
        }] },
        { id: 'pg-menu', name: 'Menu', inNav: true, navLabel: 'Menu', sections: [{ id: 'sec-menu', rows: [{ id: 'row-c', elements: [{ id: 'el-menu', type: 'text', props: { text: '<ul><li>Tea</li></ul>' } }] }] }] },
      ],
      footer: { id: 'sec-foot', sectionType: 'footer', inNav: true, navLabel: 'Footer', rows: [{ id: 'row-f', elements: [{ id: 'el-foot', type: 'text', props: { text: '© Café' } }] }] },
    },
  };
}

// Every string of the base document, by its path: the fields a crafted file fills with payloads.
function stringPaths(value, path = [], found = []) {
  if (typeof value === 'string') found.push(path);
  else if (typeof value === 'object' && value !== null) for (const key of Object.keys(value)) stringPaths(value[key], [...path, key], found);
  return found;
}

function setAt(doc, path, value) {
  let parent = doc;
  for (const key of path.slice(0, -1)) parent = parent[key];
  parent[path.at(-1)] = value;
}

// Payloads that break out of attributes, style rules, addresses and the page's markup.
function payloads(trap) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" onload="${run}"><script>${run}</script><image href="${trap}/svg-image"/></svg>`;
  const fromSanitiserTests = hostileInputs.map((input) => input.replaceAll('alert(1)', run).replaceAll('//example.invalid/x.js', `${trap}/script.js`));
  return [...fromSanitiserTests,
    `"><img src=x onerror=${run}>`, `'><svg onload=${run}>`, `</title><script>${run}</script>`, `</style><script>${run}</script>`,
    `</textarea><script>${run}</script>`, `javascript:${run}`, ` JaVaScRiPt:${run}`, `data:text/html,<script>${run}</script>`,
    `#"><script>${run}</script>`, `page:home"><script>${run}</script>`, `tel:1" onclick="${run}`, `mailto:a@b.example?x="><script>${run}</script>`,
    `${trap}/address`, `//${new URL(trap).host}/schemeless`, `red;background:url(${trap}/css)`, `#fff}*{background:url(${trap}/rule)}`,
    `#123456");background:url(${trap}/quoted);x:("`, `Georgia'</style><script>${run}</script>`, `x;}@import url(${trap}/import);`,
    `expression(${run})`, `url(${trap}/url)`, `\\"><img src=x onerror=${run}>`, `{{constructor.constructor('${run}')()}}`, `\${${run}}`,
    `<img src=${trap}/img>`, `<link rel=stylesheet href=${trap}/link>`, `<iframe src=${trap}/frame></iframe>`,
    `data:image/svg+xml;utf8,${svg}`, `data:image/svg+xml;base64,${btoa(svg)}`, `data:image/png;base64,AAAA" onerror="${run}`,
    `data:image/png;base64,AAAA'); background:url(${trap}/background); x:url('`, `data:image/gif;base64,R0lGOD)}</style><script>${run}</script>`,
    `data:image/jpeg;base64,/9j/" srcset="${trap}/srcset 1x`, `https://example.com/" onmouseover="${run}`,
  ];
}

// A picture field reads only data: addresses of pictures; half its payloads arrive in that form.
const pictureKeys = new Set(['src', 'image', 'logo', 'favicon', 'shareImage']);
const asPicture = (payload, n) => (n % 2 ? `data:image/png;base64,AAAA${payload}` : payload);

function payloadFiles(pool) {
  const fields = stringPaths(baseDocument());
  return Array.from({ length: 120 }, (_, n) => {
    const doc = baseDocument();
    fields.forEach((path, f) => {
      const payload = pool[(n + f * 37) % pool.length];
      setAt(doc, path, pictureKeys.has(path.at(-1)) ? asPicture(payload, n + f) : payload);
    });
    return { kind: 'payloads in every field', doc };
  });
}

function wrongTypeFiles(pool, next) {
  return Array.from({ length: 30 }, () => {
    const doc = baseDocument();
    for (let round = 0; round < 3; round++) mutate(doc, next, [...pool.slice(0, 8), [pool[9]], { text: pool[10] }, 12, null, false, [[[]]]]);
    return { kind: 'wrong types', doc };
  });
}

// The base document's text with the string field that `change` set to MARK replaced by raw JSON text.
const MARK = 'MARK-OF-A-CRAFTED-PART';
function textWith(change, json) {
  const [head, tail] = JSON.stringify(withDoc(change)).split(`"${MARK}"`);
  return head + json + tail;
}

// JSON text nested `depth` deep (too deep for a recursive writer), with a payload at the bottom.
const nestedText = (depth, open, bottom, close) => open.repeat(depth) + bottom + close.repeat(depth);

function deepFiles(pool) {
  const firstProps = (doc) => { doc.site.pages[0].sections[0].rows[0].elements[0].props = MARK; };
  const nav = (doc) => { doc.site.settings.nav = MARK; };
  const lastElement = (doc) => { doc.site.pages[0].sections[0].rows[1].elements.push(MARK); };
  const files = [];
  for (const depth of [100, 5_000, 100_000]) {
    files.push(textWith(firstProps, nestedText(depth, '{"children":[{"props":', JSON.stringify({ text: pool[0] }), '}]}')));
    files.push(textWith(nav, nestedText(depth, '[', JSON.stringify(pool[1]), ']')));
    const bottom = JSON.stringify({ id: 'el-bottom', type: 'text', props: { text: pool[2] } });
    files.push(textWith(lastElement, nestedText(depth, '{"id":"el-deep","type":"card","props":{"children":[', bottom, ']}}')));
  }
  return [
    ...files.map((text) => ({ kind: 'deep nesting', text })),
    { kind: 'deep nesting', doc: withDoc((doc) => { doc.site.pages[0].sections[0].rows[0].elements[0].props.text = '<b>'.repeat(20_000) + pool[3]; }) },
  ];
}

function withDoc(change) {
  const doc = baseDocument();
  change(doc);
  return doc;
}

// Every id in the document set to one of a few values, so pages, sections, rows and elements collide.
function duplicateIdFiles() {
  const collisions = ['home', 'sec-top', 'el-text', 'row-a', 'x', 'pg-menu'];
  return collisions.map((id) => ({ kind: 'duplicate ids', doc: withDoc((doc) => { setEveryId(doc, () => id); }) }))
    .concat([0, 1, 2, 3].map((n) => ({ kind: 'duplicate ids', doc: withDoc((doc) => {
      setEveryId(doc, (old) => (old.startsWith(['el', 'row', 'sec', 'pg'][n]) ? 'same' : old));
    }) })));
}

function setEveryId(value, make) {
  if (typeof value !== 'object' || value === null) return;
  if (typeof value.id === 'string') value.id = make(value.id);
  for (const item of Object.values(value)) setEveryId(item, make);
}

// JSON text where "__proto__" and "constructor" are keys of the file, which must stay plain keys.
function prototypeFiles(pool) {
  const pollution = JSON.stringify({ polluted: pool[0], innerHTML: pool[1], src: `javascript:${run}`, text: pool[2], toString: pool[3], enabled: true });
  const places = ['{', '"settings":{', '"nav":{', '"props":{', '"background":{', '"social":{', '"look":{', '"overlay":{'];
  const files = places.map((place) => {
    const text = JSON.stringify(baseDocument()).replace(place, `${place}"__proto__":${pollution},`);
    return { kind: '"__proto__" keys', text };
  });
  files.push({ kind: '"__proto__" keys', text: JSON.stringify(baseDocument()).replace('"props":{', `"props":{"constructor":{"prototype":${pollution}},`) });
  files.push({ kind: '"__proto__" keys', text: JSON.stringify(baseDocument()).replaceAll('"id":', '"__proto__":{"id":"el-x"},"id":') });
  return files;
}

// Unpaired halves of surrogate pairs in every field, in names that become file names, and in addresses.
function surrogateFiles() {
  const halves = ['\ud800', '\udfff', 'a\ud83d', '\ude00b', '\udc00\ud800'];
  const fields = stringPaths(baseDocument());
  return halves.flatMap((half, n) => [
    { kind: 'unpaired surrogates', doc: withDoc((doc) => fields.forEach((path, f) => setAt(doc, path, f % 2 ? half : `${doc.site.settings.siteName}${half}`))) },
    { kind: 'unpaired surrogates', doc: withDoc((doc) => fields.forEach((path) => {
      const value = pathValue(baseDocument(), path);
      setAt(doc, path, n % 2 ? `${value}${half}` : `${half}${value}`);
    })) },
  ]);
}

function pathValue(doc, path) {
  return path.reduce((value, key) => value[key], doc);
}

// Files whose whole shape is wrong, or that lean on the reader's migrations and its tolerance.
function shapeFiles(pool) {
  const shapes = [
    (doc) => { doc.site = [doc.site]; },
    (doc) => { doc.site.pages = { 0: doc.site.pages[0], length: 1 }; },
    (doc) => { doc.site.pages = []; },
    (doc) => { doc.site.pages = Array.from({ length: 60 }, (_, n) => ({ id: `pg-${n}`, name: pool[n % pool.length], inNav: true, navLabel: pool[(n + 1) % pool.length] })); },
    (doc) => { doc.site.pages[0].sections[0].rows[0].elements = Array.from({ length: 300 }, (_, n) => ({ id: `el-${n}`, type: 'text', colSpan: '3', props: { text: pool[n % pool.length] } })); },
    (doc) => { doc.formatVersion = 1; doc.site.pages[0].sections[0].rows[0].elements[0].props.text = `${pool[5]}\r\n${pool[6]}`; },
    (doc) => { doc.formatVersion = 1e308; },
    (doc) => { doc.formatVersion = -1; delete doc.site.settings.textScale; },
    (doc) => { doc.site.settings = pool[7]; },
    (doc) => { doc.site.footer = [doc.site.footer]; },
    (doc) => { doc.site.pages[0].sections = [pool[8], null, 7, [doc.site.pages[0].sections[0]], doc.site.pages[0].sections[0]]; },
  ];
  const files = shapes.map((change) => ({ kind: 'odd shapes', doc: withDoc(change) }));
  // The last of two equal keys wins in JSON; a byte order mark and trailing text are not JSON.
  const text = JSON.stringify(baseDocument());
  files.push({ kind: 'odd shapes', text: text.replace('"siteName":', `"siteName":${JSON.stringify(pool[9])},"siteName":`) });
  files.push({ kind: 'odd shapes', text: `\ufeff${text}` });
  files.push({ kind: 'odd shapes', text: `${text}<script>${run}</script>` });
  return files;
}

/// Build the text of a corpus file; a huge one is kept as a recipe (head, filler repeated, tail) until needed.
export function corpusText(file) {
  return file.text ?? file.recipe.head + file.recipe.filler.repeat(file.recipe.count) + file.recipe.tail;
}

// Files with one string of about 50 MB, kept as recipes: a field's text repeated, then a payload.
function hugeFiles(pool) {
  const huge = [
    ['rich text', (doc) => { doc.site.pages[0].sections[0].rows[0].elements[0].props.text = MARK; }, '', '<i>x</i> ', pool[4]],
    ['site name', (doc) => { doc.site.settings.siteName = MARK; }, '', 'Café ', `"><script>${run}</script>`],
    ['picture', (doc) => { doc.site.pages[0].sections[0].rows[0].elements[1].props.src = MARK; }, 'data:image/png;base64,', 'AAAA', `AAAA" onerror="${run}`],
  ];
  return huge.map(([field, change, lead, filler, payload]) => {
    const [head, tail] = textWith(change, MARK).split(MARK);
    const quoted = (text) => JSON.stringify(text).slice(1, -1);
    return {
      kind: 'a 50 MB string',
      field,
      recipe: { head: `${head}"${quoted(lead)}`, filler: quoted(filler), count: Math.ceil(50e6 / filler.length), tail: `${quoted(payload)}"${tail}` },
    };
  });
}

/// Make the corpus: at least 200 files `{ name, kind, text | recipe }` (a recipe with the `field` it fills), the same every time; addresses point at `trap`.
export function hostileCorpus({ trap = 'http://127.0.0.1:9/trap' } = {}) {
  const next = random(2427);
  const pool = payloads(trap);
  const files = [
    ...payloadFiles(pool), ...wrongTypeFiles(pool, next), ...deepFiles(pool), ...duplicateIdFiles(),
    ...prototypeFiles(pool), ...surrogateFiles(), ...shapeFiles(pool), ...hugeFiles(pool),
  ];
  return files.map(({ doc, ...file }, n) => ({
    name: `hostile-${String(n).padStart(3, '0')}.loomwell`,
    ...file,
    ...(doc ? { text: JSON.stringify(doc) } : {}),
  }));
}
