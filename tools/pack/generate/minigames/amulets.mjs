// The amulet bag of the lantern isle: the steps under the yew, three lanterns to bless the charms at, Gran's six
// charms (three right, three to fool thieves) and the linen bag that they go into.

import {glyph} from './glyphs.mjs';
import {linear, radial, stars, svg} from './pieces.mjs';

/** The charms, each drawn about its centre within 110 units. */
export const AMULETS = {
  salt: `<path d="M-20 -96Q0 -110 20 -96L12 -70Q60 -60 72 -10Q84 50 40 84Q0 104 -40 84Q-84 50 -72 -10Q-60 -60 -12 -70Z" fill="url(#iCloth)"/>
  <path d="M-30 -74Q0 -50 30 -74" stroke="#4a3a2a" stroke-width="9" fill="none"/><path d="M-8 -78Q-40 -110 -58 -84M8 -78Q40 -110 58 -84" stroke="#8a2a40" stroke-width="8" fill="none"/>
  ${[[-30, 10], [6, -14], [28, 24], [-6, 40], [-40, 50], [34, -30]].map(([x, y]) => `<path d="M${x} ${y - 12}L${x + 11} ${y}L${x} ${y + 12}L${x - 11} ${y}Z" fill="#fffaf0"/>`).join('')}`,
  bell: `<path d="M-6 -104H6V-84H-6Z" fill="url(#iBrass)"/><circle cy="-90" r="16" fill="none" stroke="#c98a36" stroke-width="8"/>
  <path d="M0 -80Q-48 -78 -52 -10Q-56 40 -82 62H82Q56 40 52 -10Q48 -78 0 -80Z" fill="url(#iBrass)"/>
  <rect x="-88" y="58" width="176" height="18" rx="9" fill="#7a4a22"/><circle cy="86" r="16" fill="url(#iBrass)"/>
  <ellipse cx="-22" cy="-36" rx="10" ry="30" fill="#ffffff" opacity="0.4"/>`,
  key: `<circle cx="0" cy="-58" r="44" fill="none" stroke="url(#iSteel)" stroke-width="22"/><circle cx="0" cy="-58" r="12" fill="#2c3050"/>
  <rect x="-11" y="-18" width="22" height="124" rx="8" fill="url(#iSteel)"/>
  <path d="M11 54H52V72H32V88H11ZM11 24H40V40H11Z" fill="url(#iSteel)"/>`,
  coin: `<circle r="86" fill="url(#iMetal)"/><circle r="70" fill="none" stroke="#565c80" stroke-width="6"/>
  <path d="M30 -44A50 50 0 1 0 30 44A38 38 0 1 1 30 -44Z" fill="#7a80a8"/><circle cx="-30" cy="-40" r="12" fill="#ffffff" opacity="0.5"/>`,
  rose: `<path d="M0 100Q-10 40 4 -20" stroke="#5a4a2a" stroke-width="10" fill="none"/><path d="M-2 40Q-50 30 -58 -6Q-14 -4 -2 40Z" fill="#7a6a3a"/>
  <path d="M0 -20Q-64 -24 -56 -74Q-40 -108 0 -96Q40 -108 56 -74Q64 -24 0 -20Z" fill="#8a4a4a"/>
  <path d="M0 -40Q-30 -48 -26 -74Q0 -92 26 -74Q30 -48 0 -40Z" fill="#6a3034"/><path d="M-10 -60Q0 -80 12 -62" stroke="#b06a5a" stroke-width="6" fill="none"/>`,
  shard: `<path d="M-60 -96L56 -70L80 40L-10 100L-74 20Z" fill="url(#iGlass)"/><path d="M-60 -96L56 -70L80 40L-10 100L-74 20Z" fill="none" stroke="#dfe6ff" stroke-width="6"/>
  <path d="M-40 -60L30 -40M-50 0L40 20" stroke="#ffffff" stroke-width="8" opacity="0.6"/><path d="M-12 40L20 70" stroke="#ffffff" stroke-width="5" opacity="0.4"/>`,
};

/** The three lanterns on the steps, with the light that each gives and the sign on its glass. */
export const LANTERNS = {
  sea: {light: '#7fe0d0', sign: 'wave'},
  wind: {light: '#cfd6ff', sign: 'wind'},
  gate: {light: '#ffc080', sign: 'door'},
};

