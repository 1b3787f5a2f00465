// Absolute addresses of the site's files, for sharing tags and structured data.

/// Make an absolute address from the site's address and a path relative to the site's root.
export function addressOf(address, path) {
  return `${address}/${path}`;
}
