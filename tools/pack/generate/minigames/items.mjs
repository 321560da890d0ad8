// The things that the pick and drag games of the station lay out: layered shapes in the station's colours, each drawn
// about its centre within 110 units. `lit` in pieces.mjs puts them under the lamp.

import {linear, radial} from './pieces.mjs';

/** Gradients that every item may use: a material lit from the upper left. */
export const ITEM_DEFS = [
  linear('iMetal', [[0, '#eef2ff'], [0.5, '#aab2d0'], [1, '#565c80']], {x2: 1, y2: 1}),
  linear('iSteel', [[0, '#8a90b8'], [1, '#2c3050']], {x2: 1, y2: 1}),
  linear('iBrass', [[0, '#fbd88a'], [0.5, '#d0913a'], [1, '#7a4a22']], {x2: 1, y2: 1}),
  linear('iWood', [[0, '#d9a05a'], [1, '#7a4a22']], {x2: 1, y2: 1}),
  linear('iGlass', [[0, '#e6f2ff', 0.55], [1, '#8fb0e0', 0.25]], {x2: 1, y2: 1}),
  linear('iLeaf', [[0, '#6ae0b0'], [1, '#1f7a5a']], {x2: 1, y2: 1}),
  linear('iRose', [[0, '#ff9aa8'], [1, '#b03a52']], {x2: 1, y2: 1}),
  linear('iCream', [[0, '#fffaf0'], [1, '#d8ccb4']], {x2: 1, y2: 1}),
  linear('iAmber', [[0, '#ffd88a'], [1, '#c07a20']], {x2: 1, y2: 1}),
  linear('iBlue', [[0, '#9ac0ff'], [1, '#2c4a9a']], {x2: 1, y2: 1}),
  linear('iEmerald', [[0, '#9af0d0'], [1, '#15745a']], {x2: 1, y2: 1}),
  linear('iClay', [[0, '#e08a5a'], [1, '#8a3a20']], {x2: 1, y2: 1}),
  linear('iCloth', [[0, '#b8a890'], [1, '#6a5a48']], {x2: 1, y2: 1}),
  radial('iGlow', [[0, '#fff1c8', 0.9], [0.4, '#f2b24c', 0.45], [1, '#f2b24c', 0]]),
  radial('iCold', [[0, '#e6f8ff', 0.9], [0.5, '#8fd8ff', 0.35], [1, '#8fd8ff', 0]]),
  radial('iGreen', [[0, '#d6fff0', 0.9], [0.5, '#35c99a', 0.4], [1, '#35c99a', 0]]),
].join('');

