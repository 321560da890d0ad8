// The pictures of the drag, pick, tap and timed mini-games, drawn from the pieces that they share.

import {AMULETS, LANTERNS, bag, isleSteps, lantern, slot} from './minigames/amulets.mjs';
import {FLOWER_NAMES, bunch, hintBark, hut, nameBand} from './minigames/flowers.mjs';
import {glyph} from './minigames/glyphs.mjs';
import {CORRIDOR_ITEMS, DUCT_ITEMS, GARDEN_ITEMS, ITEM_DEFS, LAB_ITEMS} from './minigames/items.mjs';
import {gem, linear, lit, radial, ring, socket, stars, svg} from './minigames/pieces.mjs';

const LENSES = {
  amber: ['#f2b24c', '#fff1c8', '#7a4a12'],
  rose: ['#e8697d', '#ffd8de', '#6a1e30'],
  emerald: ['#35c99a', '#d6fff0', '#0c4a3a'],
  blue: ['#5a8ef0', '#dde9ff', '#172a6a'],
};

const BADGES = {
  gear: '#8a5a30', flask: '#2f8a7a', star: '#2c4a9a', planet: '#5a3fa0', letter: '#9a3a58',
  moon: '#4a5a8a', crown: '#8a6a20', blank: '#3a3470',
};

/** Where the breaker panel's switches stand, in its picture, and what each keeps running. */
const SWITCHES = [
  [-375, -255, 'heart'], [-125, -255, 'flame'], [125, -255, 'door'], [375, -255, 'bulb'],
  [-250, 225, 'anchor'], [0, 225, 'listen'], [250, 225, 'flask'],
];

