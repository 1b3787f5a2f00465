// How big a stored picture is, in the words the panel uses.

/// Count the bytes a data URI carries: three quarters of the characters after its first comma.
export function dataUriBytes(uri) {
  const comma = typeof uri === 'string' ? uri.indexOf(',') : -1;
  return comma < 0 ? 0 : Math.round((3 * (uri.length - comma - 1)) / 4);
}

/// Write a byte size as "1.5 MB" from one mebibyte up, else as whole kibibytes, at least "1 KB".
export function sizeText(bytes) {
  if (bytes >= 1048576) return `${(bytes / 1048576).toFixed(1)} MB`;
  return `${Math.max(1, Math.round(bytes / 1024))} KB`;
}
