// The flower game's pictures: the keeper's hut under its rafters, and five bunches of flowers hung up to dry, each
// head down on its own twine, in three looks: at rest, pressed, and taken down for the salve.

import {linear, lit, radial, stars, svg} from './pieces.mjs';

/** The size of a bunch's square picture, and of the world that a bunch is drawn in. */
export const BUNCH_SIZE = 520;

/** Where the rafters cross the hut's picture, which is 238 of its units to a unit of the world. */
const BEAMS = [-560, 110];

/** The stems of a bunch, from the tie to where each head hangs. */
function stems(heads, colour = '#5a6a3a') {
  return heads.map(([x, y]) => `<path d="M${(x * 0.2).toFixed(0)} -150Q${(x * 0.6).toFixed(0)} ${(y * 0.4).toFixed(0)} ${x} ${y}" stroke="${colour}" stroke-width="9" fill="none"/>`).join('');
}

/** The twine that a bunch hangs by, and its knot. */
function twine(knot = '#c9a060') {
  return `<path d="M0 -250V-160" stroke="#c9a060" stroke-width="8"/><rect x="-34" y="-172" width="68" height="30" rx="12" fill="${knot}"/>
  <path d="M-34 -150L-58 -112M34 -150L58 -112" stroke="${knot}" stroke-width="8" stroke-linecap="round"/>`;
}

function daisy(x, y, r) {
  const petals = Array.from({length: 12}, (_, k) => `<ellipse cx="${x}" cy="${y + r * 0.62}" rx="${r * 0.2}" ry="${r * 0.5}" fill="#fbf6ea" transform="rotate(${k * 30} ${x} ${y})"/>`).join('');
  return `${petals}<circle cx="${x}" cy="${y}" r="${r * 0.36}" fill="#f2b24c"/><circle cx="${x - r * 0.1}" cy="${y - r * 0.1}" r="${r * 0.14}" fill="#ffe3a0"/>`;
}

function rose(x, y, r) {
  const outer = Array.from({length: 5}, (_, k) => {
    const angle = (k * 72 - 90) * Math.PI / 180;
    return `<circle cx="${(x + Math.cos(angle) * r * 0.45).toFixed(0)}" cy="${(y + Math.sin(angle) * r * 0.45).toFixed(0)}" r="${r * 0.55}" fill="#8a1e36"/>`;
  }).join('');
  return `<path d="M${x - r * 0.9} ${y - r * 0.6}Q${x - r * 1.3} ${y - r * 1.3} ${x - r * 0.2} ${y - r * 1.05}Z" fill="#3f6a3a"/>
  ${outer}<circle cx="${x}" cy="${y}" r="${r * 0.62}" fill="#b8324e"/><circle cx="${x + r * 0.08}" cy="${y - r * 0.06}" r="${r * 0.36}" fill="#d8506a"/>
  <path d="M${x + r * 0.3} ${y - r * 0.1}A${r * 0.3} ${r * 0.3} 0 1 1 ${x - r * 0.1} ${y - r * 0.3}" stroke="#8a1e36" stroke-width="${r * 0.1}" fill="none"/>`;
}

function narcissus(x, y, r) {
  const petals = Array.from({length: 6}, (_, k) => `<path d="M${x} ${y}Q${x - r * 0.4} ${y + r * 0.5} ${x} ${y + r}Q${x + r * 0.4} ${y + r * 0.5} ${x} ${y}Z" fill="#ffe98a" transform="rotate(${k * 60} ${x} ${y})"/>`).join('');
  return `${petals}<circle cx="${x}" cy="${y}" r="${r * 0.45}" fill="#f07a24"/><circle cx="${x}" cy="${y}" r="${r * 0.28}" fill="#ffb04a"/>`;
}

function leaf(x, y, length, width, angle, fill) {
  return `<ellipse cx="${x}" cy="${y}" rx="${width}" ry="${length}" fill="${fill}" transform="rotate(${angle} ${x} ${y})"/>`;
}

/** A leaf with a toothed edge, as mint has. */
function toothedLeaf(x, y, size, angle) {
  const teeth = [];
  for (let k = 0; k <= 6; ++k) {
    const t = k / 6;
    const half = Math.sin(t * Math.PI) * size * 0.5;
    teeth.push([half + (k % 2 ? 6 : 0), -size + t * size * 2]);
  }
  const right = teeth.map(([px, py]) => `L${px.toFixed(0)} ${py.toFixed(0)}`).join('');
  const left = [...teeth].reverse().map(([px, py]) => `L${(-px).toFixed(0)} ${py.toFixed(0)}`).join('');
  return `<g transform="translate(${x} ${y}) rotate(${angle})"><path d="M0 ${-size}${right}${left}Z" fill="#3fae6a"/>
  <path d="M0 ${-size * 0.9}V${size * 0.9}" stroke="#1f6a40" stroke-width="4"/></g>`;
}

