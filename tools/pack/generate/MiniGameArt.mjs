// The pictures of the drag, pick and timed mini-games, drawn from the pieces that they share.

import {gem, linear, radial, ring, socket, stars, svg} from './minigames/pieces.mjs';

const LENSES = {
  amber: ['#f2b24c', '#fff1c8', '#7a4a12'],
  rose: ['#e8697d', '#ffd8de', '#6a1e30'],
  emerald: ['#35c99a', '#d6fff0', '#0c4a3a'],
  blue: ['#5a8ef0', '#dde9ff', '#172a6a'],
};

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

function piece({defs, body}, size) {
  return svg(size, size, body, {defs});
}

export default function generate({emit}) {
  emit.text('minigames/lighthouse/room.svg', beaconRoom());
  for (const [name, [colour, light, dark]] of Object.entries(LENSES)) {
    emit.text(`minigames/lighthouse/lens-${name}.svg`, piece(gem(80, colour, light, dark), 240));
  }
  emit.text('minigames/lighthouse/socket.svg', piece(socket(96), 220));
  emit.text('minigames/lighthouse/cage.svg', cage());
  emit.text('minigames/lighthouse/taken.svg', piece(ring(110, '#f2b24c'), 240));
}
