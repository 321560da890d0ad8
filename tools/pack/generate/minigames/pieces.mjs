// Shapes that the games' pictures share: a lamplit backdrop, glowing stones, brass.

export function svg(width, height, body, {resolution = 1, defs = ''} = {}) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}"${resolution === 1 ? '' : ` data-resolution="${resolution}"`}>
  <defs>${defs}</defs>
  ${body}
</svg>`;
}

/** A radial gradient from a light centre to a dark rim. */
export function radial(id, stops, {cx = 0.5, cy = 0.5, r = 0.6} = {}) {
  const list = stops.map(([offset, colour, opacity = 1]) => `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${opacity}"/>`);
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}">${list.join('')}</radialGradient>`;
}

export function linear(id, stops, {x2 = 0, y2 = 1} = {}) {
  const list = stops.map(([offset, colour, opacity = 1]) => `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${opacity}"/>`);
  return `<linearGradient id="${id}" x2="${x2}" y2="${y2}">${list.join('')}</linearGradient>`;
}

/** Scattered small stars, the same for the same seed. */
export function stars(count, width, height, seed, {colour = '#f6eedd', cy = 0} = {}) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const dots = [];
  for (let index = 0; index < count; ++index) {
    const x = (next() - 0.5) * width;
    const y = cy + (next() - 0.5) * height;
    dots.push(`<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="${(1.5 + next() * 3).toFixed(1)}" fill="${colour}" opacity="${(0.3 + next() * 0.6).toFixed(2)}"/>`);
  }
  return dots.join('');
}

/** A faceted stone that glows from within, about its centre, `radius` across half. */
export function gem(radius, colour, light, dark) {
  const id = `gem${colour.slice(1)}`;
  const defs = radial(id, [[0, light], [0.55, colour], [1, dark]], {cx: 0.38, cy: 0.32, r: 0.75}) +
    radial(`${id}halo`, [[0, colour, 0.55], [1, colour, 0]]);
  const facets = [0, 60, 120, 180, 240, 300].map((angle) => {
    const a = (angle * Math.PI) / 180;
    const b = ((angle + 60) * Math.PI) / 180;
    const r = radius * 0.55;
    return `<path d="M0 0L${(Math.cos(a) * r).toFixed(1)} ${(Math.sin(a) * r).toFixed(1)}L${(Math.cos(b) * r).toFixed(1)} ${(Math.sin(b) * r).toFixed(1)}Z" fill="${angle % 120 ? light : dark}" opacity="0.22"/>`;
  });
  const body = `<circle r="${radius * 1.35}" fill="url(#${id}halo)"/>
  <circle cx="${radius * 0.08}" cy="${radius * 0.12}" r="${radius}" fill="#05040c" opacity="0.45"/>
  <circle r="${radius}" fill="url(#${id})"/>
  ${facets.join('')}
  <ellipse cx="${-radius * 0.35}" cy="${-radius * 0.4}" rx="${radius * 0.22}" ry="${radius * 0.12}" fill="#ffffff" opacity="0.7" transform="rotate(-30 ${-radius * 0.35} ${-radius * 0.4})"/>`;
  return {defs, body};
}

/** A round brass mount with a dark hollow, where a stone goes. */
export function socket(radius) {
  const defs = linear('brass', [[0, '#fbd88a'], [0.5, '#d0913a'], [1, '#7a4a22']], {x2: 1, y2: 1}) +
    radial('hollow', [[0, '#0b0918'], [0.8, '#1d1838'], [1, '#2c2550']]);
  const body = `<circle cx="6" cy="8" r="${radius}" fill="#05040c" opacity="0.5"/>
  <circle r="${radius}" fill="url(#brass)"/>
  <circle r="${radius * 0.8}" fill="url(#hollow)"/>`;
  return {defs, body};
}

/** A soft ring of light, to show that a place is taken. */
export function ring(radius, colour) {
  const defs = radial('ring', [[0.6, colour, 0], [0.8, colour, 0.9], [1, colour, 0]]);
  return {defs, body: `<circle r="${radius}" fill="url(#ring)"/>`};
}

/**
 * A game's item as a cut of paper under a lamp: its shadow on the board, light from the upper left that fades to shade
 * at the lower right, and a little grain, all kept within its own outline. `id` keeps its definitions apart.
 */
export function lit(drawing, size, id) {
  const half = size / 2;
  const defs = `<filter id="${id}Shadow" x="-20%" y="-20%" width="140%" height="140%">
  <feColorMatrix type="matrix" values="0 0 0 0 0.02  0 0 0 0 0.016  0 0 0 0 0.05  0 0 0 0.5 0"/><feGaussianBlur stdDeviation="5"/></filter>
  <filter id="${id}White"><feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>
  <filter id="${id}Grain" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2" seed="7"/>
  <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 0.95  0 0 0 0 0.85  0 0 0 -0.9 0.55"/></filter>
  <mask id="${id}Shape" maskUnits="userSpaceOnUse" x="${-half}" y="${-half}" width="${size}" height="${size}"><g filter="url(#${id}White)">${drawing}</g></mask>
  ${linear(`${id}Light`, [[0, '#fff6e0', 0.45], [0.45, '#fff6e0', 0], [0.6, '#05040c', 0], [1, '#05040c', 0.45]], {x2: 0.8, y2: 1})}`;
  const cover = `x="${-half}" y="${-half}" width="${size}" height="${size}"`;
  const body = `<g transform="translate(7 11)" filter="url(#${id}Shadow)">${drawing}</g>${drawing}
  <g mask="url(#${id}Shape)"><rect ${cover} fill="url(#${id}Light)"/><rect ${cover} filter="url(#${id}Grain)" opacity="0.35"/></g>`;
  return {defs, body};
}