/** The lamp room of the station's beacon: a window on the stars, the lens ring, a shelf. */
function beaconRoom() {
  const defs = radial('room', [[0.2, '#3a3470'], [0.6, '#1c1838'], [1, '#0b0918']], {cy: 0.35, r: 0.8}) +
    radial('lamp', [[0, '#fff4d6', 0.95], [0.35, '#f2b24c', 0.5], [1, '#f2b24c', 0]]) +
    linear('brassBar', [[0, '#fbd88a'], [0.5, '#c98a36'], [1, '#6e4220']]) +
    linear('shelf', [[0, '#4a3a5e'], [1, '#211a36']]);
  const window = `<clipPath id="pane"><circle cy="-620" r="560"/></clipPath>
  <g clip-path="url(#pane)"><rect x="-600" y="-1200" width="1200" height="1200" fill="#0a0c26"/>${stars(120, 1200, 1200, 7, {cy: -620})}
  <circle cx="300" cy="-420" r="160" fill="#3f3fa0" opacity="0.85"/><circle cx="250" cy="-470" r="150" fill="#b8d8ff" opacity="0.18"/></g>
  <circle cy="-620" r="560" fill="none" stroke="#2c2550" stroke-width="40"/>
  ${[0, 45, 90, 135].map((angle) => `<rect x="-6" y="-1180" width="12" height="1120" fill="#2c2550" transform="rotate(${angle} 0 -620)"/>`).join('')}`;
  const lamp = `<circle cy="-620" r="420" fill="url(#lamp)"/>`;
  const bar = `<rect x="-560" y="-330" width="1120" height="190" rx="95" fill="#05040c" opacity="0.5" transform="translate(8 12)"/>
  <rect x="-560" y="-330" width="1120" height="190" rx="95" fill="url(#brassBar)"/>
  <rect x="-530" y="-305" width="1060" height="140" rx="70" fill="#2a2046"/>`;
  const column = `<rect x="-150" y="-150" width="300" height="700" fill="url(#brassBar)" opacity="0.9"/>
  <rect x="-110" y="-150" width="220" height="700" fill="#2a2046" opacity="0.55"/>
  ${[20, 160, 300, 440].map((y) => `<rect x="-190" y="${y}" width="380" height="34" rx="17" fill="url(#brassBar)"/>`).join('')}
  <path d="M-960 260 C-600 200 -400 330 -190 300" stroke="#4a3a6e" stroke-width="26" fill="none"/>
  <path d="M960 200 C620 160 420 300 190 250" stroke="#4a3a6e" stroke-width="26" fill="none"/>`;
  const shelf = `<rect x="-960" y="560" width="1920" height="640" fill="url(#shelf)"/>
  <rect x="-960" y="540" width="1920" height="36" fill="#6a5a86"/>
  <rect x="-960" y="576" width="1920" height="14" fill="#0b0918" opacity="0.5"/>`;
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#room)"/>${window}${lamp}${column}${bar}${shelf}`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** The lamp's cage of brass and glass, which hangs from two ropes. */
function cage() {
  const defs = linear('brass', [[0, '#fbd88a'], [0.5, '#d0913a'], [1, '#7a4a22']], {x2: 1, y2: 1}) +
    radial('core', [[0, '#fffaf0'], [0.4, '#ffe3a0', 0.9], [1, '#f2b24c', 0]]);
  const body = `<circle cy="20" r="170" fill="url(#core)"/>
  <path d="M-110 -150 L110 -150 L140 140 L-140 140 Z" fill="#fff1c8" opacity="0.16"/>
  <rect x="-130" y="-170" width="260" height="34" rx="12" fill="url(#brass)"/>
  <rect x="-150" y="130" width="300" height="40" rx="14" fill="url(#brass)"/>
  ${[-110, -37, 37, 110].map((x) => `<path d="M${x} -140 L${x * 1.25} 135" stroke="url(#brass)" stroke-width="14"/>`).join('')}
  <path d="M-40 -170 Q0 -230 40 -170" stroke="url(#brass)" stroke-width="14" fill="none"/>
  <path d="M-60 170 L0 210 L60 170 Z" fill="url(#brass)"/>`;
  return svg(320, 440, body, {defs});
}

/** A bulkhead of the station: dark steel plates, rivets, a strip of lamps. */
function bulkhead(body, {top = '#2a2650', bottom = '#120f24', defs = ''} = {}) {
  const allDefs = linear('steel', [[0, top], [1, bottom]]) + linear('rim', [[0, '#6a6aa8'], [1, '#2c2550']]) + defs;
  const plates = [-700, -240, 220, 680].map((y) => `<rect x="-960" y="${y}" width="1920" height="12" fill="#0b0918" opacity="0.45"/>`).join('');
  const lamps = [-720, -360, 0, 360, 720].map((x) => `<circle cx="${x}" cy="-1120" r="60" fill="#b8d8ff" opacity="0.12"/><circle cx="${x}" cy="-1120" r="18" fill="#e6f0ff" opacity="0.8"/>`).join('');
  return svg(1920, 2400, `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#steel)"/>${plates}${lamps}${body}`, {defs: allDefs, resolution: 0.75});
}

/** The duty board: eight places for badges, under a header of lamps. */
function dutyBoard() {
  const slots = [];
  for (const y of [-259, 341]) {
    for (const x of [-393, -131, 131, 393]) slots.push(`<rect x="${x - 124}" y="${y - 160}" width="248" height="320" rx="26" fill="#0b0918" opacity="0.55"/>`);
  }
  return bulkhead(`<rect x="-880" y="-700" width="1760" height="1380" rx="60" fill="url(#rim)"/>
  <rect x="-850" y="-670" width="1700" height="1320" rx="44" fill="#17142b"/>${slots.join('')}
  <rect x="-880" y="760" width="1760" height="200" rx="40" fill="url(#rim)"/><rect x="-850" y="790" width="1700" height="140" rx="30" fill="#0f1a3a"/>
  ${[-600, -300, 0, 300, 600].map((x) => `<rect x="${x - 90}" y="840" width="180" height="40" rx="14" fill="#35c99a" opacity="0.35"/>`).join('')}`);
}

/** A crew badge: a plate of enamel and brass with its sign. */
function badge(sign, enamel) {
  const defs = linear('plate', [[0, enamel], [1, '#17142b']]) + linear('brass', [[0, '#fbd88a'], [0.5, '#d0913a'], [1, '#7a4a22']], {x2: 1, y2: 1});
  const body = `<path d="M-110 -130H110Q130 -130 130 -110V40Q130 120 0 150Q-130 120 -130 40V-110Q-130 -130 -110 -130Z" fill="#05040c" opacity="0.5" transform="translate(8 10)"/>
  <path d="M-110 -130H110Q130 -130 130 -110V40Q130 120 0 150Q-130 120 -130 40V-110Q-130 -130 -110 -130Z" fill="url(#brass)"/>
  <path d="M-96 -116H96Q114 -116 114 -98V36Q114 104 0 132Q-114 104 -114 36V-98Q-114 -116 -96 -116Z" fill="url(#plate)"/>
  ${sign === 'blank' ? glyph('blank', 0, 0, 120, '#6a6aa8') : glyph(sign, 0, -4, 130, '#f6eedd')}`;
  return svg(280, 320, body, {defs});
}

/** The breaker panel: seven places for switches, the signs above them, and the well of the green button. */
function breakerPanel(places) {
  const defs = radial('well', [[0, '#0b0918'], [0.8, '#1d1838'], [1, '#3a3470']]);
  const slots = places.map(([x, y, sign]) => `<rect x="${x - 110}" y="${y - 150}" width="220" height="300" rx="26" fill="#0b0918" opacity="0.6"/>
  ${glyph(sign, x, y - 210, 70, '#b8d8ff')}`).join('');
  return bulkhead(`<rect x="-900" y="-700" width="1800" height="1900" rx="60" fill="url(#rim)"/>
  <rect x="-870" y="-670" width="1740" height="1840" rx="46" fill="#17142b"/>${slots}
  <circle cx="0" cy="800" r="190" fill="url(#well)"/><circle cx="0" cy="800" r="200" fill="none" stroke="#6a6aa8" stroke-width="14"/>`, {defs});
}

function lever(isOn) {
  const defs = linear('brass', [[0, '#fbd88a'], [0.5, '#d0913a'], [1, '#7a4a22']], {x2: 1, y2: 1});
  const light = isOn ? '#35c99a' : '#3a3470';
  const handle = isOn ? 'M-16 0L-26 -110H26L16 0Z' : 'M-16 0L-26 110H26L16 0Z';
  const knob = isOn ? -120 : 120;
  return svg(200, 300, `<rect x="-70" y="-120" width="140" height="240" rx="30" fill="#2c2550"/>
  <rect x="-40" y="-100" width="80" height="200" rx="20" fill="#0b0918"/>
  <path d="${handle}" fill="url(#brass)"/><circle cy="${knob}" r="34" fill="url(#brass)"/>
  <circle cx="0" cy="0" r="22" fill="${light}"/>${isOn ? '<circle r="40" fill="#35c99a" opacity="0.3"/>' : ''}`, {defs});
}

function greenButton(isLit) {
  const defs = radial('face', isLit ? [[0, '#d6fff0'], [0.5, '#35c99a'], [1, '#0c4a3a']] : [[0, '#3a5a50'], [1, '#14241f']], {cx: 0.4, cy: 0.35});
  return svg(360, 360, `<circle cx="8" cy="12" r="150" fill="#05040c" opacity="0.5"/><circle r="150" fill="url(#face)"/>
  <circle r="150" fill="none" stroke="#0b0918" stroke-width="10" opacity="0.5"/>${isLit ? '<ellipse cx="-50" cy="-60" rx="50" ry="26" fill="#ffffff" opacity="0.5"/>' : ''}`, {defs});
}

/** The garden deck drawn three screens wide: troughs of green under lamps, to be walked along. */
function gardenPanorama() {
  const defs = linear('air', [[0, '#0f2a2e'], [0.6, '#1f4a48'], [1, '#183a3a']]) + linear('trough', [[0, '#6a5a86'], [1, '#2c2550']]) +
    radial('lamp', [[0, '#fff1c8', 0.8], [1, '#fff1c8', 0]]);
  const ribs = Array.from({length: 13}, (_, k) => `<path d="M${-1200 + k * 200} -1000Q${-1170 + k * 200} -300 ${-1200 + k * 200} 200" stroke="#12302e" stroke-width="26" fill="none"/>`).join('');
  const lamps = [-900, -300, 300, 900].map((x) => `<ellipse cx="${x}" cy="-640" rx="360" ry="520" fill="url(#lamp)" opacity="0.5"/><rect x="${x - 100}" y="-960" width="200" height="40" rx="14" fill="#d0913a"/>`).join('');
  const leaves = [];
  let state = 11;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (const y of [-160, 440]) {
    for (let k = 0; k < 70; ++k) {
      const x = -1200 + next() * 2400;
      const h = 80 + next() * 90;
      leaves.push(`<path d="M${x.toFixed(0)} ${y}q-40 ${-h * 0.5} -6 ${-h}q6 ${h * 0.4} 12 0q34 ${h * 0.5} -6 ${h}Z" fill="${next() > 0.5 ? '#2f9a6a' : '#1f7a5a'}"/>`);
    }
  }
  const troughs = [-160, 440].map((y) => `<rect x="-1200" y="${y}" width="2400" height="90" rx="16" fill="url(#trough)"/><rect x="-1200" y="${y + 90}" width="2400" height="20" fill="#0b0918" opacity="0.4"/>`).join('');
  const floor = '<rect x="-1200" y="760" width="2400" height="240" fill="#17302e"/><rect x="-1200" y="760" width="2400" height="16" fill="#2f8a9a" opacity="0.6"/>';
  return svg(2400, 2000, `<rect x="-1200" y="-1000" width="2400" height="2000" fill="url(#air)"/>${ribs}${lamps}${leaves.join('')}${troughs}${floor}`, {defs, resolution: 0.75});
}

/** A field of the ring's debris, dark, with dust drifting across. */
function debrisField() {
  const defs = radial('space', [[0, '#2a2060'], [0.7, '#10123a'], [1, '#05061a']], {cy: 0.4, r: 0.8}) +
    linear('dust', [[0, '#d8c8ff', 0], [0.5, '#d8c8ff', 0.18], [1, '#d8c8ff', 0]], {x2: 1, y2: 0.3});
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#space)"/>${stars(220, 1920, 2400, 23)}
  ${[-500, -100, 300].map((y) => `<path d="M-960 ${y}Q0 ${y - 240} 960 ${y + 80}L960 ${y + 200}Q0 ${y - 80} -960 ${y + 120}Z" fill="url(#dust)"/>`).join('')}
  <circle cx="700" cy="1500" r="900" fill="#8f7ad0" opacity="0.35"/>`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** A lump of rock, lit from the upper left; `seed` varies its outline. */
function rock(seed) {
  const defs = radial('stone', [[0, '#c8b8e0'], [0.6, '#7a6a98'], [1, '#3a3060']], {cx: 0.35, cy: 0.3, r: 0.8});
  let state = seed * 7919;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const points = Array.from({length: 9}, (_, k) => {
    const a = (k / 9) * Math.PI * 2;
    const r = 78 + next() * 22;
    return `${(Math.cos(a) * r).toFixed(0)},${(Math.sin(a) * r).toFixed(0)}`;
  });
  const pits = [[-20, -10, 14], [26, 24, 10], [10, -36, 8]].map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#3a3060" opacity="0.5"/>
  <path d="M${x - r * 0.8} ${y + r * 0.5}A${r} ${r} 0 0 0 ${x + r * 0.8} ${y + r * 0.5}" stroke="#e8dcff" stroke-width="3" fill="none" opacity="0.45"/>`).join('');
  const ridge = `<polyline points="${points.slice(5, 9).join(' ')}" fill="none" stroke="#e8dcff" stroke-width="6" opacity="0.3"/>`;
  const stone = lit(`<polygon points="${points.join(' ')}" fill="url(#stone)"/>${pits}${ridge}`, 220, `rock${seed}`);
  return svg(220, 220, stone.body, {defs: defs + stone.defs});
}