/** The stone steps of the isle at night, under the lowest branches of the yew. */
export function isleSteps() {
  const defs = radial('isleSky', [[0, '#3a2e6a'], [0.6, '#1a1438'], [1, '#0b0918']], {cy: 0.2, r: 0.9}) +
    linear('isleStone', [[0, '#4a4468'], [1, '#1e1a34']]) +
    linear('isleCloth', [[0, '#d8ccb4'], [1, '#8a7a64']]) +
    radial('isleLamp', [[0, '#ffc080', 0.5], [1, '#ffc080', 0]]);
  const branches = [[-700, -1000, 520, 180], [-120, -1080, 640, 200], [560, -990, 560, 190], [-380, -860, 420, 130], [340, -850, 460, 140]]
    .map(([x, y, rx, ry]) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="#141a2a"/><ellipse cx="${x - 30}" cy="${y - 30}" rx="${rx * 0.8}" ry="${ry * 0.65}" fill="#1c2438"/>`).join('');
  const hanging = [-820, -560, -300, -60, 200, 460, 700].map((x, index) => {
    const y = -880 + (index % 3) * 60;
    return `<path d="M${x} ${y - 120}V${y}" stroke="#0a0a14" stroke-width="4"/><circle cx="${x}" cy="${y + 16}" r="60" fill="url(#isleLamp)"/><rect x="${x - 9}" y="${y}" width="18" height="30" rx="5" fill="#fff0d0"/>`;
  }).join('');
  const steps = [0, 1, 2, 3].map((k) => `<rect x="${-960 + k * 40}" y="${-40 + k * 190}" width="${1920 - k * 80}" height="190" fill="url(#isleStone)"/><rect x="${-960 + k * 40}" y="${-40 + k * 190}" width="${1920 - k * 80}" height="16" fill="#6a6488"/>`).join('');
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#isleSky)"/>${stars(90, 1920, 700, 11, {cy: -500})}
  ${branches}${hanging}${steps}
  <path d="M-520 300Q0 250 520 300L560 820Q0 860 -560 820Z" fill="url(#isleCloth)"/><path d="M-520 300Q0 250 520 300" stroke="#f6eedd" stroke-width="10" fill="none" opacity="0.6"/>
  <rect x="-960" y="880" width="1920" height="320" fill="#0e0c1c"/>`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** A lantern on an iron post, lit in its own colour, with its sign on the glass. */
export function lantern({light, sign}) {
  const defs = radial('glowL', [[0, light, 0.75], [0.5, light, 0.25], [1, light, 0]]) + radial('glassL', [[0, '#fffaf0'], [1, light]]);
  const body = `<circle cy="-60" r="190" fill="url(#glowL)"/>
  <rect x="-12" y="40" width="24" height="200" fill="#1a1426"/><rect x="-46" y="226" width="92" height="24" rx="8" fill="#1a1426"/>
  <path d="M-70 -120H70L56 40H-56Z" fill="url(#glassL)"/>
  <path d="M-70 -120L-56 40M70 -120L56 40M-24 -120L-20 40M24 -120L20 40" stroke="#2a2036" stroke-width="7"/>
  <path d="M-90 -116Q-30 -150 0 -196Q30 -150 90 -116ZM-64 36H64L28 66H-28Z" fill="#2a2036"/>
  ${glyph(sign, 0, -40, 96, '#2a2036')}`;
  return svg(420, 500, body, {defs});
}

/** The linen bag that the charms go into, with room for three. */
export function bag() {
  const defs = linear('bagLinen', [[0, '#e8dcc0'], [1, '#9a8a6a']]);
  const body = `<ellipse cx="10" cy="150" rx="430" ry="40" fill="#05040c" opacity="0.45"/>
  <path d="M-380 -80Q-420 120 -300 150H300Q420 120 380 -80Q0 -40 -380 -80Z" fill="url(#bagLinen)"/>
  <path d="M-390 -86Q0 -40 390 -86L360 -130Q0 -90 -360 -130Z" fill="#b8a88a"/>
  <path d="M-300 -108Q-200 -60 -120 -100M300 -108Q200 -60 120 -100" stroke="#8a2a40" stroke-width="12" fill="none"/>
  <path d="M-330 120Q0 140 330 120" stroke="#7a6a4a" stroke-width="6" stroke-dasharray="16 12" fill="none"/>`;
  return svg(900, 340, body, {defs});
}

/** An empty place in the bag. */
export function slot() {
  return svg(240, 240, '<circle r="92" fill="#3a2e20" opacity="0.35"/><circle r="92" fill="none" stroke="#5a4a34" stroke-width="8" stroke-dasharray="18 14"/>');
}
