// The image panel: picture, link, description, corners, shape, fill style and the part of a trimmed photo that stays.
import { hasLink } from '../../../../document/links.js';
import { readPicture } from '../../../../document/pictures.js';
import { createPictureUrls } from '../../../picture-urls.js';
import { PICTURE_NOTES, storeElementPicture, takeChosenFile } from '../../../pictures/store.js';
import { state } from '../../../state.js';
import {
  FOCAL_POINTS, PICTURE_CORNERS, PICTURE_FITS, PICTURE_SHAPES, isTrimmed, readCorners, readFit, readFocal, readShape,
} from '../../../../document/looks/pictures.js';
import { focalGridMarkup } from '../background.js';
import { linkFieldsMarkup } from '../link-fields.js';
import { defineActions, defineClicks } from '../framework.js';
import { field, note, pictureChooser, select, text, textInput } from '../markup.js';
import { commonTail } from './tail.js';
import { defineElementFields, editElement, listWriter, propsOfType, storeChoice } from './target.js';

// The demo boxes of the shape tiles, width by height in rem.
const SHAPE_DEMOS = {
  auto: [2.7, 1.15], original: [2.7, 1.8], square: [1.7, 1.7], landscape: [2.55, 1.7], wide: [2.8, 1.575], portrait: [1.2, 1.8],
};
const FOCAL_TITLE = 'Which part of the photo stays';
// The note that asks for a description of a photo that has none.
const DESCRIPTION_WANTED = 'No description yet. Say in a few words what this picture shows: screen readers read it out, and Google uses it.';

// A photo of the person's, as opposed to a drawn placeholder, which needs no description.
const isPhoto = (src) => Boolean(readPicture(src)) && !String(src).startsWith('data:image/svg+xml');

// The panel names the photo by a short object address, not by the megabytes of its data, in every demo.
let pictures = null;
function photoAddress(props) {
  const src = readPicture(props.src);
  if (!src) return '';
  pictures ??= createPictureUrls(window);
  return pictures.urlFor(src);
}

/// Write the note under the shape tiles for a shape id.
export function shapeNote(shape) {
  if (shape === 'auto') return 'Automatic keeps the photos in a row the same height, as Loomwell always has.';
  if (shape === 'original') return 'Original shows the whole photo in its own shape, with nothing trimmed.';
  return `This shape holds on every screen, phones too.${shape === 'portrait' ? ' Tall shapes work best in a narrow column.' : ''}`;
}

const demoPhoto = (photo, fit) => (photo ? `<img alt="" src="${text(photo)}" style="object-fit:${fit}">` : '');

function cornerTiles(props, photo) {
  const current = readCorners(props).id;
  return `<div class="shapeTiles three">${PICTURE_CORNERS.map(({ id, name }) => `<button type="button" class="shapeTile" data-imgcorners="${id}"`
    + ` aria-pressed="${id === current}" title="${name}"><span class="shapeDemo corners-${id}">${demoPhoto(photo, 'cover')}</span>`
    + `<span class="shapeName">${name}</span></button>`).join('')}</div>`;
}

function shapeTiles(props, photo) {
  const current = readShape(props).id;
  return `<div class="shapeTiles">${PICTURE_SHAPES.map(({ id, name, line }) => {
    const [width, height] = SHAPE_DEMOS[id];
    return `<button type="button" class="shapeTile" data-imgshape="${id}" aria-pressed="${id === current}" title="${name}: ${line}">`
      + `<span class="shapeDemo" style="width:${width}rem;height:${height}rem">${demoPhoto(photo, id === 'original' ? 'contain' : 'cover')}</span>`
      + `<span class="shapeName">${name}</span><span class="shapeLine">${line}</span></button>`;
  }).join('')}</div>`;
}

// What "Fill style" changes in place: the focal grid of a trimmed photo, or a note asking for one.
function spotMarkup(props, photo) {
  if (!isTrimmed(props)) return '';
  if (!photo) return note('Once there is a photo, you can pick which part stays in view.');
  return field(FOCAL_TITLE, focalGridMarkup('imgfocal', readFocal(props.focal), photo));
}

function roundPart(props, photo) {
  if (!photo) return note('A circle trims the photo to a square. Once there is a photo, you can pick which part stays.');
  return field(FOCAL_TITLE, focalGridMarkup('imgfocal', readFocal(props.focal), photo),
    note('A circle trims the photo to a square. Pick the part that has to stay in view.'));
}

function shapePart(props, photo) {
  const shape = readShape(props).id;
  const fit = shape === 'original' ? ''
    : field('Fill style', select('fit', PICTURE_FITS.map(({ id, name }) => [id, name]), readFit(props).id));
  return field('Shape', shapeTiles(props, photo), note(shapeNote(shape), { attrs: 'id="shapeNote"' }))
    + fit
    + `<div id="imgSpot">${spotMarkup(props, photo)}</div>`;
}

/// Build the image panel for the selected image.
export function imagePanel(doc, found) {
  pictures?.sweep();
  const props = found.element.props ?? {};
  const photo = photoAddress(props);
  const linked = hasLink(props);
  const alt = typeof props.alt === 'string' ? props.alt : '';
  return field('Picture', pictureChooser('imgfile', photo ? 'Change the picture' : 'Choose a picture'),
    note('', { attrs: `id="imgNote" ${PICTURE_NOTES.image}` }) + note('Or double-click the picture on the page.'))
    + linkFieldsMarkup(props, { image: true })
    + field('Description (alt text)', textInput('alt', alt, 'placeholder="What does this photo show?"'),
      (isPhoto(props.src) && !alt.trim() ? note(DESCRIPTION_WANTED, { attrs: 'id="altWanted"' }) : '')
      + (linked ? note('This picture is a link, so screen readers read this description out as the link\'s name. Say where it leads as well as what it shows.', { attrs: 'id="altNote"' }) : ''))
    + field('Corners', cornerTiles(props, photo))
    + (readCorners(props).id === 'circle' ? roundPart(props, photo) : shapePart(props, photo))
    + commonTail(found);
}

const fitWriter = listWriter('image', (props, value) => PICTURE_FITS.some((row) => row.id === value) && storeChoice(props, 'fit', value, 'cover'));

defineElementFields('image', {
  imgfile: { change: (control) => takeChosenFile(control, (file) => storeElementPicture(state.selection.id, file)) },
  alt: listWriter('image', (props, value) => {
    if (props.alt === value) return false;
    props.alt = value;
    return true;
  }),
  fit: {
    input(control) {
      const changed = fitWriter.input(control);
      const props = propsOfType('image');
      const spot = document.getElementById('imgSpot');
      if (changed !== false && props && spot) spot.innerHTML = spotMarkup(props, photoAddress(props));
    },
  },
});

defineClicks('data-imgcorners', (control, corners) => {
  if (!PICTURE_CORNERS.some((row) => row.id === corners)) return;
  editElement('image', (props) => readCorners(props).id !== corners && storeChoice(props, 'corners', corners, 'rounded'));
});

defineClicks('data-imgshape', (control, shape) => {
  if (!PICTURE_SHAPES.some((row) => row.id === shape)) return;
  editElement('image', (props) => readShape(props).id !== shape && storeChoice(props, 'shape', shape, 'auto'));
});

defineActions({
  imgfocal: (control) => {
    const spot = control.dataset.spot;
    if (!FOCAL_POINTS.includes(spot)) return;
    editElement('image', (props) => readFocal(props.focal) !== spot && storeChoice(props, 'focal', spot, 'center center'));
  },
});
