// The website's address as typed in the settings, checked and tidied.
const ADDRESS = /^(https?:\/\/)((?:[\p{L}\p{Nd}-]+\.)+[\p{L}\p{Nd}-]+)(:[0-9]{1,5})?((?:\/[\p{L}\p{Nd}._~%/-]*)?)$/iu;

/// Give the site's address, like "https://example.com/shop": scheme and host lower-cased, no trailing "/"; "" when unusable.
export function siteAddress(settings) {
  let typed = typeof settings?.siteUrl === 'string' ? settings.siteUrl.trim() : '';
  // Trimming trailing "/" backtracks over long runs of them; no usable address is this long.
  if (!typed || typed.length > 2048) return '';
  if (!/^https?:\/\//i.test(typed)) typed = `https://${typed}`;
  const tidy = typed.replace(/\/index\.html?$/i, '').replace(/\/+$/, '');
  const match = ADDRESS.exec(tidy);
  if (!match) return '';
  const [, scheme, host, port = '', path] = match;
  return scheme.toLowerCase() + host.toLowerCase() + port + path;
}
