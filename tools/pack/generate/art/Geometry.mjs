// Geometry helpers for art templates. A guide is a list of points, "x,y x,y ...", through which a
// smooth curve runs.
const STEPS_PER_SPAN = 7;

const lerp = (a, b, t) => a + (b - a) * t;
const pointsOf = (guide) =>
  String(guide)
    .trim()
    .split(/\s+/)
    .map((p) => p.split(',').map(Number));
const round = (value) => Math.round(value * 10) / 10;
const polygon = (points) => `M${points.map(([x, y]) => `${round(x)} ${round(y)}`).join('L')}Z`;

function spline(points, t) {
  const position = Math.min(Math.max(t, 0), 1) * (points.length - 1);
  const span = Math.min(Math.floor(position), points.length - 2);
  const u = position - span;
  const [b, c] = points.slice(span);
  const [a, d] = [points[span - 1] ?? b, points[span + 2] ?? c];
  return [0, 1].map((k) => {
    const [slopeIn, slopeOut] = [(c[k] - a[k]) / 2, (d[k] - b[k]) / 2];
    const rise = c[k] - b[k];
    const cubic = slopeIn + slopeOut - 2 * rise;
    return b[k] + u * (slopeIn + u * (rise - slopeIn - cubic + u * cubic));
  });
}

/** `count` places along a guide, each with its direction in degrees and its fraction `t`. */
export function along(guide, count, from = 0, to = 1) {
  const points = pointsOf(guide);
  return Array.from({length: count}, (_, i) => {
    const t = i / Math.max(count - 1, 1);
    const at = lerp(from, to, t);
    const [x, y] = spline(points, at);
    const [before, after] = [spline(points, at - 0.005), spline(points, at + 0.005)];
    const radians = Math.atan2(after[1] - before[1], after[0] - before[0]);
    return {x, y, t, radians, angle: (radians * 180) / Math.PI};
  });
}

const trace = (guide, from, to) => along(guide, pointsOf(guide).length * STEPS_PER_SPAN, from, to);

/** Path data of the open curve through a guide. */
export const curve = (guide) => polygon(trace(guide).map(({x, y}) => [x, y])).slice(0, -1);

/** Path data of the area between two guides that run the same way. */
export const band = (a, b) => polygon([...trace(a), ...trace(b).reverse()].map(({x, y}) => [x, y]));

/** The guide that lies `t` of the way from `a` to `b`, which must have equally many points. */
export function between(a, b, t) {
  const ends = pointsOf(b);
  return pointsOf(a)
    .map((point, i) => point.map((v, k) => lerp(v, ends[i][k], t)))
    .join(' ');
}

/** Path data of a stroke that swells to `width` and is pointed at both ends. */
export function taper(guide, width, from = 0, to = 1) {
  const spine = trace(guide, from, to);
  const edge = (side) =>
    spine.map(({x, y, t, radians}) => {
      const reach = (side * width * Math.abs(Math.sin(Math.PI * t)) ** 0.75) / 2;
      return [x - Math.sin(radians) * reach, y + Math.cos(radians) * reach];
    });
  return polygon([...edge(1), ...edge(-1).reverse()]);
}

/** Completes the right half of an outline (absolute M, L, Q and C) with its mirror in x = 0. */
export function symmetric(half) {
  const segments = [...String(half).matchAll(/([MLQC])([^MLQC]*)/g)].map(([, command, text]) => {
    const numbers = text
      .trim()
      .split(/[\s,]+/)
      .map(Number);
    const mirrored = numbers.flatMap((x, i) => (i % 2 ? [] : [`${-x} ${numbers[i + 1]}`]));
    return {command, mirrored};
  });
  const way = segments.slice(1).map(({command, mirrored}, i) => {
    const controls = mirrored.slice(0, -1).reverse();
    return command + [...controls, segments[i].mirrored.at(-1)].join(' ');
  });
  return `${half}L${segments.at(-1).mirrored.at(-1)}${way.reverse().join('')}Z`;
}

/** Path data of a star or cog around the origin; `radii` repeat once for each of its `points`. */
export function rosette(points, radii) {
  const count = points * radii.length;
  return polygon(
    Array.from({length: count}, (_, i) => {
      const [angle, radius] = [(2 * Math.PI * i) / count, radii[i % radii.length]];
      return [Math.sin(angle) * radius, -Math.cos(angle) * radius];
    }),
  );
}

/** A number in [0, 1) that depends only on `seed`, so that every build draws the same picture. */
export function chance(seed) {
  let bits = Math.imul(Math.round(seed * 97) + 1, 0x9e3779b1);
  bits = Math.imul(bits ^ (bits >>> 15), 0x85ebca6b);
  bits = Math.imul(bits ^ (bits >>> 13), 0xc2b2ae35);
  return ((bits ^ (bits >>> 16)) >>> 0) / 2 ** 32;
}

/** `count` places in a rectangle, each with a further random number `r`. */
export function scatter(count, left, top, width, height) {
  return Array.from({length: count}, (_, i) => {
    const [x, y, r] = [0, 1, 2].map((k) => chance(count * 31 + left + top * 7 + i * 3 + k));
    return {x: left + x * width, y: top + y * height, r};
  });
}
