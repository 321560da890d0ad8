// The pictures of the fencing academy's games: the master's cards, Kit's armoury and what it lends, the founder's
// library drawn three screens wide with what hides in it. Night indigo and steel, candle gold, a little grain.

import {ITEM_DEFS} from './minigames/items.mjs';
import {linear, lit, radial, ring, stars, svg} from './minigames/pieces.mjs';

/** Gives a picture the fixed name by which the game asks for it. */
const addressed = (picture, address) => picture.replace('<svg ', `<svg data-address="${address}" `);

/** The emblems on the master's cards: each stands for a cadet, and only the master knows whom. */
const EMBLEMS = [
  // The heron, standing on one leg in the reeds.
  `<path d="M-10 -120Q30 -150 50 -120Q40 -100 10 -104Q0 -60 20 -20Q60 30 20 70Q-30 90 -60 50Q-80 10 -30 -10Q-10 -40 -10 -120Z" fill="url(#emblem)"/>
  <path d="M50 -120L120 -110L52 -108Z" fill="#d9a04e"/><circle cx="28" cy="-124" r="5" fill="#141a34"/>
  <path d="M0 70V160M0 110L-30 80" stroke="#d9a04e" stroke-width="7" stroke-linecap="round"/>
  ${[-90, -60, 60, 90].map((x, k) => `<path d="M${x} 170Q${x + (k % 2 ? 10 : -10)} 100 ${x + (k < 2 ? -20 : 20)} 40" stroke="#35c99a" stroke-width="6" fill="none" opacity="0.7"/>`).join('')}`,
  // The fox's mask, ears high.
  `<path d="M-100 -120L-40 -50H40L100 -120L90 0Q60 80 0 130Q-60 80 -90 0Z" fill="url(#emblem)"/>
  <path d="M-60 10Q-30 40 0 40Q30 40 60 10Q40 90 0 110Q-40 90 -60 10Z" fill="#f6eedd"/>
  <path d="M-80 -96L-50 -60M80 -96L50 -60" stroke="#141a34" stroke-width="10" opacity="0.5"/>
  <path d="M-50 -10L-20 0M50 -10L20 0" stroke="#141a34" stroke-width="8" stroke-linecap="round"/><circle cy="104" r="10" fill="#141a34"/>`,
  // The lion, maned and crowned.
  `${Array.from({length: 14}, (_, k) => { const a = (k / 14) * Math.PI * 2; return `<path d="M0 0L${(Math.cos(a) * 130).toFixed(0)} ${(Math.sin(a) * 130).toFixed(0)}L${(Math.cos(a + 0.25) * 100).toFixed(0)} ${(Math.sin(a + 0.25) * 100).toFixed(0)}Z" fill="#d9a04e"/>`; }).join('')}
  <circle r="86" fill="url(#emblem)"/><path d="M-46 -22L-12 -8M46 -22L12 -8" stroke="#141a34" stroke-width="9" stroke-linecap="round"/><circle cx="-28" cy="2" r="7" fill="#141a34"/><circle cx="28" cy="2" r="7" fill="#141a34"/>
  <path d="M-18 24H18L0 46Z" fill="#141a34"/><path d="M0 46Q-14 64 -34 56M0 46Q14 64 34 56" stroke="#141a34" stroke-width="6" fill="none"/>
  <path d="M-50 -150L-30 -110H30L50 -150L20 -130L0 -160L-20 -130Z" fill="#f2b24c"/>`,
];