/** The probe as the dark shows it: dish, body and wings, in faint light. */
function probeSilhouette() {
  const defs = radial('shine', [[0, '#8fd8e8', 0.55], [1, '#8fd8e8', 0.08]], {r: 0.7});
  return svg(1600, 1600, `<g fill="url(#shine)" stroke="#bff0ff" stroke-width="10" stroke-opacity="0.6">
  <path d="M-200 -560Q0 -760 200 -560Z"/><rect x="-120" y="-480" width="240" height="700" rx="40"/>
  <rect x="-720" y="-200" width="520" height="220" rx="20"/><rect x="200" y="-200" width="520" height="220" rx="20"/>
  <path d="M-80 220L-200 560H200L80 220Z"/></g>`, {defs});
}

/** A potion bottle of the flask game, tall, in its colour. */
function bottle(colour, light) {
  const defs = linear('glass', [[0, light], [1, colour]], {x2: 1, y2: 0}) + linear('cork', [[0, '#c98a36'], [1, '#7a4a22']]);
  return svg(200, 400, `<ellipse cx="6" cy="190" rx="80" ry="14" fill="#05040c" opacity="0.4"/>
  <path d="M-26 -150H26V-90Q80 -60 80 0V150Q80 180 50 180H-50Q-80 180 -80 150V0Q-80 -60 -26 -90Z" fill="url(#glass)"/>
  <path d="M-60 20H60V150Q60 164 46 164H-46Q-60 164 -60 150Z" fill="${colour}" opacity="0.8"/>
  <rect x="-30" y="-190" width="60" height="46" rx="10" fill="url(#cork)"/>
  <path d="M-54 -20Q-60 60 -50 130" stroke="#ffffff" stroke-width="12" opacity="0.35" fill="none"/>`, {defs});
}

