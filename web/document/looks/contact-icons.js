// The small line drawings shown before a button's words for phone, WhatsApp, e-mail and
// directions links. Each drawing sits in a 24 by 24 view box and takes the current colour.

/// Holds the WhatsApp mark (speech bubble with a handset), shared with the social icons.
export const WHATSAPP_MARK =
  '<path d="M3.6 20.4l1.2-4.3A8.6 8.6 0 1 1 8 19.3z" fill="none" stroke="currentColor" stroke-width="1.9" stroke-linejoin="round"/>' +
  '<path d="M9.1 7.4c.3-.3.8-.3 1 .1l1 2c.1.3 0 .6-.2.8l-.6.6c.6 1.3 1.6 2.3 2.9 2.9l.6-.6c.2-.2.5-.3.8-.2l2 1c.4.2.4.7.1 1l-.7.7c-.6.6-1.5.8-2.3.5a9.4 9.4 0 0 1-5.2-5.2c-.3-.8-.1-1.7.5-2.3z"/>';

// A stroked group: the base svg fills with the current colour, so outlines turn fill off.
const outline = (shapes) =>
  `<g fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">${shapes}</g>`;

/// Holds the contact icons by link kind, each with its drawing and the words of its check box.
export const CONTACT_ICONS = Object.freeze([
  {
    kind: 'phone',
    description: 'a phone',
    drawing: outline('<path d="M5 3h3.4l1.6 4.6-2.3 1.5a11.5 11.5 0 0 0 6.2 6.2l1.5-2.3 4.6 1.6V18a2.5 2.5 0 0 1-2.5 2.5A15.5 15.5 0 0 1 2.5 5.5 2.5 2.5 0 0 1 5 3z"/>'),
  },
  { kind: 'whatsapp', description: 'the WhatsApp mark', drawing: WHATSAPP_MARK },
  {
    kind: 'email',
    description: 'an envelope',
    drawing: outline('<rect x="3" y="5" width="18" height="14" rx="2"/><path d="M3.5 6.5 12 13l8.5-6.5"/>'),
  },
  {
    kind: 'directions',
    description: 'a map pin',
    drawing: outline('<path d="M12 21.5s-7-6.3-7-11.8a7 7 0 0 1 14 0c0 5.5-7 11.8-7 11.8z"/><circle cx="12" cy="9.7" r="2.6"/>'),
  },
].map((icon) => Object.freeze(icon)));

/// Return the contact icon of a link kind, or null for kinds without one.
export function contactIcon(kind) {
  return CONTACT_ICONS.find((icon) => icon.kind === kind) ?? null;
}

/// Return the label of a contact icon's check box ("Show a phone before the words").
export function contactIconLabel(icon) {
  return `Show ${icon.description} before the words`;
}
