// What a drawing covers, found by rendering it: its shapes are curves, clips and transforms, which only the renderer
// puts together as they are seen.
import {execFileSync} from 'node:child_process';
import zlib from 'node:zlib';

const PNG_SIGNATURE = 8;
const RGBA = 6;

/** Rows of RGBA bytes from an 8-bit RGBA PNG, as rsvg-convert writes it. */
export function decodePng(file) {
  const chunks = [];
  let header;
  for (let at = PNG_SIGNATURE; at < file.length; ) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const data = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = {width: data.readUInt32BE(0), height: data.readUInt32BE(4), depth: data[8], kind: data[9]};
    if (type === 'IDAT') chunks.push(data);
    at += length + 12;
  }
  if (!header || header.depth !== 8 || header.kind !== RGBA) throw new Error('expected an 8-bit RGBA PNG');
  const {width, height} = header;
  const packed = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * 4;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) unfilter(packed, y * (stride + 1), pixels, y * stride, stride);
  return {width, height, pixels};
}

function unfilter(packed, from, pixels, to, stride) {
  const filter = packed[from];
  for (let i = 0; i < stride; ++i) {
    const left = i >= 4 ? pixels[to + i - 4] : 0;
    const up = to >= stride ? pixels[to + i - stride] : 0;
    const upLeft = i >= 4 && to >= stride ? pixels[to + i - stride - 4] : 0;
    const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
    pixels[to + i] = (packed[from + 1 + i] + predicted) & 0xff;
  }
}

function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

/**
 * The box, in the drawing's own units, of what `document` (an SVG file whose viewBox is `view`, [x, y, width, height])
 * covers at least half; undefined when it covers nothing. Faint glows and shadows at a shape's rim do not count.
 */
export function coveredBox(document, [x, y, width, height]) {
  const {width: across, height: down, pixels} = decodePng(execFileSync('rsvg-convert', ['-f', 'png'], {input: document}));
  let [left, top, right, bottom] = [across, down, -1, -1];
  for (let row = 0; row < down; ++row) {
    for (let column = 0; column < across; ++column) {
      if (pixels[(row * across + column) * 4 + 3] < 128) continue;
      left = Math.min(left, column);
      right = Math.max(right, column);
      top = Math.min(top, row);
      bottom = Math.max(bottom, row);
    }
  }
  if (right < 0) return undefined;
  const [unitX, unitY] = [width / across, height / down];
  return {left: x + left * unitX, right: x + (right + 1) * unitX, top: y + top * unitY, bottom: y + (bottom + 1) * unitY};
}
