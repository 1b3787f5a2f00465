// The five characters that would end a text or a double-quoted attribute, with their entities.
const entities = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

/// Escape a value for HTML text or a double-quoted attribute.
export function escapeHtml(value) {
  return String(value ?? '').replace(/[&<>"']/g, (c) => entities[c]);
}