/** The big flask that the potions are poured into, empty; its colour layers lie over it. */
function bigFlask() {
  return svg(400, 520, `<ellipse cx="6" cy="240" rx="160" ry="20" fill="#05040c" opacity="0.4"/>
  <path d="M-50 -240H50V-120Q180 -40 180 90Q180 230 0 230Q-180 230 -180 90Q-180 -40 -50 -120Z" fill="#cfe0ff" opacity="0.22" stroke="#cfe0ff" stroke-width="10" stroke-opacity="0.7"/>
  <rect x="-64" y="-250" width="128" height="26" rx="10" fill="#cfe0ff" opacity="0.6"/>
  <path d="M-120 10Q-140 100 -100 170" stroke="#ffffff" stroke-width="14" opacity="0.3" fill="none"/>`);
}

/** One colour of liquid inside the big flask. */
function flaskLiquid(colour) {
  return svg(400, 520, `<path d="M-160 60Q-150 -10 -70 -60H70Q150 -10 160 60Q170 220 0 220Q-170 220 -160 60Z" fill="${colour}" opacity="0.85"/>
  <ellipse cy="-40" rx="110" ry="22" fill="#ffffff" opacity="0.2"/>`);
}

/** The laboratory bench: shelves, pipes, the glow of the synthesiser. The shelf's top lies at `shelf`: the
 * synthesiser's ingredients wait on it, and the coolant's flask and the bottle in hand stand on a lower one. */
