// Elements of every type, dispatched by `type`; an unknown type draws nothing.
import { renderButton } from './elements/button.js';
import { renderCard } from './elements/card.js';
import { renderImage } from './elements/image.js';
import { renderSocialElement } from './elements/social.js';
import { renderSpacer } from './elements/spacer.js';
import { renderText } from './elements/text.js';

const renderers = new Map([
  ['text', renderText],
  ['image', renderImage],
  ['button', renderButton],
  ['social', renderSocialElement],
  ['spacer', renderSpacer],
  ['card', renderCard],
]);

/// Render one element, in its row or (with inCard) inside a card.
export function renderElement(element, ctx, inCard = false) {
  const render = renderers.get(element?.type);
  return render ? render(element, ctx, inCard) : '';
}
