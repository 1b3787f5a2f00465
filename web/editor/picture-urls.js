// Pictures on the canvas by object URL: each distinct picture's data URI becomes a Blob and an
// object URL once, and the canvas's markup names that short address instead of the megabytes of
// the data URI. The renderer receives urlFor as its pictureUrl option and stays a pure function.
import { photoBytes } from '../export/photo-bytes.js';

// The media type of a data URI ("image/png"), read from its start only.
function mediaType(source) {
  const match = /^data:([^;,]*)/i.exec(source.slice(0, 64));
  return match ? match[1].toLowerCase() : '';
}

/// Make the object URL cache of a window: urlFor(data URI) → object URL, the same one for the
/// same data; sweep() releases the URLs of pictures not asked for since the previous sweep.
export function createPictureUrls(win) {
  const urls = new Map();
  let asked = new Set();
  return {
    urlFor(source) {
      asked.add(source);
      let url = urls.get(source);
      if (url === undefined) {
        url = win.URL.createObjectURL(new win.Blob([photoBytes(source)], { type: mediaType(source) }));
        urls.set(source, url);
      }
      return url;
    },
    sweep() {
      for (const [source, url] of urls) {
        if (!asked.has(source)) {
          win.URL.revokeObjectURL(url);
          urls.delete(source);
        }
      }
      asked = new Set();
    },
  };
}