function labBench(shelf = -120) {
  const defs = linear('wall', [[0, '#1f3a48'], [1, '#0f1a2a']]) + linear('bench', [[0, '#6a5a86'], [1, '#2c2550']]);
  const under = shelf + 34;
  return svg(1920, 2400, `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#wall)"/>
  ${[-700, -300, 100].map((y) => `<rect x="-960" y="${y}" width="1920" height="14" fill="#0b0918" opacity="0.4"/>`).join('')}
  ${[-640, 640].map((x) => `<rect x="${x - 30}" y="-1200" width="60" height="1300" fill="#2c4a5a"/>`).join('')}
  <rect x="-960" y="560" width="1920" height="640" fill="url(#bench)"/><rect x="-960" y="540" width="1920" height="30" fill="#8a7aa8"/>
  <rect x="-700" y="${shelf}" width="1400" height="34" rx="10" fill="#8a7aa8"/><rect x="-700" y="${under}" width="1400" height="16" fill="#0b0918" opacity="0.4"/>
  ${[-640, 640].map((x) => `<path d="M${x} ${under}L${x + (x < 0 ? 60 : -60)} ${under + 126}" stroke="#6a5a86" stroke-width="16"/>`).join('')}
  <circle cx="0" cy="-300" r="420" fill="#35c99a" opacity="0.08"/>`, {defs, resolution: 0.75});
}

/** The synthesiser's bowl, seen a little from above. */
function bowl() {
  const defs = linear('metal', [[0, '#cfd6f2'], [0.5, '#7a80a8'], [1, '#3a3f5a']], {x2: 1, y2: 0});
  return svg(560, 400, `<ellipse cx="8" cy="170" rx="250" ry="30" fill="#05040c" opacity="0.45"/>
  <path d="M-250 -40Q-240 180 0 180Q240 180 250 -40Z" fill="url(#metal)"/>
  <ellipse cy="-40" rx="250" ry="70" fill="#3a3f5a"/><ellipse cy="-40" rx="226" ry="56" fill="#1a1e30"/>`, {defs});
}

/** The brew in the bowl: an ellipse of liquid in one colour. */
function brew(colour) {
  return svg(560, 400, `<ellipse cy="-36" rx="222" ry="52" fill="${colour}"/><ellipse cx="-60" cy="-48" rx="70" ry="14" fill="#ffffff" opacity="0.25"/>`);
}

/** A service duct drawn three screens long: ribs, cables, the glow at its far end. */
function duct() {
  const defs = linear('pipe', [[0, '#2a2650'], [0.5, '#3a3470'], [1, '#1a1638']]);
  const ribs = Array.from({length: 25}, (_, k) => `<rect x="${-1200 + k * 100}" y="-700" width="26" height="1400" fill="#141233" opacity="0.7"/>`).join('');
  return svg(2400, 2000, `<rect x="-1200" y="-1000" width="2400" height="2000" fill="#0b0a22"/>
  <path d="M-1200 -700H1200V700H-1200Z" fill="url(#pipe)"/>${ribs}
  <path d="M-1200 -560Q0 -620 1200 -560" stroke="#e8697d" stroke-width="16" fill="none" opacity="0.6"/>
  <path d="M-1200 -500Q0 -560 1200 -500" stroke="#f2b24c" stroke-width="12" fill="none" opacity="0.5"/>
  <rect x="-1200" y="420" width="2400" height="60" fill="#4a3a6e"/>`, {defs, resolution: 0.75});
}

