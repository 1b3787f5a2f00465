// The element panels: the selected element's own fields by its type, each ending in the common tail.
import { selectedElement } from '../../select.js';
import { buttonPanel } from './button.js';
import { cardPanel } from './card.js';
import { imagePanel } from './image.js';
import { socialPanel, spacerPanel } from './simple.js';
import { commonTail } from './tail.js';
import { textPanel } from './text.js';

const PANELS = { text: textPanel, image: imagePanel, button: buttonPanel, social: socialPanel, spacer: spacerPanel, card: cardPanel };

/// Build the panel of the selected element; "" when it is gone. An element of an unknown type still offers the tail.
export function elementPanel(doc) {
  const found = selectedElement();
  if (!found) return '';
  return (PANELS[found.element.type] ?? ((_, place) => commonTail(place)))(doc, found);
}
