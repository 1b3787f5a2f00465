// Changing a text between heading, subheading and body text, with the alignment that goes with it.
import { readTextAlign, readVariant } from './looks/text.js';

/// Give the alignment a variant starts with: centred for a heading and for anything in a hero section, else left.
export function defaultAlign(variant, inHero) {
  return variant === 'heading' || inHero ? 'center' : 'left';
}

/// Change a text's props to a variant: an alignment left at the old default follows to the new one,
/// and justify, which only body text has, becomes the new variant's default. False when nothing changes.
export function switchVariant(props, variant, inHero) {
  const old = readVariant(props).id;
  if (old === variant && (props.variant === variant || (variant === 'body' && props.variant === undefined))) return false;
  let align = readTextAlign(props).id;
  if (align === defaultAlign(old, inHero)) align = defaultAlign(variant, inHero);
  if (align === 'justify' && variant !== 'body') align = defaultAlign(variant, inHero);
  if (variant === 'body') delete props.variant;
  else props.variant = variant;
  if (align === 'left') delete props.align;
  else props.align = align;
  return true;
}