/** A vent of the garden's lamp gallery: open and burning, or shut. */
function vent(isOpen) {
  const defs = radial('fire', [[0, '#fff1c8'], [0.4, '#f2b24c'], [1, '#e8697d', 0]], {cy: 0.6});
  const frame = '<rect x="-130" y="-130" width="260" height="260" rx="24" fill="#3a3470"/><rect x="-110" y="-110" width="220" height="220" rx="16" fill="#0b0918"/>';
  if (!isOpen) {
    return svg(300, 300, `${frame}${[-80, -40, 0, 40, 80].map((y) => `<rect x="-106" y="${y - 14}" width="212" height="28" rx="8" fill="#7a80a8"/>`).join('')}`);
  }
  return svg(300, 300, `${frame}<ellipse cy="20" rx="110" ry="120" fill="url(#fire)"/>
  <path d="M-60 100Q-80 20 -30 -60Q-20 0 0 -90Q30 -10 40 -50Q80 20 60 100Z" fill="#f2b24c" opacity="0.9"/>
  <path d="M-30 100Q-40 40 0 -20Q30 40 30 100Z" fill="#fff1c8"/>`, {defs});
}

/** The lamp gallery above the garden, three screens long, where the vents open: a railed walk over the beds below. */
function gallery() {
  const defs = linear('wall', [[0, '#2a1a2e'], [1, '#12101e']]) + linear('beds', [[0, '#1f3a3a'], [1, '#0f2224']]) +
    linear('trough', [[0, '#6a5a86'], [1, '#2c2550']]) + radial('heat', [[0, '#e8697d', 0.16], [1, '#e8697d', 0]]);
  let state = 29;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
  const beds = [520, 800].map((y) => {
    const leaves = Array.from({length: 90}, () => {
      const x = -1200 + next() * 2400;
      const h = 70 + next() * 90;
      const colour = ['#2f9a6a', '#1f7a5a', '#3aa87a', '#17604a'][Math.floor(next() * 4)];
      return `<path d="M${x.toFixed(0)} ${y}q${(-20 - next() * 20).toFixed(0)} ${(-h * 0.5).toFixed(0)} ${(-4 + next() * 8).toFixed(0)} ${(-h).toFixed(0)}q10 ${(h * 0.4).toFixed(0)} 12 0q${(18 + next() * 20).toFixed(0)} ${(h * 0.5).toFixed(0)} -8 ${h.toFixed(0)}Z" fill="${colour}"/>`;
    });
    const blooms = Array.from({length: 14}, () => `<circle cx="${(-1200 + next() * 2400).toFixed(0)}" cy="${(y - 60 - next() * 60).toFixed(0)}" r="${(8 + next() * 8).toFixed(0)}" fill="${next() > 0.5 ? '#f2b24c' : '#e8697d'}" opacity="0.85"/>`);
    return `${leaves.join('')}${blooms.join('')}<rect x="-1200" y="${y}" width="2400" height="70" rx="14" fill="url(#trough)"/><rect x="-1200" y="${y + 70}" width="2400" height="16" fill="#0b0918" opacity="0.4"/>`;
  }).join('');
  const rail = `<rect x="-1200" y="210" width="2400" height="18" rx="9" fill="#6a5a86"/>${Array.from({length: 25}, (_, k) =>
    `<rect x="${-1196 + k * 100}" y="220" width="10" height="60" fill="#4a3a6e"/>`).join('')}`;
  return svg(2400, 2000, `<rect x="-1200" y="-1000" width="2400" height="2000" fill="url(#wall)"/>
  ${Array.from({length: 13}, (_, k) => `<rect x="${-1200 + k * 200}" y="-1000" width="30" height="2000" fill="#0b0918" opacity="0.5"/>`).join('')}
  <ellipse cx="0" cy="-200" rx="1300" ry="520" fill="url(#heat)"/>
  <rect x="-1200" y="260" width="2400" height="740" fill="url(#beds)"/><rect x="-1200" y="250" width="2400" height="24" fill="#2f8a9a" opacity="0.5"/>
  ${beds}${rail}`, {defs, resolution: 0.75});
}

