import {ContentError} from './ContentError.mjs';

const decoder = new TextDecoder('utf-8', {fatal: true, ignoreBOM: true});

/** The length of the sequence that `lead` begins, with the least value of its second byte, or none for a stray byte. */
function sequenceAt(bytes, at) {
  const lead = bytes[at];
  if (lead < 0x80) return {length: 1};
  if (lead >= 0xc2 && lead <= 0xdf) return {length: 2, low: 0x80, high: 0xbf};
  if (lead >= 0xe0 && lead <= 0xef) return {length: 3, low: lead === 0xe0 ? 0xa0 : 0x80, high: lead === 0xed ? 0x9f : 0xbf};
  if (lead >= 0xf0 && lead <= 0xf4) return {length: 4, low: lead === 0xf0 ? 0x90 : 0x80, high: lead === 0xf4 ? 0x8f : 0xbf};
  return undefined;
}

/** Where the first byte lies that is no part of valid UTF-8, or -1. */
export function firstInvalidByte(bytes) {
  for (let at = 0; at < bytes.length; ) {
    const sequence = sequenceAt(bytes, at);
    if (!sequence) return at;
    for (let next = 1; next < sequence.length; ++next) {
      const byte = bytes[at + next];
      const [low, high] = next === 1 ? [sequence.low, sequence.high] : [0x80, 0xbf];
      if (byte === undefined || byte < low || byte > high) return at;
    }
    at += sequence.length;
  }
  return -1;
}

/** The text of a file's bytes; text that is not UTF-8 is refused with the line of its first bad byte. */
export function decodeUtf8(bytes, file) {
  try {
    return decoder.decode(bytes);
  } catch {
    const bad = firstInvalidByte(bytes);
    const line = 1 + bytes.subarray(0, bad).filter((byte) => byte === 0x0a).length;
    const hex = bytes[bad].toString(16).toUpperCase().padStart(2, '0');
    throw new ContentError(`the text is not UTF-8 (byte 0x${hex}); save it as UTF-8`, file, line);
  }
}
