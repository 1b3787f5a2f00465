// Remembering the results of a costly pure function of a text, within a bounded size.

/// Wrap a function of one string so that recent results are kept, up to about maxCharacters
/// of inputs and results in all (a byte array counts its length); the whole store is dropped when
/// it grows past that, and a result bigger than that alone is not kept.
export function rememberByText(compute, maxCharacters) {
  const remembered = new Map();
  let characters = 0;
  return (text) => {
    const known = remembered.get(text);
    if (known !== undefined) return known;
    const result = compute(text);
    const size = text.length + (typeof result === 'string' || ArrayBuffer.isView(result) ? result.length : 0);
    if (size > maxCharacters) return result;
    characters += size;
    if (characters > maxCharacters) {
      remembered.clear();
      characters = size;
    }
    remembered.set(text, result);
    return result;
  };
}
