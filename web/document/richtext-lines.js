// Rich text as lines: lists flattened for headings, which show no bullets.
import { readVariant } from './looks/text.js';
import { sanitise } from './richtext.js';
import { withoutTrailingBreaks } from './richtext-plain.js';

/// Turn every list of stored rich text into lines separated by "<br>"; text without a list is unchanged.
export function flattenLists(html) {
  if (!/<(ul|ol)>/.test(html)) return html;
  return html.replace(/<li>/g, '').split(/<\/?(?:ul|ol)>|<\/li>/)
    .map(withoutTrailingBreaks)
    .filter((piece) => piece !== '')
    .join('<br>');
}

/// Return the text a text element shows in the rich text box: sanitised, with lists flattened for headings.
export function displayText(element) {
  const props = element?.props;
  const text = sanitise(props?.text);
  return readVariant(props).id === 'body' ? text : flattenLists(text);
}