function masterCard(drawing, index) {
  const defs = linear('cardSky', [[0, '#2a3a6a'], [1, '#141a34']]) +
    linear('emblem', [[0, '#f6eedd'], [0.6, '#c8d0ec'], [1, '#8a90b8']], {x2: 1, y2: 1}) +
    radial('cardLamp', [[0, '#8ab0e8', 0.35], [1, '#8ab0e8', 0]]);
  const border = `<rect x="-118" y="-188" width="236" height="376" rx="22" fill="none" stroke="#d9a04e" stroke-width="5" opacity="0.85"/>
  <rect x="-106" y="-176" width="212" height="352" rx="16" fill="none" stroke="#d9a04e" stroke-width="2" opacity="0.5"/>`;
  const corners = [[-1, -1], [1, -1], [-1, 1], [1, 1]].map(([sx, sy]) => `<path d="M${sx * 92} ${sy * 150}l${-sx * 16} ${sy * 16}l${-sx * 16} ${-sy * 16}l${sx * 16} ${-sy * 16}Z" fill="#d9a04e" opacity="0.8"/>`).join('');
  const numeral = `<text x="0" y="160" text-anchor="middle" font-family="serif" font-size="30" fill="#d9a04e" opacity="0.9">${'I II III IV'.split(' ')[index]}</text>`;
  const body = `<rect x="-130" y="-200" width="260" height="400" rx="28" fill="url(#cardSky)"/>${stars(26, 240, 380, 40 + index)}
  <circle cy="-20" r="150" fill="url(#cardLamp)"/><g transform="scale(0.62) translate(0 -30)">${drawing}</g>${border}${corners}${numeral}`;
  return addressed(svg(260, 400, body, {defs}), `Story23CardSprite${index}`);
}

/** Kit's armoury behind the salle: racks of blades going back further than the wall should allow, the bench under his
 * lamp, masks on their hooks, a barrel of practice foils. */
