// Taking pictures in, as a person chooses files, in Chromium and in the real program: the rules
// (sizes, formats, budgets, notes, undo) hold in both engines, whose encoders make different bytes.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { element, plainDocument, row, section } from '../test/support/documents.js';
import { editorTest } from './driver/engines.mjs';
import { chooseFixture, describePicture, makePageFixtures, makePhotoFixture, pngFixtures } from './picture-fixtures.mjs';

const pngs = pngFixtures();
const placeholder = 'data:image/svg+xml;utf8,' + encodeURIComponent('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600"><rect width="800" height="600" fill="#cde"/></svg>');
const site = plainDocument();
site.site.pages[0].sections = [
  section('sec-a', [row('r1', element('el-pic', 'image', { src: placeholder, alt: 'Our café' }))]),
  section('sec-b', [], { padding: 'large' }),
];

const photos = {
  photo4000: { width: 4000, height: 3000, look: 'grainy', amount: 0.35, quality: 0.95 },
  tall300: { width: 300, height: 3000, look: 'grainy', quality: 0.9 },
  portrait: { width: 600, height: 1200, look: 'bands', quality: 0.9 },
};

// Open a document with the picture element and make the PNG files in the page.
async function openWithPngs(editor, doc) {
  await editor.openProject(doc);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-pic"] img'));
  await editor.evaluate(makePageFixtures, pngs);
}

// Open the fixture site and make the picture files in the page: the PNGs, and the photos named.
async function openSite(editor, ...photoNames) {
  await openWithPngs(editor, site);
  for (const name of photoNames) await editor.evaluate(makePhotoFixture, name, photos[name]);
}