/** The five bunches, head down, as layered cut paper. */
const BUNCHES = {
  romashka: () => {
    const heads = [[-80, 110], [0, 150], [80, 105], [-40, 205], [45, 200], [0, 70]];
    return `${stems(heads)}${leaf(-60, 20, 40, 12, 20, '#6a8a4a')}${leaf(60, 30, 40, 12, -25, '#6a8a4a')}${heads.map(([x, y]) => daisy(x, y, 40)).join('')}`;
  },
  shalfey: () => {
    const heads = [[-70, 150], [0, 190], [70, 150]];
    const leaves = [[-70, 40, 30], [70, 40, -30], [-30, 90, 15], [30, 90, -15], [0, 10, 0], [-90, 100, 35], [90, 100, -35]]
      .map(([x, y, a]) => leaf(x, y, 58, 22, a, '#8fa892')).join('');
    const spikes = heads.map(([x, y]) => Array.from({length: 6}, (_, k) => `<circle cx="${x + (k % 2 ? 8 : -8)}" cy="${y - 40 + k * 18}" r="11" fill="${k % 2 ? '#8a6ad0' : '#6a4ab0'}"/>`).join('')).join('');
    return `${stems(heads, '#6a7a60')}${leaves}${spikes}`;
  },
  rose: () => {
    const heads = [[-62, 150], [62, 140], [0, 200]];
    return `${stems(heads, '#3f5a30')}${leaf(-75, 50, 34, 16, 30, '#3f6a3a')}${leaf(75, 45, 34, 16, -30, '#3f6a3a')}${heads.map(([x, y]) => rose(x, y, 50)).join('')}`;
  },
  narcis: () => {
    const heads = [[-75, 140], [0, 180], [75, 140], [0, 90]];
    const blades = [[-45, 40, 10], [45, 40, -10], [0, 30, 0]].map(([x, y, a]) => leaf(x, y, 80, 12, a, '#5a8a4a')).join('');
    return `${blades}${stems(heads, '#5a8a4a')}${heads.map(([x, y]) => narcissus(x, y, 48)).join('')}`;
  },
  mint: () => {
    const heads = [[-60, 190], [0, 210], [60, 190]];
    const leaves = [[-80, 30, 30], [80, 30, -30], [-40, 90, 20], [40, 90, -20], [-90, 130, 40], [90, 130, -40], [0, 60, 0], [-20, 150, 10], [20, 150, -10]]
      .map(([x, y, a]) => toothedLeaf(x, y, 40, a)).join('');
    const tips = heads.map(([x, y]) => `<ellipse cx="${x}" cy="${y}" rx="14" ry="26" fill="#c8a8e8"/>`).join('');
    return `${stems(heads, '#2f7a4a')}${leaves}${tips}`;
  },
};

export const FLOWER_NAMES = Object.keys(BUNCHES);

/**
 * One bunch: `rest`, `pressed` (a soft light behind it), or `picked` (taken down: an amber glow, and the knot tied
 * with an amber ribbon).
 */
export function bunch(name, look = 'rest') {
  const knot = look === 'picked' ? '#f2b24c' : '#c9a060';
  const drawing = `${twine(knot)}${BUNCHES[name]()}`;
  const {defs, body} = lit(drawing, BUNCH_SIZE, `bunch${name}`);
  const halo = {
    rest: '',
    pressed: `<ellipse cy="30" rx="200" ry="225" fill="url(#pressedGlow)"/>`,
    picked: `<ellipse cy="30" rx="215" ry="228" fill="url(#pickedGlow)"/>`,
  }[look];
  const glows = radial('pressedGlow', [[0, '#fff6e0', 0.5], [1, '#fff6e0', 0]]) + radial('pickedGlow', [[0, '#ffd88a', 0.75], [0.6, '#f2b24c', 0.35], [1, '#f2b24c', 0]]);
  return svg(BUNCH_SIZE, BUNCH_SIZE, `${halo}${body}`, {defs: glows + defs});
}

