/// Make a new id: the prefix ("pg", "sec", "row", "el"), the time in base 36 and five random base-36 digits.
export function makeId(prefix) {
  const random = Math.random().toString(36).slice(2, 7).padEnd(5, '0');
  return `${prefix}-${Date.now().toString(36)}-${random}`;
}

