// The page's side of writing an export: the browser's folder picker when it has one, and
// downloads for the ZIP archive when it has not.

const RELEASE_AFTER_MS = 2000;

/// Offer bytes as a download named name in the given window; the temporary address is released after two seconds.
export function downloadBytes(win, name, bytes, type = 'application/zip') {
  const url = win.URL.createObjectURL(new win.Blob([bytes], { type }));
  const link = win.document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  win.document.body.append(link);
  link.click();
  link.remove();
  win.setTimeout(() => win.URL.revokeObjectURL(url), RELEASE_AFTER_MS);
}

/// Give the window's ways of writing an export: { pickFolder } where a folder picker exists (the host's or
/// the browser's), and { download } for the ZIP archive.
export function writingOptions(win) {
  return {
    pickFolder: typeof win.showDirectoryPicker === 'function' ? () => win.showDirectoryPicker() : undefined,
    download: (name, bytes) => downloadBytes(win, name, bytes),
  };
}