/** The ring corridor's hatch in the middle of a long wall of panels, pipes and lamps, with its alarm turning. */
function hatchWall() {
  const defs = linear('wall', [[0, '#2a2650'], [1, '#141233']]) + radial('alarm', [[0, '#e8697d', 0.6], [1, '#e8697d', 0]]) +
    linear('pipe', [[0, '#8a90b8'], [0.5, '#4a4f78'], [1, '#22254a']]) + radial('sconce', [[0, '#fff1c8', 0.55], [1, '#fff1c8', 0]]) +
    linear('floor', [[0, '#2a2450'], [1, '#120f24']]);
  const panels = [-1000, -600, 600, 1000].map((x) => `<rect x="${x - 170}" y="-640" width="340" height="900" rx="24" fill="#221e44"/>
  <rect x="${x - 150}" y="-620" width="300" height="860" rx="18" fill="none" stroke="#0b0918" stroke-width="8" opacity="0.5"/>
  ${[-520, -480, -440].map((y) => `<rect x="${x - 110}" y="${y}" width="220" height="16" rx="8" fill="#0b0918" opacity="0.55"/>`).join('')}
  <circle cx="${x}" cy="-820" r="140" fill="url(#sconce)"/><rect x="${x - 50}" y="-840" width="100" height="36" rx="14" fill="#d0913a"/>`).join('');
  const pipes = [-930, -880].map((y, k) => `<rect x="-1200" y="${y}" width="2400" height="${k ? 30 : 44}" rx="14" fill="url(#pipe)"/>`).join('') +
    [-800, -400, 400, 800].map((x) => `<rect x="${x - 22}" y="-950" width="44" height="90" rx="8" fill="#3a3f5a"/>`).join('');
  const stripes = [-1, 1].map((side) => `<g transform="translate(${side * 360} 0)">${Array.from({length: 9}, (_, k) =>
    `<path d="M-30 ${-520 + k * 100}l60 -40v50l-60 40z" fill="${k % 2 ? '#f2b24c' : '#17142b'}" opacity="0.75"/>`).join('')}</g>`).join('');
  return svg(2400, 2000, `<rect x="-1200" y="-1000" width="2400" height="2000" fill="url(#wall)"/>${pipes}${panels}${stripes}
  <circle cx="0" cy="-700" r="300" fill="url(#alarm)"/><circle cx="0" cy="-700" r="40" fill="#e8697d"/>
  <rect x="-300" y="-560" width="600" height="900" rx="60" fill="#3a3470"/><rect x="-260" y="-520" width="520" height="820" rx="40" fill="#1a1638"/>
  <circle cy="-110" r="120" fill="none" stroke="#6a6aa8" stroke-width="30"/>${[0, 90].map((a) => `<rect x="-130" y="-124" width="260" height="28" rx="10" fill="#6a6aa8" transform="rotate(${a} 0 -110)"/>`).join('')}
  <rect x="-1200" y="340" width="2400" height="660" fill="url(#floor)"/><rect x="-1200" y="330" width="2400" height="20" fill="#6a6aa8"/>
  ${Array.from({length: 12}, (_, k) => `<rect x="${-1200 + k * 200}" y="350" width="8" height="650" fill="#0b0918" opacity="0.35"/>`).join('')}`, {defs, resolution: 0.75});
}

function piece({defs, body}, size) {
  return svg(size, size, body, {defs});
}

/** An item of a game under the lamp, on a square picture (or a taller one for the stirring rod). */
function item(drawing, size, height = size) {
  const {defs, body} = lit(drawing, Math.max(size, height), 'item');
  return svg(size, height, body, {defs: ITEM_DEFS + defs});
}