const shine = (x, y, rx, ry, angle = -30) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="#ffffff" opacity="0.55" transform="rotate(${angle} ${x} ${y})"/>`;

/** What lies about the garden: four things that no one on the list owns, and six that belong there. */
export const GARDEN_ITEMS = {
  glove: `<path d="M-56 84V-14Q-56 -36 -40 -38V-82Q-40 -98 -25 -98Q-10 -98 -10 -82V-94Q-10 -110 5 -110Q20 -110 20 -94V-84Q22 -100 36 -100Q50 -100 50 -84V-28L74 -52Q90 -64 98 -46L56 40V84Z" fill="url(#iRose)"/>
  <path d="M-10 -82V-30M20 -84V-30" stroke="#8a2a40" stroke-width="5" opacity="0.5"/>
  <path d="M-40 -38V-30M50 -28Q40 -10 56 10" stroke="#8a2a40" stroke-width="5" fill="none" opacity="0.4"/>
  <rect x="-62" y="64" width="124" height="34" rx="10" fill="url(#iCream)"/>
  <path d="M-50 81H50" stroke="#b8a890" stroke-width="4" stroke-dasharray="8 7"/>`,
  seeds: `<path d="M-64 -78L-52 -92L-40 -78L-28 -92L-16 -78L-4 -92L8 -78L20 -92L32 -78L44 -92L56 -78L64 -86V92H-64Z" fill="url(#iAmber)"/>
  <rect x="-64" y="-70" width="128" height="26" fill="#b8502a"/>
  <circle cy="16" r="40" fill="#17142b" opacity="0.25"/>
  <path d="M0 50V-4" stroke="#1f7a5a" stroke-width="8"/><path d="M0 14Q-34 6 -36 -22Q-6 -18 0 14Z" fill="url(#iLeaf)"/><path d="M0 4Q30 -8 30 -34Q4 -28 0 4Z" fill="url(#iLeaf)"/>
  ${[-36, -18, 0, 18, 36].map((x) => `<ellipse cx="${x}" cy="74" rx="5" ry="8" fill="#7a4a22"/>`).join('')}`,
  cup: `<path d="M60 -34Q104 -34 100 8Q96 48 54 42" stroke="url(#iCream)" stroke-width="18" fill="none"/>
  <path d="M-62 -62H62L50 78Q48 92 36 92H-36Q-48 92 -50 78Z" fill="url(#iCream)"/>
  <ellipse cy="-62" rx="62" ry="14" fill="#b8a890"/><ellipse cy="-60" rx="52" ry="9" fill="#6a4a30"/>
  <path d="M-56 -10H56" stroke="#5a8ef0" stroke-width="12"/><path d="M-54 12H54" stroke="#5a8ef0" stroke-width="5"/>
  <path d="M-20 -96Q-30 -110 -18 -124M8 -92Q-2 -108 10 -122" stroke="#f6eedd" stroke-width="6" fill="none" opacity="0.45"/>`,
  clamp: `<path d="M-84 -64H40Q88 -64 88 -16V20Q88 68 40 68H-84V36H36Q56 36 56 16V-12Q56 -32 36 -32H-84Z" fill="url(#iSteel)"/>
  <rect x="-34" y="-92" width="22" height="190" rx="8" fill="url(#iMetal)"/>
  ${[-60, -40, -20, 0, 20, 40, 60].map((y) => `<path d="M-36 ${y}H-10" stroke="#565c80" stroke-width="4"/>`).join('')}
  <rect x="-66" y="-104" width="86" height="20" rx="10" fill="url(#iBrass)"/><rect x="-46" y="84" width="46" height="18" rx="6" fill="#3a3f5a"/>`,
  tomato: `<circle cx="-30" cy="30" r="56" fill="#b03a48"/><circle cx="26" cy="4" r="66" fill="#d4525f"/>
  <path d="M26 -56l-30 -16l26 2l4 -30l6 30l26 -6l-22 18z" fill="url(#iLeaf)"/><path d="M-30 -24l-18 -10l16 2l4 -18l4 18l16 -4l-14 12z" fill="url(#iLeaf)"/>
  ${shine(0, -16, 18, 10)}${shine(-50, 10, 12, 7)}`,
  mint: `${[-46, -14, 16, 46].map((x, k) => `<path d="M${x} 30q${k % 2 ? 40 : -40} -56 ${k % 2 ? -4 : 4} -120q${k % 2 ? -36 : 36} 60 ${k % 2 ? 4 : -4} 120Z" fill="url(#iLeaf)"/><path d="M${x} 26q${k % 2 ? 6 : -6} -50 ${k % 2 ? -2 : 2} -100" stroke="#15745a" stroke-width="4" fill="none"/>`).join('')}
  <path d="M-62 26H62L50 100H-50Z" fill="url(#iClay)"/><rect x="-68" y="18" width="136" height="24" rx="6" fill="#e08a5a"/><ellipse cy="22" rx="58" ry="6" fill="#3a2418"/>`,
  can: `<path d="M-64 -44Q-110 -44 -106 0Q-102 40 -64 40" stroke="#2c4a9a" stroke-width="16" fill="none"/>
  <path d="M-64 -48H40V86Q40 96 30 96H-54Q-64 96 -64 86Z" fill="url(#iBlue)"/>
  <path d="M36 0L96 -62L106 -52L50 30Z" fill="url(#iBlue)"/><ellipse cx="100" cy="-58" rx="18" ry="10" fill="#2c4a9a" transform="rotate(45 100 -58)"/>
  <ellipse cx="-12" cy="-48" rx="52" ry="12" fill="#2c4a9a"/><path d="M-64 30H40" stroke="#cfd6f2" stroke-width="6" opacity="0.5"/>`,
  trowel: `<path d="M-12 -112H12V-34H-12Z" fill="url(#iWood)"/><rect x="-16" y="-40" width="32" height="22" rx="4" fill="url(#iBrass)"/>
  <path d="M0 -20Q50 -18 46 20Q40 70 0 108Q-40 70 -46 20Q-50 -18 0 -20Z" fill="url(#iMetal)"/>
  <path d="M0 -20V104" stroke="#565c80" stroke-width="5"/><path d="M0 -20Q-50 -18 -46 20Q-40 70 0 108Z" fill="#17142b" opacity="0.15"/>`,
  pot: `<path d="M-58 10H58L46 98H-46Z" fill="url(#iClay)"/><rect x="-64" y="0" width="128" height="24" rx="6" fill="#e08a5a"/>
  <path d="M0 6V-36" stroke="#1f7a5a" stroke-width="8"/><path d="M0 -6Q30 -10 36 -34Q8 -30 0 -6Z" fill="url(#iLeaf)"/>
  ${Array.from({length: 10}, (_, k) => `<ellipse cy="-66" cx="0" rx="14" ry="34" fill="${k % 2 ? '#f2b24c' : '#ffcf6a'}" transform="rotate(${k * 36} 0 -66) translate(0 -20)"/>`).join('')}
  <circle cy="-66" r="20" fill="#b8502a"/><circle cx="-6" cy="-72" r="6" fill="#f2b24c" opacity="0.6"/>`,
  lamp: `<circle cy="-30" r="96" fill="url(#iGlow)"/><rect x="-12" y="-30" width="24" height="120" fill="url(#iSteel)"/>
  <ellipse cy="96" rx="58" ry="14" fill="#3a3f5a"/><path d="M-66 -32H66L34 -98H-34Z" fill="url(#iBrass)"/>
  <ellipse cy="-32" rx="66" ry="12" fill="#7a4a22"/><ellipse cy="-28" rx="34" ry="12" fill="#fff6e0"/>`,
};

/** The things that go into Noor's synthesiser, and the rod that stirs it. */
export const LAB_ITEMS = {
  aloe: `<path d="M0 96Q-70 30 -34 -96Q-6 -20 4 -104Q44 -20 10 96Z" fill="url(#iLeaf)"/>
  <path d="M6 96Q64 40 76 -44Q30 6 6 96Z" fill="#1f7a5a"/><path d="M-4 92Q-60 56 -80 -10Q-30 26 -4 92Z" fill="#2f9a6a"/>
  ${[[-20, -40], [-8, 0], [-26, 30], [6, -60], [14, 20]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="4" fill="#d6fff0" opacity="0.7"/>`).join('')}`,
  lavender: `${[-22, 0, 22].map((x, k) => `<path d="M${x * 0.3} 100Q${x * 0.6} 10 ${x} -50" stroke="#2f9a6a" stroke-width="7" fill="none"/>` +
    [-104, -86, -68, -50, -32].map((y, j) => `<ellipse cx="${x + (j % 2 ? 9 : -9)}" cy="${y + k * 8}" rx="13" ry="10" fill="${j % 2 ? '#9a7ad8' : '#b8a0f0'}"/>`).join('')).join('')}
  <rect x="-24" y="58" width="48" height="18" rx="6" fill="url(#iRose)"/>`,
  ice: `<circle r="100" fill="url(#iCold)"/>
  <polygon points="0,-96 62,-22 38,84 -38,84 -62,-22" fill="#b8e8ff"/><polygon points="0,-96 22,-22 0,84 -22,-22" fill="#ffffff" opacity="0.55"/>
  <polygon points="0,-96 -62,-22 -22,-22" fill="#ffffff" opacity="0.35"/><polygon points="62,-22 38,84 0,84 22,-22" fill="#5a9ad0" opacity="0.35"/>`,
  // A glowing core held in a brass cage on a steel base, throwing sparks: the thing that starts the reaction.
  catalyst: `<circle cy="-30" r="86" fill="url(#iGlow)"/>
  ${[[-66, -86, 1], [64, -60, 0.8], [50, -108, 0.6], [-58, -16, 0.55]].map(([x, y, k]) => `<path d="M0 -16L5 -5L16 0L5 5L0 16L-5 5L-16 0L-5 -5Z" fill="#fff1c8" transform="translate(${x} ${y}) scale(${k})"/>`).join('')}
  <circle cy="-34" r="42" fill="#f2b24c"/><circle cy="-34" r="30" fill="#ffcf6a"/><circle cx="-10" cy="-46" r="13" fill="#fff6e0"/>
  <path d="M-40 44Q-70 -34 0 -96Q70 -34 40 44" fill="none" stroke="url(#iBrass)" stroke-width="10"/>
  <path d="M0 -96V-78M0 10V44" stroke="url(#iBrass)" stroke-width="10"/>
  <path d="M-54 40H54L44 66H-44Z" fill="url(#iBrass)"/><rect x="-62" y="62" width="124" height="32" rx="8" fill="url(#iSteel)"/>
  <circle cx="-34" cy="78" r="7" fill="#35c99a"/><path d="M-12 78H42" stroke="#17142b" stroke-width="6" opacity="0.4"/>`,
  spice: `<path d="M-4 -70Q-10 -92 8 -104" stroke="#1f7a5a" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M-30 -62Q0 -80 30 -62Q56 -30 40 30Q20 90 -40 104Q-10 50 -26 10Q-46 -30 -30 -62Z" fill="url(#iRose)"/>
  <path d="M-30 -62Q0 -80 30 -62Q14 -54 -6 -56Z" fill="url(#iLeaf)"/>${shine(12, -30, 10, 26, 20)}`,
  // A cartridge of thick green gel with its plunger: what holds the mixture together.
  binder: `<rect x="-32" y="-100" width="64" height="20" rx="7" fill="url(#iSteel)"/><rect x="-9" y="-84" width="18" height="32" fill="url(#iMetal)"/>
  <rect x="-46" y="-58" width="92" height="130" rx="18" fill="url(#iGlass)"/>
  <path d="M-40 -8H40V58Q40 68 30 68H-30Q-40 68 -40 58Z" fill="url(#iEmerald)"/><path d="M-40 -8Q-20 -22 0 -8T40 -8V2H-40Z" fill="#9af0d0"/>
  ${[[-16, 22, 7], [14, 40, 5], [6, 10, 4]].map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#d6fff0" opacity="0.7"/>`).join('')}
  <rect x="-50" y="-42" width="100" height="14" rx="5" fill="url(#iBrass)"/>
  <path d="M-16 70H16L9 96H-9Z" fill="url(#iSteel)"/><path d="M-7 96Q0 114 7 96Z" fill="#35c99a"/>
  <rect x="-36" y="-50" width="9" height="112" rx="4" fill="#ffffff" opacity="0.45"/>`,
  rod: `<rect x="-12" y="-190" width="24" height="380" rx="12" fill="url(#iMetal)"/>
  <rect x="-18" y="-190" width="36" height="96" rx="14" fill="url(#iSteel)"/>
  ${[-170, -150, -130, -110].map((y) => `<path d="M-18 ${y}H18" stroke="#2c3050" stroke-width="5"/>`).join('')}
  <circle cy="176" r="16" fill="url(#iMetal)"/><rect x="-3" y="-84" width="6" height="250" fill="#ffffff" opacity="0.5"/>`,
};

/** What lies in the duct: parts worth something to free the clamps, and scrap. */
export const DUCT_ITEMS = {
  fuse: `<circle r="96" fill="url(#iGlow)" opacity="0.6"/><rect x="-62" y="-30" width="124" height="60" rx="26" fill="url(#iGlass)"/>
  <path d="M-60 0Q-30 -22 0 0T60 0" stroke="#ffcf6a" stroke-width="6" fill="none"/>
  <rect x="-96" y="-34" width="40" height="68" rx="10" fill="url(#iBrass)"/><rect x="56" y="-34" width="40" height="68" rx="10" fill="url(#iBrass)"/>
  <rect x="-56" y="-24" width="112" height="8" rx="4" fill="#ffffff" opacity="0.5"/>`,
  cell: `<circle r="100" fill="url(#iGreen)" opacity="0.7"/><rect x="-52" y="-84" width="104" height="176" rx="18" fill="url(#iSteel)"/>
  <rect x="-22" y="-104" width="44" height="24" rx="6" fill="url(#iMetal)"/>
  ${[-58, -22, 14, 50].map((y, k) => `<rect x="-34" y="${y}" width="68" height="26" rx="6" fill="${k ? '#35c99a' : '#1f3a48'}"/>`).join('')}
  <rect x="-46" y="-78" width="10" height="160" rx="5" fill="#ffffff" opacity="0.3"/>`,
  valve: `<rect x="-12" y="0" width="24" height="104" fill="url(#iSteel)"/><rect x="-34" y="84" width="68" height="20" rx="6" fill="#3a3f5a"/>
  <circle r="78" fill="none" stroke="url(#iRose)" stroke-width="22"/>
  ${[0, 60, 120].map((angle) => `<rect x="-74" y="-8" width="148" height="16" rx="6" fill="url(#iRose)" transform="rotate(${angle})"/>`).join('')}
  <circle r="24" fill="url(#iMetal)"/><circle r="8" fill="#3a3f5a"/>`,
  wrench: `<g transform="rotate(-40) scale(0.82)"><rect x="-16" y="-70" width="32" height="170" rx="14" fill="url(#iMetal)"/>
  <path d="M18 -132L18 -100L-18 -100L-18 -132A44 44 0 1 0 18 -132Z" fill="url(#iMetal)"/>
  <circle cy="100" r="36" fill="url(#iMetal)"/><circle cy="100" r="16" fill="#17142b"/>
  <rect x="-6" y="-60" width="12" height="130" rx="6" fill="#565c80" opacity="0.5"/></g>`,
  bolt: `<rect x="-24" y="-10" width="48" height="110" fill="url(#iSteel)"/>
  ${[6, 24, 42, 60, 78, 96].map((y) => `<path d="M-24 ${y}L24 ${y - 10}" stroke="#2c3050" stroke-width="5"/>`).join('')}
  <polygon points="-64,-44 -32,-84 32,-84 64,-44 32,-4 -32,-4" fill="url(#iMetal)"/>
  <polygon points="-64,-44 -32,-84 32,-84 0,-44" fill="#ffffff" opacity="0.3"/>`,
  rag: `<path d="M-84 -40Q-20 -90 80 -52Q56 0 84 60Q10 36 -76 66Q-50 14 -84 -40Z" fill="url(#iCloth)"/>
  <path d="M-50 -30Q0 -50 50 -30M-40 10Q10 -6 60 20M-46 44Q0 30 50 46" stroke="#5a4a38" stroke-width="6" fill="none" opacity="0.6"/>
  <ellipse cx="20" cy="6" rx="30" ry="18" fill="#2c2418" opacity="0.5"/>`,
  can: `<path d="M-52 -60H52V84Q52 96 40 96H-40Q-52 96 -52 84Z" fill="url(#iBlue)"/>
  <ellipse cy="-60" rx="52" ry="14" fill="#2c4a9a"/><path d="M20 -64L60 -110L70 -102L34 -58Z" fill="url(#iMetal)"/>
  <rect x="-52" y="-10" width="104" height="46" fill="url(#iCream)"/><path d="M-30 12H30" stroke="#e8697d" stroke-width="10"/>
  <rect x="-44" y="-52" width="10" height="140" rx="5" fill="#ffffff" opacity="0.3"/>`,
  spring: `${Array.from({length: 7}, (_, k) => `<path d="M-50 ${-78 + k * 26}Q0 ${-100 + k * 26} 50 ${-78 + k * 26}" stroke="#565c80" stroke-width="12" fill="none"/><path d="M50 ${-78 + k * 26}Q0 ${-44 + k * 26} -50 ${-52 + k * 26}" stroke="url(#iMetal)" stroke-width="12" fill="none"/>`).join('')}`,
};

/** What can be piled against the ring corridor's hatch. */
export const CORRIDOR_ITEMS = {
  crate: `<rect x="-110" y="-84" width="220" height="172" rx="8" fill="url(#iWood)"/>
  ${[-44, 0, 44].map((y) => `<path d="M-110 ${y}H110" stroke="#5a3a20" stroke-width="6"/>`).join('')}
  <path d="M-96 -70L96 74" stroke="#8a5a30" stroke-width="22"/><rect x="-110" y="-84" width="220" height="172" rx="8" fill="none" stroke="#7a4a22" stroke-width="14"/>
  ${[[-100, -74], [100, -74], [-100, 78], [100, 78]].map(([x, y]) => `<rect x="${x - 14}" y="${y - 14}" width="28" height="28" rx="4" fill="url(#iMetal)"/>`).join('')}`,
  brace: `<g transform="rotate(-30)"><rect x="-124" y="-18" width="150" height="36" rx="10" fill="url(#iMetal)"/>
  <rect x="10" y="-12" width="116" height="24" rx="8" fill="url(#iSteel)"/><rect x="0" y="-24" width="30" height="48" rx="8" fill="url(#iBrass)"/>
  <rect x="-134" y="-34" width="22" height="68" rx="6" fill="#3a3f5a"/><rect x="120" y="-30" width="22" height="60" rx="6" fill="#3a3f5a"/>
  <rect x="-116" y="-12" width="120" height="8" rx="4" fill="#ffffff" opacity="0.45"/></g>`,
  locker: `<rect x="-76" y="-120" width="152" height="236" rx="12" fill="url(#iBlue)"/>
  <path d="M0 -120V116" stroke="#1f2c60" stroke-width="6"/>
  ${[-96, -80, -64].map((y) => `<rect x="-60" y="${y}" width="48" height="8" rx="4" fill="#1f2c60"/><rect x="12" y="${y}" width="48" height="8" rx="4" fill="#1f2c60"/>`).join('')}
  <rect x="-22" y="-10" width="10" height="40" rx="5" fill="url(#iMetal)"/><rect x="12" y="-10" width="10" height="40" rx="5" fill="url(#iMetal)"/>
  <rect x="-54" y="40" width="40" height="26" rx="4" fill="url(#iCream)"/>`,
  mop: `<rect x="-8" y="-120" width="16" height="170" rx="6" fill="url(#iWood)"/>
  ${[-40, -24, -8, 8, 24, 40].map((x) => `<path d="M${x * 0.4} 44Q${x} 80 ${x * 1.3} 100" stroke="#d8ccb4" stroke-width="14" fill="none" stroke-linecap="round"/>`).join('')}
  <rect x="-30" y="34" width="60" height="20" rx="6" fill="url(#iSteel)"/>`,
  chair: `<path d="M-58 -120H58V-30H-58Z" fill="url(#iRose)"/><rect x="-66" y="-32" width="132" height="30" rx="8" fill="url(#iRose)"/>
  <path d="M-50 -2L-70 110M50 -2L70 110M-60 -120V-2M60 -120V-2" stroke="url(#iSteel)" stroke-width="12"/>
  <path d="M-64 60H64" stroke="#565c80" stroke-width="8"/><rect x="-48" y="-108" width="96" height="12" rx="6" fill="#ffffff" opacity="0.3"/>`,
};
