// Packs files into a single-disk ZIP archive of stored (uncompressed) entries.
import { crc32 } from './crc32.js';

const LOCAL_SIGNATURE = 0x04034b50;
const CENTRAL_SIGNATURE = 0x02014b50;
const END_SIGNATURE = 0x06054b50;
const VERSION = 20;
const LOCAL_HEADER_SIZE = 30;
const CENTRAL_ENTRY_SIZE = 46;
const END_RECORD_SIZE = 22;

const utf8 = new TextEncoder();

/// Give the DOS date and time fields of a local timestamp.
export function dosDateTime(date) {
  const year = Math.max(date.getFullYear(), 1980);
  return {
    date: (year - 1980) * 512 + (date.getMonth() + 1) * 32 + date.getDate(),
    time: date.getHours() * 2048 + date.getMinutes() * 32 + Math.floor(date.getSeconds() / 2),
  };
}

function toBytes(data) {
  return typeof data === 'string' ? utf8.encode(data) : data;
}

function localHeader(entry, stamp) {
  const bytes = new Uint8Array(LOCAL_HEADER_SIZE + entry.name.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, LOCAL_SIGNATURE, true);
  view.setUint16(4, VERSION, true);
  view.setUint16(6, 0, true);
  view.setUint16(8, 0, true);
  view.setUint16(10, stamp.time, true);
  view.setUint16(12, stamp.date, true);
  view.setUint32(14, entry.crc, true);
  view.setUint32(18, entry.data.length, true);
  view.setUint32(22, entry.data.length, true);
  view.setUint16(26, entry.name.length, true);
  view.setUint16(28, 0, true);
  bytes.set(entry.name, LOCAL_HEADER_SIZE);
  return bytes;
}

function centralEntry(entry, stamp) {
  const bytes = new Uint8Array(CENTRAL_ENTRY_SIZE + entry.name.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, CENTRAL_SIGNATURE, true);
  view.setUint16(4, VERSION, true);
  view.setUint16(6, VERSION, true);
  view.setUint16(8, 0, true);
  view.setUint16(10, 0, true);
  view.setUint16(12, stamp.time, true);
  view.setUint16(14, stamp.date, true);
  view.setUint32(16, entry.crc, true);
  view.setUint32(20, entry.data.length, true);
  view.setUint32(24, entry.data.length, true);
  view.setUint16(28, entry.name.length, true);
  // Extra length, comment length, disk, internal and external attributes stay 0.
  view.setUint32(42, entry.offset, true);
  bytes.set(entry.name, CENTRAL_ENTRY_SIZE);
  return bytes;
}

function endRecord(count, directorySize, directoryOffset) {
  const bytes = new Uint8Array(END_RECORD_SIZE);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, END_SIGNATURE, true);
  view.setUint16(8, count, true);
  view.setUint16(10, count, true);
  view.setUint32(12, directorySize, true);
  view.setUint32(16, directoryOffset, true);
  return bytes;
}

function join(pieces) {
  const total = pieces.reduce((sum, piece) => sum + piece.length, 0);
  const out = new Uint8Array(total);
  let at = 0;
  for (const piece of pieces) {
    out.set(piece, at);
    at += piece.length;
  }
  return out;
}

/// Pack [{ name, data }] (data text or bytes) into ZIP archive bytes, every entry stamped with date.
export function zipBytes(files, date = new Date()) {
  const stamp = dosDateTime(date);
  const pieces = [];
  const entries = [];
  let offset = 0;
  for (const file of files) {
    const data = toBytes(file.data);
    const entry = { name: utf8.encode(file.name), data, crc: crc32(data), offset };
    const header = localHeader(entry, stamp);
    pieces.push(header, data);
    entries.push(entry);
    offset += header.length + data.length;
  }
  const directory = entries.map((entry) => centralEntry(entry, stamp));
  const directorySize = directory.reduce((sum, piece) => sum + piece.length, 0);
  pieces.push(...directory, endRecord(entries.length, directorySize, offset));
  return join(pieces);
}