// Wait until fn(...args) is truthy in the page, as long as a busy machine needs to encode a large photo.
async function settled(editor, fn, ...args) {
  const end = Date.now() + 120_000;
  for (;;) {
    const value = await editor.evaluate(fn, ...args);
    if (value || Date.now() > end) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Choose a fixture in a file input; resolves to the note's text right after the choice.
async function choose(editor, selector, name, note) {
  await editor.evaluate(chooseFixture, selector, name);
  return editor.text(`#propBody [${note}]`);
}

// Choose a value in a panel list as a person does.
const pick = (editor, key, value) => editor.evaluate((k, v) => {
  const list = document.querySelector(`#propBody [data-field="${k}"]`);
  list.value = v;
  list.dispatchEvent(new Event('change', { bubbles: true }));
}, key, value);

// Describe a picture by its address, in the page (see describePicture).
const describeInPage = (editor, address) => editor.evaluate((describe, a) => (0, eval)(`(${describe})`)(a), describePicture.toString(), address);
// Describe the picture an element on the page shows.
const pictureAt = async (editor, selector) => describeInPage(editor, await editor.attribute(selector, 'src'));
const canvasPicture = (editor) => pictureAt(editor, '#canvas [data-el-id="el-pic"] img');

const whiteish = ([r, g, b, a]) => r > 240 && g > 240 && b > 240 && a === 255;

// Wait until the canvas shows the placeholder drawing again (a drawing, not a PNG or JPEG).
async function showsPlaceholder(editor) {
  assert.ok(await settled(editor, async () => {
    const image = document.querySelector('#canvas [data-el-id="el-pic"] img');
    return image && (await (await fetch(image.src)).blob()).type === 'image/svg+xml';
  }));
}

async function doubleClickPicture(editor) {
  await editor.doubleClick('#canvas [data-el-id="el-pic"]');
  await editor.waitFor(() => document.getElementById('photoPick'));
}

editorTest('a double click on a picture takes a 200 KB PNG as it came and a 400 KB PNG as a JPEG on white', async (editor, t) => {
  await openSite(editor);
  await doubleClickPicture(editor);
  assert.deepEqual(await editor.evaluate(() => {
    const pick = document.getElementById('photoPick');
    return [pick.type, pick.accept, pick.tabIndex, pick.offsetWidth <= 1];
  }), ['file', 'image/*', -1, true]);
  await editor.evaluate(chooseFixture, '#photoPick', 'png200');
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-pic"] img')?.naturalWidth === 256);
  const kept = await canvasPicture(editor);
  assert.deepEqual([kept.type, kept.width, kept.height, kept.bytes], ['image/png', 256, 199, 204068]);
  assert.equal(await editor.evaluate(() => document.getElementById('photoPick').value), '');

  // One undo step took it in.
  await editor.click('#btnUndo');
  await showsPlaceholder(editor);

  await doubleClickPicture(editor);
  await editor.evaluate(chooseFixture, '#photoPick', 'png400');
  assert.ok(await settled(editor, () => document.querySelector('#canvas [data-el-id="el-pic"] img')?.naturalHeight === 400));
  const made = await canvasPicture(editor);
  t.diagnostic(`${editor.engine}: 400 KB PNG → ${made.type} ${made.width}×${made.height}, ${made.bytes} bytes`);
  assert.equal(made.type, 'image/jpeg');
  assert.equal(made.width, 256);
  assert.ok(made.bytes <= 122880, `${made.bytes} bytes`);
  assert.ok(whiteish(made.topLeft), `see-through became ${made.topLeft}`);
  assert.ok(made.bottomRight[0] > 150 && made.bottomRight[1] < 90, `red became ${made.bottomRight}`);

  // A second picture for the element while it stays selected (as from its panel) joins the first
  // one's step: one undo takes both back.
  await editor.evaluate(chooseFixture, '#photoPick', 'png200');
  assert.ok(await settled(editor, () => document.querySelector('#canvas [data-el-id="el-pic"] img')?.naturalHeight === 199));
  await editor.click('#btnUndo');
  await showsPlaceholder(editor);
}, { engineSensitive: true });

editorTest('a section photo of several MB becomes at most 1920 wide, the text turns light and a text file changes nothing', async (editor, t) => {
  await openSite(editor, 'photo4000');
  await editor.click('#canvas [data-section-id="sec-b"]');
  await pick(editor, 'bgtype', 'image');
  await editor.waitFor(() => document.querySelector('#propBody [data-field="bgfile"]'));
  assert.equal(await editor.text('#propBody [data-bg-note]'), 'Choose a photo for this section.');
  const sizes = await editor.evaluate(() => Object.fromEntries(Object.entries(window.__pictureFiles).map(([n, f]) => [n, f.size])));
  assert.ok(sizes.photo4000 > 2 * 1048576, `the photo weighs ${sizes.photo4000} bytes`);

  assert.equal(await choose(editor, '#propBody [data-field="bgfile"]', 'photo4000', 'data-bg-note'), 'Optimising…');
  const note = await settled(editor, () => {
    const text = document.querySelector('#propBody [data-bg-note]')?.textContent;
    return text !== 'Optimising…' && text;
  });
  assert.match(note, /^Optimised for the web: \d+\.\d MB → \d+ KB\.$/);
  const photo = await pictureAt(editor, '#propBody .focalGrid img');
  t.diagnostic(`${editor.engine}: 4000×3000 JPEG of ${sizes.photo4000} bytes → background ${photo.type} ${photo.width}×${photo.height}, ${photo.bytes} bytes; "${note}"`);
  assert.equal(photo.type, 'image/jpeg');
  assert.ok(photo.width <= 1920 && photo.width >= 480, `${photo.width} wide`);
  assert.ok(Math.abs(photo.height - photo.width * 0.75) <= 1);
  assert.ok(photo.bytes <= 225280 || photo.width === 480, `${photo.bytes} bytes at ${photo.width}`);
  assert.equal(await editor.evaluate(() => document.querySelector('#propBody [data-field="texttone"]').value), 'light');
  if (editor.engine === 'chromium') assert.ok(editor.page.workers().length >= 1, 'the photo was made in the canvas worker');

  await editor.evaluate(chooseFixture, '#propBody [data-field="bgfile"]', 'text');
  assert.ok(await settled(editor, () => document.querySelector('#propBody [data-bg-note]').textContent === "That file isn't a picture this browser can read."));
  assert.equal((await pictureAt(editor, '#propBody .focalGrid img')).bytes, photo.bytes);

  // The photo was one undo step (undo selects nothing, so the section is clicked again).
  await editor.click('#btnUndo');
  await editor.click('#canvas [data-section-id="sec-b"]');
  await editor.waitFor(() => document.querySelector('#propBody [data-bg-note]')?.textContent === 'Choose a photo for this section.');
}, { engineSensitive: true });

editorTest('a portrait share picture is cropped to its middle band at 1200 by 630', async (editor, t) => {
  await openSite(editor, 'portrait');
  await pick(editor, 'sharemode', 'own');
  await editor.waitFor(() => document.querySelector('#propBody [data-field="sharefile"]'));
  assert.equal(await choose(editor, '#propBody [data-field="sharefile"]', 'portrait', 'data-share-note'), 'Preparing…');
  await editor.waitFor(() => document.querySelector('#propBody .shareImg'));
  const share = await pictureAt(editor, '#propBody .shareImg');
  t.diagnostic(`${editor.engine}: 600×1200 share picture → ${share.type} ${share.width}×${share.height}, ${share.bytes} bytes`);
  assert.deepEqual([share.type, share.width, share.height], ['image/jpeg', 1200, 630]);
  for (const spot of [share.topLeft, share.middle, share.bottomRight]) assert.ok(spot[1] > 140 && spot[0] < 60 && spot[2] < 60, `green band, found ${spot}`);
  assert.equal(await editor.text('#propBody [data-share-note]'), 'Loomwell trims it to the wide shape these cards use.');
  assert.match(await editor.text('#propBody .field:has([data-field="sharefile"]) > label'), /^Change the picture/);
}, { engineSensitive: true });

editorTest('a large picture as tab icon becomes a 64 by 64 PNG that stays see-through', async (editor, t) => {
  await openSite(editor);
  assert.equal(await choose(editor, '#propBody [data-field="faviconfile"]', 'logo2000', 'data-fav-note'), 'Preparing…');
  await editor.waitFor(() => document.querySelector('#propBody .favIcon'));
  const icon = await pictureAt(editor, '#propBody .favIcon');
  t.diagnostic(`${editor.engine}: 2000×2000 PNG tab icon → ${icon.type} ${icon.width}×${icon.height}, ${icon.bytes} bytes`);
  assert.deepEqual([icon.type, icon.width, icon.height, icon.topLeft[3]], ['image/png', 64, 64, 0]);
  assert.equal(icon.bottomRight[3], 255);
  assert.match(await editor.text('#propBody [data-fav-note]'), /In place\./);
}, { engineSensitive: true });

// Hold every file reading back until window.__releaseReadings() (run in the page).
function holdReadings() {
  const read = FileReader.prototype.readAsDataURL;
  const held = [];
  FileReader.prototype.readAsDataURL = function readLater(blob) { held.push(() => read.call(this, blob)); };
  window.__releaseReadings = () => {
    FileReader.prototype.readAsDataURL = read;
    for (const go of held) go();
  };
}

editorTest('pictures still being prepared when another project opens do not land in it', async (editor) => {
  const first = structuredClone(site);
  first.site.settings = { siteName: 'First café', nav: { enabled: true } };
  await openWithPngs(editor, first);
  await editor.evaluate(holdReadings);
  await doubleClickPicture(editor);
  await editor.evaluate(chooseFixture, '#photoPick', 'png200');
  await editor.click('#canvas [data-menu-bar]', { x: 0.01, y: 0.1 });
  await editor.waitFor(() => document.querySelector('#propBody [data-field="navlogofile"]'));
  await editor.evaluate(chooseFixture, '#propBody [data-field="navlogofile"]', 'logo500');

  // The same site under another name: its picture element has the same id.
  const other = structuredClone(first);
  other.site.settings.siteName = 'Second café';
  await editor.openProject(other, 'second.loomwell');
  await editor.waitFor(() => document.getElementById('fileName').innerText === 'Opened from second');
  await editor.evaluate(chooseFixture, '#propBody [data-field="faviconfile"]', 'logo500');
  // The first project's pictures were chosen and are read first; the tab icon is drawn after them.
  await editor.evaluate(() => window.__releaseReadings());
  await editor.waitFor(() => document.querySelector('#propBody .favIcon'));
  assert.equal(await editor.evaluate(() => document.querySelector('#canvas .cw-nav-logo')), null, 'no logo in the second project');
  await showsPlaceholder(editor);
}, { engineSensitive: true });

editorTest('a new picture in place of a sample photo loses the sample\'s description in the same undo step, and its note asks for one', async (editor) => {
  const sampleAlt = 'Blue café front with red chairs and tables on the pavement';
  const sample = structuredClone(site);
  sample.site.pages[0].sections[0].rows[0].elements[0].props.alt = sampleAlt;
  await openWithPngs(editor, sample);
  await editor.click('#canvas [data-el-id="el-pic"]');
  await editor.waitFor(() => document.querySelector('#propBody [data-field="imgfile"]'));
  assert.equal(await editor.exists('#altWanted'), false, 'a drawing needs no description');
  await editor.evaluate(chooseFixture, '#propBody [data-field="imgfile"]', 'png200');
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-pic"] img')?.naturalWidth === 256);
  await editor.waitFor(() => document.querySelector('#propBody [data-field="alt"]')?.value === '');
  assert.equal(await editor.attribute('#canvas [data-el-id="el-pic"] img', 'alt'), '');
  assert.match(await editor.text('#altWanted'), /^No description yet\. Say in a few words what this picture shows/);

  // One undo brings back the sample photo's place-holder and its description together.
  await editor.click('#btnUndo');
  await showsPlaceholder(editor);
  await editor.click('#canvas [data-el-id="el-pic"]');
  await editor.waitFor((alt) => document.querySelector('#propBody [data-field="alt"]')?.value === alt, sampleAlt);

  // A description of the person's own stays with a new picture.
  await editor.evaluate(() => {
    const field = document.querySelector('#propBody [data-field="alt"]');
    field.focus();
    field.value = 'Our blue door';
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await editor.evaluate(chooseFixture, '#propBody [data-field="imgfile"]', 'png200');
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-pic"] img')?.naturalWidth === 256);
  assert.equal(await editor.attribute('#canvas [data-el-id="el-pic"] img', 'alt'), 'Our blue door');
  assert.equal(await editor.exists('#altWanted'), false);
}, { engineSensitive: true });

// The routines bundled on their own, to be run in the editor page where the panels do not reach them yet.
async function routinesScript() {
  const here = dirname(fileURLToPath(import.meta.url));
  const result = await build({
    stdin: { contents: "export * from './prepare.js'; export * from './budgets.js';", resolveDir: join(here, '../editor/pictures') },
    bundle: true, format: 'iife', globalName: '__pictureRoutines', write: false, target: ['safari16', 'chrome120'],
  });
  return result.outputFiles[0].text;
}

editorTest('the routines keep the rules: small logos stay, big logos fit, tall pictures are not enlarged, text is refused', async (editor, t) => {
  await openSite(editor, 'photo4000', 'tall300');
  await editor.evaluate((script) => { (0, eval)(script); }, await routinesScript());
  const results = await editor.evaluate(async () => {
    const { prepareLogo, preparePhoto, ELEMENT_PHOTO } = window.__pictureRoutines;
    const files = window.__pictureFiles;
    const brief = ({ uri, bytes, fileBytes, untouched, width, height, failure }) => (failure ? { failure }
      : { type: uri.slice(5, uri.indexOf(';')), bytes, fileBytes, untouched, width, height, uri });
    return {
      smallLogo: brief(await prepareLogo(files.logo500)),
      bigLogo: brief(await prepareLogo(files.logo2000)),
      tall: brief(await preparePhoto(files.tall300, ELEMENT_PHOTO)),
      photo: brief(await preparePhoto(files.photo4000, ELEMENT_PHOTO)),
      text: brief(await preparePhoto(files.text, ELEMENT_PHOTO)),
      textLogo: brief(await prepareLogo(files.text)),
    };
  });
  for (const [name, { uri, ...figures }] of Object.entries(results)) t.diagnostic(`${editor.engine}: ${name} ${JSON.stringify(figures)}`);
  const { smallLogo, bigLogo, tall, photo, text, textLogo } = results;
  assert.deepEqual([smallLogo.untouched, smallLogo.type, smallLogo.width, smallLogo.height], [true, "image/png", 500, 100]);
  assert.ok(Math.abs(smallLogo.bytes - 40291) <= 2, `${smallLogo.bytes} bytes`);
  assert.deepEqual([bigLogo.untouched, bigLogo.width, bigLogo.height], [false, 240, 240]);
  assert.ok(['image/png', 'image/webp'].includes(bigLogo.type));
  const bigLogoLook = await describeInPage(editor, bigLogo.uri);
  assert.equal(bigLogoLook.topLeft[3], 0, 'the logo stays see-through');
  assert.deepEqual([tall.type, tall.width, tall.height], ['image/jpeg', 300, 3000]);
  assert.ok(photo.width <= 1600 && photo.width >= 480 && photo.type === 'image/jpeg');
  assert.ok(photo.bytes <= 122880 || photo.width === 480 || photo.width < 1600);
  assert.deepEqual([text, textLogo], [{ failure: 'decode' }, { failure: 'decode' }]);
}, { engineSensitive: true });
