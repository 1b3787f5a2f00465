// The reflected CRC-32 of ZIP archives (polynomial 0xEDB88320), table-driven.

const table = makeTable();

function makeTable() {
  const entries = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    entries[n] = c >>> 0;
  }
  return entries;
}

/// Compute the CRC-32 of a byte array as an unsigned 32-bit number.
export function crc32(bytes) {
  let register = 0xffffffff;
  for (let i = 0; i < bytes.length; i += 1) {
    register = table[(register ^ bytes[i]) & 255] ^ (register >>> 8);
  }
  return (register ^ 0xffffffff) >>> 0;
}
