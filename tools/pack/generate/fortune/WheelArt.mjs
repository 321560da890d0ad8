// The pictures of the fortune wheel and its booth, in canvas units about their centres.

/** The angle at which the wheel has each sector under the pointer; the same as in WheelRules.h. */
export const SECTOR_ANGLES = [-135, -45, -15, 15, 45, 135, 165, 195, 90, -90];

const TEAL = ['#0f4a52', '#1f8f88'];
const WINE = ['#5c1838', '#bb3a5c'];
const VIOLET = ['#2a2060', '#5f4bb8'];
const GOLD = ['#6e3418', '#dc8f30'];
const SECTOR_PAINTS = [VIOLET, VIOLET, WINE, TEAL, VIOLET, VIOLET, TEAL, WINE, GOLD, GOLD];

const FACE = 326;
const RIM = 368;
const LAMPS = 24;

const BRASS = `<linearGradient id="brass" x2="0.8" y2="1">
  <stop stop-color="#ffe9b0"/><stop offset=".45" stop-color="#f2b24c"/><stop offset="1" stop-color="#b4702a"/></linearGradient>`;
const LAMPLIGHT = `<radialGradient id="lamplight">
  <stop stop-color="#fff0c0" stop-opacity=".95"/><stop offset=".35" stop-color="#ffc866" stop-opacity=".5"/>
  <stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient>`;

const times = (count, draw) => Array.from({length: count}, (_, index) => draw(index)).join('');