export default function generate({emit}) {
  emit.text('minigames/lighthouse/room.svg', beaconRoom());
  for (const [name, [colour, light, dark]] of Object.entries(LENSES)) {
    emit.text(`minigames/lighthouse/lens-${name}.svg`, piece(gem(80, colour, light, dark), 240));
  }
  emit.text('minigames/lighthouse/socket.svg', piece(socket(96), 220));
  emit.text('minigames/lighthouse/cage.svg', cage());

  emit.text('minigames/pickfive/board.svg', dutyBoard());
  for (const [sign, enamel] of Object.entries(BADGES)) emit.text(`minigames/pickfive/badge-${sign}.svg`, badge(sign, enamel));
  emit.text('minigames/pickfive/right.svg', piece(ring(150, '#35c99a'), 320));
  emit.text('minigames/pickfive/wrong.svg', piece(ring(150, '#e8697d'), 320));
  emit.text('minigames/kit/black.svg', svg(64, 64, '<rect x="-32" y="-32" width="64" height="64" fill="#05040c"/>'));

  emit.text('minigames/switches/panel.svg', breakerPanel(SWITCHES));
  emit.text('minigames/switches/on.svg', lever(true));
  emit.text('minigames/switches/off.svg', lever(false));
  emit.text('minigames/switches/button.svg', greenButton(false));
  emit.text('minigames/switches/button-lit.svg', greenButton(true));

  emit.text('minigames/findfour/garden.svg', gardenPanorama());
  for (const [name, drawing] of Object.entries(GARDEN_ITEMS)) emit.text(`minigames/findfour/${name}.svg`, item(drawing, 240));
  emit.text('minigames/findfour/light.svg', piece(ring(110, '#f2b24c'), 240));
  emit.text('minigames/findfour/frost.svg', piece(ring(110, '#b8e8ff'), 240));

  emit.text('minigames/rocks/field.svg', debrisField());
  for (let seed = 1; seed <= 4; ++seed) emit.text(`minigames/rocks/rock-${seed}.svg`, rock(seed));
  emit.text('minigames/rocks/light.svg', piece(ring(110, '#35c99a'), 240));
  emit.text('minigames/rocks/miss.svg', piece(ring(110, '#e8697d'), 240));
  emit.text('minigames/rocks/probe.svg', probeSilhouette());

  emit.text('minigames/flask/bench.svg', labBench());
  emit.text('minigames/flask/bench-low.svg', labBench(118));
  for (const [name, [colour, light]] of Object.entries({red: ['#d4525f', '#ffb0b8'], blue: ['#3a6ad0', '#b8d0ff'], gold: ['#e0a030', '#fff1c8']})) {
    emit.text(`minigames/flask/bottle-${name}.svg`, bottle(colour, light));
  }
  emit.text('minigames/flask/flask.svg', bigFlask());
  for (const [name, colour] of Object.entries({red: '#d4525f', blue: '#3a6ad0', gold: '#e0a030', purple: '#8a4ac0'})) {
    emit.text(`minigames/flask/liquid-${name}.svg`, flaskLiquid(colour));
  }
  emit.text('minigames/cauldron/bowl.svg', bowl());
  for (const [name, colour] of Object.entries({water: '#5a8ab0', green: '#35c99a', violet: '#9a7ad8', gold: '#f2c063'})) {
    emit.text(`minigames/cauldron/brew-${name}.svg`, brew(colour));
  }
  for (const [name, drawing] of Object.entries(LAB_ITEMS)) emit.text(`minigames/cauldron/${name}.svg`, item(drawing, 240, name === 'rod' ? 400 : 240));
  emit.text('minigames/tunnel/duct.svg', duct());
  for (const [name, drawing] of Object.entries(DUCT_ITEMS)) emit.text(`minigames/tunnel/${name}.svg`, item(drawing, 240));
  emit.text('minigames/burning/gallery.svg', gallery());
  emit.text('minigames/burning/vent-open.svg', vent(true));
  emit.text('minigames/burning/vent-shut.svg', vent(false));
  emit.text('minigames/barricade/hatch.svg', hatchWall());
  for (const [name, drawing] of Object.entries(CORRIDOR_ITEMS)) emit.text(`minigames/barricade/${name}.svg`, item(drawing, 280));
  emit.text('minigames/lighthouse/taken.svg', piece(ring(110, '#f2b24c'), 240));
  emit.text('minigames/amulets/steps.svg', isleSteps());
  for (const [name, drawing] of Object.entries(AMULETS)) emit.text(`minigames/amulets/${name}.svg`, item(drawing, 240));
  for (const [name, look] of Object.entries(LANTERNS)) emit.text(`minigames/amulets/lantern-${name}.svg`, lantern(look));
  emit.text('minigames/amulets/bag.svg', bag());
  emit.text('minigames/amulets/slot.svg', slot());
  emit.text('minigames/amulets/held.svg', piece(ring(110, '#ffe3a0'), 240));

  emit.text('minigames/flowers/hut.svg', hut());
  for (const name of FLOWER_NAMES) {
    for (const look of ['rest', 'pressed', 'picked']) emit.text(`minigames/flowers/${name}-${look}.svg`, bunch(name, look));
  }
  emit.text('minigames/flowers/bark.svg', hintBark());
  emit.text('minigames/flowers/name.svg', nameBand());
}
