// Writes site-css.js from site.css, so that the page bundle and Node read the same base text
// without a file system or a loader. Run after every change of site.css: node render/make-site-css.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const source = new URL('./site.css', import.meta.url);
const target = new URL('./site-css.js', import.meta.url);

/// Build the text of the site-css.js module from the text of site.css.
export function siteCssModule(cssText) {
  return '// Generated from site.css by make-site-css.mjs. Do not edit.\n\n'
    + '/// Holds the base style sheet text, the same for every site and for the canvas.\n'
    + `export const baseCss = ${JSON.stringify(cssText.trim())};\n`;
}

/// Regenerate site-css.js from site.css.
export function writeSiteCssModule() {
  writeFileSync(target, siteCssModule(readFileSync(source, 'utf8')));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) writeSiteCssModule();