function armoury() {
  const defs = linear('wall', [[0, '#2a2036'], [1, '#140e20']]) + radial('lamp', [[0, '#ffe3a0', 0.75], [0.5, '#ffc46b', 0.25], [1, '#ffc46b', 0]]) +
    linear('wood', [[0, '#7a5a3a'], [1, '#3a2418']]) + linear('steel', [[0, '#e6ecff'], [1, '#6a7090']], {x2: 1, y2: 0}) +
    linear('deep', [[0, '#0b0812', 0.9], [1, '#0b0812', 0]], {x2: 1, y2: 0});
  // The racks narrow toward a far door, so the room seems to go on.
  const racks = [0, 1, 2, 3, 4].map((k) => {
    const scale = 1 - k * 0.16;
    const x = -900 + k * 150;
    const top = -700 + k * 90;
    const blades = Array.from({length: 6}, (_, b) => `<path d="M${x + 30 + b * 40 * scale} ${top + 40}L${x + 30 + b * 40 * scale} ${top + 900 * scale}" stroke="#aab2d0" stroke-opacity="0.8" stroke-width="${6 * scale}"/>
    <ellipse cx="${x + 30 + b * 40 * scale}" cy="${top + 40}" rx="${14 * scale}" ry="${6 * scale}" fill="#d9a04e"/>`).join('');
    return `<rect x="${x}" y="${top}" width="${260 * scale}" height="${30 * scale}" fill="#5a3a2a"/><rect x="${x}" y="${top + 900 * scale}" width="${260 * scale}" height="${30 * scale}" fill="#5a3a2a"/>${blades}`;
  }).join('');
  const mirrored = `<g transform="scale(-1 1)">${racks}</g>`;
  const door = '<rect x="-110" y="-420" width="220" height="420" rx="100" fill="#0b0812"/><rect x="-90" y="-400" width="180" height="400" rx="90" fill="#1a1226"/>';
  const lamp = `<circle cx="320" cy="120" r="460" fill="url(#lamp)"/><path d="M280 180H360L344 80H296Z" fill="#d9a04e"/><rect x="296" y="40" width="48" height="40" rx="10" fill="#fff1c8" opacity="0.9"/>
  <path d="M320 40V-20" stroke="#6a4a30" stroke-width="8"/>`;
  const bench = `<rect x="-520" y="180" width="1100" height="60" rx="12" fill="url(#wood)"/><rect x="-480" y="240" width="50" height="480" fill="#3a2418"/><rect x="500" y="240" width="50" height="480" fill="#3a2418"/>
  <rect x="-440" y="560" width="960" height="30" fill="#3a2418"/>`;
  const hooks = [-360, -200].map((x) => `<path d="M${x} -260v40" stroke="#6a4a30" stroke-width="8"/><path d="M${x - 60} -220Q${x} -280 ${x + 60} -220L${x + 66} -60Q${x} 10 ${x - 66} -60Z" fill="#3a3f5a" opacity="0.85"/>`).join('');
  const barrel = `<path d="M-820 420Q-840 600 -820 780H-560Q-540 600 -560 420Z" fill="url(#wood)"/>${[470, 600, 730].map((y) => `<path d="M-830 ${y}H-550" stroke="#d9a04e" stroke-width="14" opacity="0.7"/>`).join('')}
  ${[-780, -730, -680, -630].map((x, k) => `<path d="M${x} 430L${x - 30 + k * 20} 40" stroke="#c8d0ec" stroke-width="7"/>`).join('')}`;
  const floor = `<path d="M-960 720H960V1200H-960Z" fill="#261c22"/>${Array.from({length: 9}, (_, k) => `<path d="M${-120 + k * 30} 720L${-1500 + k * 380} 1200" stroke="#140e20" stroke-width="6"/>`).join('')}`;
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#wall)"/>${door}${racks}${mirrored}
  <rect x="-960" y="-1200" width="500" height="2400" fill="url(#deep)"/>${floor}${hooks}${barrel}${lamp}${bench}`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** What Kit's armoury lends a cadet: the finds of the search, each about its centre within 110 units. */
const ARMOURY_ITEMS = {
  foil: `<path d="M-96 96L70 -70" stroke="url(#iMetal)" stroke-width="8" stroke-linecap="round"/><circle cx="74" cy="-74" r="7" fill="#3a3f5a"/>
  <ellipse cx="-58" cy="58" rx="34" ry="12" fill="url(#iBrass)" transform="rotate(-45 -58 58)"/><path d="M-64 64L-100 100" stroke="#4a3020" stroke-width="16" stroke-linecap="round"/>`,
  mask: `<ellipse cy="-6" rx="72" ry="88" fill="#1a1a26"/>${Array.from({length: 9}, (_, k) => `<path d="M-64 ${-70 + k * 16}H64" stroke="#5a5a6a" stroke-width="3" opacity="0.7"/>`).join('')}
  <ellipse cy="-6" rx="74" ry="90" fill="none" stroke="#e8e8f4" stroke-width="9"/><path d="M-70 50Q0 104 70 50L60 82Q0 120 -60 82Z" fill="url(#iCream)"/>
  <ellipse cx="-30" cy="-50" rx="16" ry="8" fill="#ffffff" opacity="0.25" transform="rotate(-30 -30 -50)"/>`,
  glove: `<path d="M-50 90V-10Q-50 -30 -36 -32V-74Q-36 -90 -22 -90Q-8 -90 -8 -74V-86Q-8 -100 6 -100Q20 -100 20 -86V-76Q22 -90 34 -90Q48 -90 48 -76V-24L70 -46Q86 -56 92 -40L54 40V90Z" fill="url(#iWood)"/>
  <path d="M-8 -74V-26M20 -76V-26" stroke="#5a3a20" stroke-width="5"/><rect x="-58" y="60" width="120" height="40" rx="10" fill="#4a3020"/><path d="M-46 80H50" stroke="#d9a04e" stroke-width="4" stroke-dasharray="8 6"/>`,
  chalk: `<rect x="-70" y="10" width="140" height="70" rx="12" fill="url(#iWood)"/><rect x="-60" y="-10" width="120" height="30" rx="10" fill="#5a3a2a"/>
  ${[-40, -10, 20, 48].map((x, k) => `<rect x="${x - 12}" y="${-60 + k * 6}" width="24" height="80" rx="8" fill="url(#iBlue)" transform="rotate(${-10 + k * 7} ${x} 0)"/>`).join('')}
  <circle cx="60" cy="-70" r="8" fill="#9ac0ff" opacity="0.7"/><circle cx="76" cy="-50" r="5" fill="#9ac0ff" opacity="0.5"/>`,
  lantern: `<path d="M-20 -104Q0 -124 20 -104" stroke="url(#iBrass)" stroke-width="10" fill="none"/><rect x="-56" y="-100" width="112" height="30" rx="8" fill="url(#iBrass)"/>
  <rect x="-50" y="-70" width="100" height="140" fill="#17142b"/><rect x="-40" y="-60" width="50" height="120" fill="url(#iGlow)"/><rect x="10" y="-62" width="34" height="124" fill="url(#iSteel)"/>
  <rect x="-60" y="70" width="120" height="30" rx="8" fill="url(#iBrass)"/>`,
};

/** The founder's library three screens wide: shelves to the vault, ladders, candles, the portrait between two lamps. */
function libraryPanorama() {
  const defs = linear('dusk', [[0, '#140e20'], [1, '#2a1e34']]) + radial('flame', [[0, '#ffe3a0', 0.7], [1, '#ffc46b', 0]]) +
    linear('frame', [[0, '#fbd88a'], [0.5, '#d9a04e'], [1, '#6e4220']], {x2: 1, y2: 1}) + linear('portrait', [[0, '#1a2648'], [1, '#4a7ab0']]);
  let state = 23;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const spines = ['#7a1e30', '#2a3a6a', '#4a3020', '#5a4a3a', '#1a4a4a', '#6a4a80'];
  const shelves = [];
  for (let x = -1200; x < 1200; x += 300) {
    if (x === -300 || x === 0) continue;
    shelves.push(`<rect x="${x + 10}" y="-900" width="280" height="1440" fill="#2a1a14"/>`);
    for (let y = -860; y < 500; y += 200) {
      shelves.push(`<rect x="${x + 10}" y="${y + 150}" width="280" height="18" fill="#5a3a2a"/>`);
      for (let bx = x + 24; bx < x + 280;) {
        const w = 18 + next() * 16;
        const h = 90 + next() * 50;
        shelves.push(`<rect x="${bx.toFixed(0)}" y="${(y + 150 - h).toFixed(0)}" width="${w.toFixed(0)}" height="${h.toFixed(0)}" fill="${spines[Math.floor(next() * spines.length)]}"/>`);
        bx += w + 3;
      }
    }
  }
  const portrait = `<g transform="translate(0 122) scale(0.72)"><rect x="-280" y="-780" width="560" height="760" fill="url(#frame)"/><rect x="-250" y="-750" width="500" height="700" fill="url(#portrait)"/>
  <ellipse cx="-90" cy="-460" rx="70" ry="90" fill="#ecc8ac"/><ellipse cx="90" cy="-460" rx="70" ry="90" fill="#ecc8ac"/>
  <path d="M-200 -60Q-90 -320 20 -60Z" fill="#2a3a6a"/><path d="M-20 -60Q90 -320 200 -60Z" fill="#7a1e30"/>
  <ellipse cx="-90" cy="-530" rx="76" ry="50" fill="#2a2238"/><ellipse cx="90" cy="-530" rx="76" ry="50" fill="#2a2238"/></g>`;
  const candles = [-420, 420].map((x) => `<circle cx="${x}" cy="-120" r="260" fill="url(#flame)"/><rect x="${x - 14}" y="-100" width="28" height="140" fill="#f6eedd"/>
  <path d="M${x} -100Q${x - 16} -130 ${x} -160Q${x + 16} -130 ${x} -100Z" fill="#ffd98a"/><rect x="${x - 40}" y="40" width="80" height="16" rx="6" fill="#d9a04e"/>`).join('');
  const ladders = [-1000, 760].map((x) => `<path d="M${x} -900L${x - 90} 540M${x + 120} -900L${x + 30} 540" stroke="#6a4a30" stroke-width="14"/>
  ${Array.from({length: 9}, (_, k) => `<path d="M${x - 10 * k} ${-800 + k * 150}H${x + 120 - 10 * k}" stroke="#6a4a30" stroke-width="10"/>`).join('')}`).join('');
  const table = `<rect x="-600" y="380" width="1200" height="50" rx="10" fill="#5a3a2a"/><rect x="-560" y="430" width="40" height="300" fill="#3a2418"/><rect x="520" y="430" width="40" height="300" fill="#3a2418"/>`;
  const floor = `<rect x="-1200" y="540" width="2400" height="460" fill="#22182e"/>${Array.from({length: 13}, (_, k) => `<path d="M${-1200 + k * 200} 540L${-1400 + k * 240} 1000" stroke="#140e20" stroke-width="6"/>`).join('')}`;
  const dust = Array.from({length: 60}, () => `<circle cx="${(-1200 + next() * 2400).toFixed(0)}" cy="${(-800 + next() * 1300).toFixed(0)}" r="${(2 + next() * 4).toFixed(1)}" fill="#ffd98a" opacity="${(0.2 + next() * 0.4).toFixed(2)}"/>`).join('');
  const body = `<rect x="-1200" y="-1000" width="2400" height="2000" fill="url(#dusk)"/>${shelves.join('')}${ladders}${portrait}${candles}${floor}${table}${dust}`;
  return svg(2400, 2000, body, {defs, resolution: 0.75});
}

/** What hides in the library: four things of the founder's and three that are only the library's. */
const LIBRARY_ITEMS = {
  ring: `<ellipse cy="20" rx="70" ry="56" fill="none" stroke="url(#iBrass)" stroke-width="20"/><path d="M-30 -40L0 -76L30 -40L0 -20Z" fill="url(#iBlue)"/><ellipse cx="-8" cy="-52" rx="8" ry="5" fill="#ffffff" opacity="0.7"/>`,
  pommel: `<circle cy="-40" r="46" fill="url(#iBrass)"/><rect x="-20" y="0" width="40" height="110" rx="10" fill="#4a3020"/>${[20, 50, 80].map((y) => `<path d="M-20 ${y}L20 ${y + 16}" stroke="#d9a04e" stroke-width="6"/>`).join('')}<ellipse cx="-14" cy="-56" rx="12" ry="7" fill="#ffffff" opacity="0.6"/>`,
  page: `<path d="M-70 -96H50L80 -66V96H-70Z" fill="url(#iCream)"/><path d="M50 -96V-66H80" fill="#b8a890"/>${[-50, -24, 2, 28, 54].map((y) => `<path d="M-50 ${y}H60" stroke="#6a5a48" stroke-width="5" opacity="0.6"/>`).join('')}<path d="M-70 40L-20 60L-60 96" fill="#22182e"/>`,
  seal: `<circle r="80" fill="url(#iRose)"/><circle r="58" fill="none" stroke="#7a1e30" stroke-width="6"/><path d="M-30 30L0 -40L30 30M-18 4H18" stroke="#7a1e30" stroke-width="10" fill="none"/>`,
  cup: `<path d="M50 -30Q90 -30 86 6Q82 40 46 36" stroke="url(#iCream)" stroke-width="16" fill="none"/><path d="M-56 -56H56L44 70Q42 84 30 84H-30Q-42 84 -44 70Z" fill="url(#iCream)"/><ellipse cy="-56" rx="56" ry="12" fill="#b8a890"/>`,
  candle: `<rect x="-22" y="-20" width="44" height="100" rx="6" fill="url(#iCream)"/><path d="M-22 -20Q0 -8 22 -20" stroke="#b8a890" stroke-width="6" fill="none"/><rect x="-50" y="76" width="100" height="20" rx="8" fill="url(#iBrass)"/>`,
  mouse: `<ellipse cx="10" cy="30" rx="70" ry="46" fill="#7a6a78"/><circle cx="-60" cy="10" r="30" fill="#8a7a88"/><circle cx="-70" cy="-20" r="16" fill="#b8a0b0"/><circle cx="-76" cy="6" r="5" fill="#17142b"/><path d="M80 40Q130 60 110 100" stroke="#7a6a78" stroke-width="8" fill="none"/>`,
};

function item(drawing, size) {
  const {defs, body} = lit(drawing, size, 'item');
  return svg(size, size, body, {defs: ITEM_DEFS + defs});
}

export default function generate({emit}) {
  EMBLEMS.forEach((drawing, index) => emit.text(`minigames/card_choice/card-${index}.svg`, masterCard(drawing, index)));
  emit.text('minigames/item_search/armoury.svg', armoury());
  for (const [name, drawing] of Object.entries(ARMOURY_ITEMS)) emit.text(`minigames/item_search/${name}.svg`, item(drawing, 240));
  emit.text('minigames/item_search/light.svg', svg(240, 240, ring(110, '#f2b24c').body, {defs: ring(110, '#f2b24c').defs}));
  emit.text('minigames/location_search/library.svg', libraryPanorama());
  for (const [name, drawing] of Object.entries(LIBRARY_ITEMS)) emit.text(`minigames/location_search/${name}.svg`, item(drawing, 240));
  emit.text('minigames/location_search/found.svg', svg(240, 240, ring(110, '#35c99a').body, {defs: ring(110, '#35c99a').defs}));
  emit.text('minigames/location_search/nothing.svg', svg(240, 240, ring(110, '#aaa1c8').body, {defs: ring(110, '#aaa1c8').defs}));
}
