// Key names as Playwright spells them, turned into WebDriver key actions.

// The WebDriver code points of the named keys (W3C WebDriver, "Keyboard actions").
const named = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017', Meta: '\uE03D',
  F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F6: '\uE036',
  F7: '\uE037', F8: '\uE038', F9: '\uE039', F10: '\uE03A', F11: '\uE03B', F12: '\uE03C',
};

// One key's WebDriver value: a named key, or a single character as it stands.
function keyValue(name) {
  if (name in named) return named[name];
  if (Array.from(name).length === 1) return name;
  throw new Error(`Unknown key name "${name}"`);
}

/// Turn "Control+Shift+z" into key actions: modifiers down in order, the key, then all up in reverse.
export function shortcutActions(keys) {
  const values = keys.split(/\+(?!$)/).map(keyValue);
  return [
    ...values.map((value) => ({ type: 'keyDown', value })),
    ...values.reverse().map((value) => ({ type: 'keyUp', value })),
  ];
}

/// Turn typed text into key actions, one press per character; a line break presses Enter.
export function typingActions(text) {
  return Array.from(text, (c) => (c === '\n' ? named.Enter : c))
    .flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);
}
