// The panel shown when nothing is selected: the website's four groups.
import { coloursGroupBody } from './colours.js';
import { fontsGroupBody } from './fonts.js';
import { group, groupSummaries } from './groups.js';
import { note } from './markup.js';
import { pagesGroupBody } from './pages.js';
import { websiteGroupBody } from './website.js';

/// Build the website panel: the note, then the Website, Pages, Fonts and Colors groups.
export function websitePanel(doc) {
  const summaries = groupSummaries(doc);
  return note('These apply to your whole website. Click anything on the page to edit that instead.', { attrs: 'data-website-intro' })
    + group('website', 'Website', summaries.website, () => websiteGroupBody(doc))
    + group('pages', 'Pages', summaries.pages, () => pagesGroupBody(doc))
    + group('fonts', 'Fonts', summaries.fonts, () => fontsGroupBody(doc))
    + group('colors', 'Colors', summaries.colors, () => coloursGroupBody(doc));
}