const picture = (width, height, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" data-resolution="1.35"
  viewBox="${-width / 2} ${-height / 2} ${width} ${height}">${BRASS}${LAMPLIGHT}${body}</svg>`;

/** Clockwise from the top. */
function polar(radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return `${(radius * Math.sin(angle)).toFixed(2)} ${(-radius * Math.cos(angle)).toFixed(2)}`;
}

const wedge = (radius, half) => `M0 0L${polar(radius, -half)}A${radius} ${radius} 0 0 1 ${polar(radius, half)}z`;
const star = (points, outer, inner) => `M${times(points * 2, (index) => `${polar(index % 2 ? inner : outer, (index * 180) / points)} `)}z`;
const lamp = (place, radius) =>
  `<g transform="translate(${place})"><circle r="${radius * 3.6}" fill="url(#lamplight)"/><circle r="${radius}" fill="#fffaea"/></g>`;

function sector(angle, index) {
  const [inner, outer] = SECTOR_PAINTS[index];
  const isSlot = SECTOR_PAINTS[index] === GOLD;
  const half = isSlot ? 30 : 15;
  const rays = times(5, (ray) => `<path transform="rotate(${(ray - 2) * 12})" d="${wedge(FACE, 2.6)}" fill="#fff" opacity=".16"/>`);
  const ornament = `<path transform="translate(0 -128)" d="${star(4, 11, 3)}" fill="#f6eedd" opacity=".5"/>`;
  return `<radialGradient id="s${index}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${FACE}">
    <stop offset=".15" stop-color="${inner}"/><stop offset=".9" stop-color="${outer}"/></radialGradient>
  <g transform="rotate(${angle})"><path d="${wedge(FACE, half)}" fill="url(#s${index})"/>${isSlot ? rays : ornament}</g>`;
}

function spoke(angle, index) {
  const half = SECTOR_PAINTS[index] === GOLD ? 30 : 15;
  return `<g transform="rotate(${angle + half})"><path d="M0 0L3 ${-FACE}h7z" fill="#0b0918" opacity=".22"/>
    <path d="M-1.5 0L-3 ${-FACE}h6L1.5 0z" fill="#ffe2a0"/><circle cy="${14 - FACE}" r="7" fill="#fff3d0"/></g>`;
}

const face = () => picture(660, 660, SECTOR_ANGLES.map(sector).join('') + SECTOR_ANGLES.map(spoke).join(''));

const lampPlace = (index) => polar((FACE + RIM) / 2 - 1, ((index + 0.5) * 360) / LAMPS);

/** With the hub, and the shadow that it throws on the face. */
const rim = () => picture(800, 800, `
  <radialGradient id="shade"><stop offset=".88" stop-color="#0b0918" stop-opacity="0"/><stop offset="1" stop-color="#0b0918" stop-opacity=".5"/></radialGradient>
  <linearGradient id="lacquer" x2=".7" y2="1"><stop stop-color="#8c2848"/><stop offset="1" stop-color="#451230"/></linearGradient>
  <circle r="${FACE}" fill="url(#shade)"/>
  ${times(LAMPS * 2, (index) => `<circle transform="translate(${polar(RIM - 4, (index * 180) / LAMPS)})" r="15" fill="#d9963e"/>`)}
  <circle r="${(FACE + RIM) / 2 - 1}" fill="none" stroke="url(#brass)" stroke-width="${RIM - FACE + 6}"/>
  <circle r="${(FACE + RIM) / 2 - 1}" fill="none" stroke="url(#lacquer)" stroke-width="${RIM - FACE - 8}"/>
  ${times(LAMPS, (index) => `<circle transform="translate(${lampPlace(index)})" r="9" fill="#d99a52"/>`)}
  <circle cx="3" cy="8" r="70" fill="#0b0918" opacity=".35"/>
  <path d="${star(16, 76, 62)}" fill="#d9963e"/><circle r="62" fill="url(#brass)"/><circle r="50" fill="url(#lacquer)"/>
  <path d="M8-32a33 33 0 1 0 22 46A27 27 0 0 1 8-32z" fill="#ffe9b0"/>
  <path transform="translate(17 -9)" d="${star(4, 13, 4)}" fill="#fffaea"/>`);

/** Every other lamp of the rim, lit. */
const lamps = (first) => picture(800, 800, times(LAMPS / 2, (index) => lamp(lampPlace(index * 2 + first), 9)));

const pointer = () => picture(100, 140, `
  <path d="M4 66L-27 2a39 39 0 1 1 62 0z" fill="#0b0918" opacity=".35"/>
  <path d="M0 62L-32-6a39 39 0 1 1 64 0z" fill="url(#brass)"/>
  <path d="M0 62L32-6A39 39 0 0 0 0-67z" fill="#8a4a18" opacity=".18"/>
  <g transform="translate(0 -28)"><path d="${star(4, 25, 25)}" fill="#12805f"/><path d="${star(4, 17, 17)}" fill="#55dcae"/>
  <path d="M-12-12L0-17l12 5L-12 12l-5-12z" fill="#b9fbe3" opacity=".6"/></g>`);

const stand = () => picture(560, 260, `
  <linearGradient id="post" x2="0" y2="1"><stop stop-color="#1d0c22"/><stop offset="1" stop-color="#7a2342"/></linearGradient>
  <ellipse cy="104" rx="276" ry="24" fill="#0b0918" opacity=".5"/>
  <path d="M-70-130Q-80 20-190 66h380Q80 20 70-130z" fill="url(#post)"/>
  <rect x="-214" y="58" width="428" height="20" rx="10" fill="url(#brass)"/>
  <path d="M-226 76h452l16 28h-484z" fill="#5c1838"/>`);

/** The awning over the screen, wide enough for a tablet. */
function awning() {
  const stripe = (index, shift, fill) =>
    `<path d="M${index * 100 - 750} -130h100V${26 + shift}a50 38 0 0 1-100 0z" fill="${fill}"/>`;
  const swag = (index) => {
    const x = index * 200 - 700;
    const hung = [[36, 88], [100, 104], [164, 88]].map(([dx, y]) => lamp(`${x + dx} ${y}`, 5));
    return `<path d="M${x} 58q100 82 200 0" fill="none" stroke="#f2b24c" stroke-opacity=".35" stroke-width="2"/>${hung.join('')}`;
  };
  return picture(1400, 260, `
    <linearGradient id="dark" x2="0" y2="1"><stop stop-color="#17102b"/><stop offset="1" stop-color="#3a2458"/></linearGradient>
    <linearGradient id="red" x2="0" y2="1"><stop stop-color="#2c1030"/><stop offset="1" stop-color="#8c2848"/></linearGradient>
    ${times(7, swag)}${times(15, (index) => stripe(index, 5, '#e0a048'))}
    ${times(15, (index) => stripe(index, 0, index % 2 ? 'url(#red)' : 'url(#dark)'))}`);
}

export const wheelArt = () => ({
  face: face(), rim: rim(), 'lamps-even': lamps(0), 'lamps-odd': lamps(1), pointer: pointer(), stand: stand(), awning: awning(),
});
