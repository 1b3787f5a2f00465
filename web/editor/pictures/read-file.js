// Reading files and encoded pictures as data: URIs.

/// Read a file or blob as a data: URI; rejects when it cannot be read.
export function readAsDataUri(blob) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(blob);
  });
}