/** The keeper's hut by night: plank walls, two rafters, a lamp between the lower bunches, the hearth's glow below. */
export function hut() {
  const defs = linear('planks', [[0, '#3a2a3e'], [0.6, '#241a30'], [1, '#120e1e']]) +
    linear('beam', [[0, '#8a5a38'], [0.5, '#5a3a28'], [1, '#2a1a1a']]) +
    linear('table', [[0, '#6a4a34'], [1, '#2a1a1a']]) +
    radial('hearth', [[0, '#ffb060', 0.75], [0.5, '#e0602a', 0.3], [1, '#e0602a', 0]], {r: 0.5}) +
    radial('lamp', [[0, '#fff4d6', 0.95], [0.3, '#f2b24c', 0.5], [1, '#f2b24c', 0]], {r: 0.5}) +
    radial('smoke', [[0, '#8a7a9a', 0.2], [1, '#8a7a9a', 0]], {r: 0.5});
  const planks = Array.from({length: 12}, (_, k) => `<rect x="${-960 + k * 160}" y="-1200" width="6" height="2400" fill="#0b0812" opacity="0.5"/>`).join('') +
    Array.from({length: 12}, (_, k) => `<circle cx="${-880 + k * 160}" cy="${-900 + ((k * 337) % 1400)}" r="9" fill="#0b0812" opacity="0.4"/>`).join('');
  const beams = BEAMS.map((y) => `<rect x="-960" y="${y + 14}" width="1920" height="70" fill="#05040c" opacity="0.45"/>
  <rect x="-960" y="${y - 40}" width="1920" height="80" rx="10" fill="url(#beam)"/>
  <path d="M-960 ${y - 10}H960" stroke="#a8784a" stroke-width="4" opacity="0.5"/>`).join('');
  const lamp = `<circle cx="0" cy="340" r="330" fill="url(#lamp)"/><path d="M0 ${BEAMS[1] + 40}V270" stroke="#2a1a1a" stroke-width="8"/>
  <path d="M-46 270H46L60 300H-60Z" fill="#5a3a28"/><rect x="-42" y="300" width="84" height="100" rx="14" fill="#ffe3a0" opacity="0.85"/>
  <path d="M-56 400H56L44 424H-44Z" fill="#5a3a28"/><path d="M0 330Q-14 356 0 384Q14 356 0 330Z" fill="#fff6dc"/>`;
  const table = `<rect x="-960" y="720" width="1920" height="480" fill="url(#table)"/><rect x="-960" y="708" width="1920" height="24" fill="#8a5a38"/>
  <path d="M-250 716Q-250 600 -140 600H-60Q50 600 50 716Z" fill="#6a6a7a"/><path d="M-230 650Q-150 630 30 650" stroke="#9a9aaa" stroke-width="8" fill="none"/>
  <rect x="-30" y="470" width="44" height="220" rx="20" fill="#8a8a9a" transform="rotate(28 -8 580)"/>
  <ellipse cx="360" cy="700" rx="200" ry="40" fill="#c9a070"/><path d="M160 700Q180 790 360 800Q540 790 560 700Z" fill="#a8784a"/>`;
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#planks)"/>${planks}
  <circle cx="-780" cy="1150" r="900" fill="url(#hearth)"/><circle cx="500" cy="-900" r="700" fill="url(#smoke)"/>
  ${stars(40, 1800, 300, 3, {colour: '#ffd88a', cy: -1000})}${beams}${lamp}${table}`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** The slip of birch bark that the hint is written on, and the dark band with the name of whoever speaks it. */
export function hintBark() {
  const defs = linear('bark', [[0, '#fbf3e2'], [1, '#e6d6b8']]);
  const marks = [[-470, -96, 90], [-200, 86, 120], [160, -98, 70], [360, 88, 100]]
    .map(([x, y, width]) => `<rect x="${x}" y="${y}" width="${width}" height="6" rx="3" fill="#3a2a2a" opacity="0.3"/>`).join('');
  return svg(1000, 220, `<rect x="-496" y="-106" width="992" height="212" rx="34" fill="url(#bark)"/>${marks}`, {defs});
}

export function nameBand() {
  return svg(400, 90, `<rect x="-198" y="-43" width="396" height="86" rx="24" fill="#3a2a4a"/><rect x="-186" y="-32" width="372" height="64" rx="18" fill="none" stroke="#c9a060" stroke-width="4" opacity="0.7"/>`);
}
