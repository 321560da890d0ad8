// The pictures of the tap-and-aim mini-games of the sea theatre's story: the oracle's mirror, the sacred apple tree.

import {linear, radial, ring, stars, svg} from './minigames/pieces.mjs';

/** The altar of the temple by night: a marble slab under a cloth, braziers either side, the sea through the columns. */
function altar() {
  const defs = radial('night', [[0, '#3a5a9a'], [0.6, '#1c2650'], [1, '#0b0f24']], {cy: 0.3, r: 0.9}) +
    linear('marble', [[0, '#fff6e6'], [0.6, '#d8c8b0'], [1, '#8a7a6a']], {x2: 1, y2: 0}) +
    linear('cloth', [[0, '#8a2a48'], [1, '#4a1430']]) +
    radial('fire', [[0, '#fff1c8', 0.95], [0.4, '#f2b24c', 0.5], [1, '#f2b24c', 0]]);
  const columns = [-760, -420, 420, 760].map((x) => `<rect x="${x - 70}" y="-1200" width="140" height="1500" fill="url(#marble)" opacity="0.85"/>`).join('');
  const braziers = [-620, 620].map((x) => `<circle cx="${x}" cy="-80" r="260" fill="url(#fire)"/>
  <path d="M${x - 90} 40H${x + 90}L${x + 50} 200H${x - 50}Z" fill="#8a5a30"/><rect x="${x - 18}" y="200" width="36" height="260" fill="#5a3a20"/>
  <path d="M${x - 50} 40Q${x - 30} -110 ${x} -160Q${x + 10} -60 ${x + 50} 40Z" fill="#f2b24c"/>`).join('');
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#night)"/>${stars(90, 1920, 900, 17, {cy: -800})}
  <rect x="-960" y="-260" width="1920" height="160" fill="#1f3a6a"/><rect x="-960" y="-270" width="1920" height="14" fill="#6a8ab8" opacity="0.6"/>
  ${columns}${braziers}
  <rect x="-760" y="520" width="1520" height="700" rx="30" fill="url(#marble)"/>
  <path d="M-700 500H700L740 1200H-740Z" fill="url(#cloth)"/>
  <path d="M-700 500H700L690 560H-690Z" fill="#f2c063" opacity="0.8"/>
  <ellipse cy="-130" rx="520" ry="580" fill="none" stroke="#c9a070" stroke-width="46"/>
  <ellipse cy="-130" rx="480" ry="540" fill="#0b0f24" opacity="0.6"/>`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** A broken piece of the silver mirror; each of the five has its own outline. */
const SHARD_OUTLINES = [
  'M-90 -130L70 -150L110 40L-20 150L-120 60Z',
  'M-60 -150L110 -110L80 130L-110 110Z',
  'M0 -160L120 -20L60 150L-100 120L-110 -60Z',
  'M-120 -110L90 -140L120 100L-40 150Z',
  'M-80 -140L60 -160L130 -20L40 150L-120 90Z',
];

function shard(outline, index) {
  const id = `silver${index}`;
  const defs = linear(id, [[0, '#ffffff'], [0.35, '#c8d8f0'], [0.7, '#6a7aa8'], [1, '#e6f0ff']], {x2: 1, y2: 1}) +
    radial(`${id}glow`, [[0, '#e6f0ff', 0.5], [1, '#e6f0ff', 0]]);
  const body = `<circle r="190" fill="url(#${id}glow)"/>
  <path d="${outline}" fill="#05040c" opacity="0.45" transform="translate(10 14)"/>
  <path d="${outline}" fill="url(#${id})" stroke="#f2c063" stroke-width="8"/>
  <path d="M-40 -90L30 -60L-10 20" stroke="#ffffff" stroke-width="6" fill="none" opacity="0.7"/>`;
  return svg(400, 400, body, {defs});
}

/** Dark cracks across a shard that has broken. */
function cracks() {
  return svg(400, 400, `<path d="M-100 -80L-10 0L60 -120M-10 0L20 80L110 60M20 80L-40 150" stroke="#1c1838" stroke-width="14" fill="none" stroke-linecap="round"/>`);
}

/** The sacred apple tree at dusk over a slope of wheat. */
function appleTree() {
  const defs = linear('dusk', [[0, '#2a2a6a'], [0.45, '#8a5a9a'], [0.75, '#f2a070'], [1, '#ffd8a0']]) +
    linear('bark', [[0, '#6a4a3a'], [1, '#2a1a1a']], {x2: 1, y2: 0}) +
    radial('crown', [[0, '#4f9a62'], [0.7, '#2f6a4a'], [1, '#1f4a3a']]);
  const leaves = [[-540, -430, 330], [0, -600, 380], [540, -430, 330], [-320, -60, 330], [320, -60, 330], [0, 40, 300]]
    .map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="url(#crown)"/>`).join('');
  const wheat = [];
  for (let x = -940; x < 960; x += 44) wheat.push(`<path d="M${x} 1200Q${x + 8} 760 ${x - 10} ${620 + ((x * 37) % 90)}" stroke="#e0b050" stroke-width="8" fill="none"/>`);
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#dusk)"/>${stars(60, 1920, 700, 5, {cy: -900})}
  <path d="M-960 700Q0 520 960 700V1200H-960Z" fill="#c9a050"/>
  <path d="M-80 900Q-60 300 -120 -200Q-200 -420 -420 -560L-360 -620Q-160 -480 -30 -300Q40 -560 260 -700L310 -640Q120 -460 80 -200Q60 300 90 900Z" fill="url(#bark)"/>
  ${leaves}${wheat.join('')}`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

function goldenApple() {
  const defs = radial('gold', [[0, '#fff2c8'], [0.45, '#f2c063'], [1, '#a86a20']], {cx: 0.38, cy: 0.35, r: 0.7}) +
    radial('halo', [[0, '#ffd98a', 0.6], [1, '#ffd98a', 0]]);
  const body = `<circle r="150" fill="url(#halo)"/><circle cx="8" cy="12" r="84" fill="#05040c" opacity="0.4"/>
  <circle r="84" fill="url(#gold)"/><path d="M0 -80Q10 -130 40 -150" stroke="#5a3a20" stroke-width="12" fill="none"/>
  <path d="M14 -110Q70 -150 110 -110Q60 -80 14 -110Z" fill="#3f8a5a"/>
  <ellipse cx="-30" cy="-34" rx="22" ry="12" fill="#ffffff" opacity="0.7" transform="rotate(-30 -30 -34)"/>`;
  return svg(320, 320, body, {defs});
}

/** The aim: a ring of light with four ticks, as an archer sees it. */
function aim() {
  const body = `<circle r="100" fill="none" stroke="#fff2c8" stroke-width="14" opacity="0.9"/>
  <circle r="100" fill="none" stroke="#f2b24c" stroke-width="5"/>
  ${[0, 90, 180, 270].map((angle) => `<rect x="-7" y="-150" width="14" height="60" rx="7" fill="#fff2c8" transform="rotate(${angle})"/>`).join('')}
  <circle r="12" fill="#e8697d"/>`;
  return svg(320, 320, body);
}

/** An arrow stuck in the trunk after a miss. */
function arrow() {
  const body = `<rect x="-150" y="-8" width="250" height="16" rx="6" fill="#c98a36"/>
  <path d="M100 -26L160 0L100 26Z" fill="#cfd6f2"/>
  <path d="M-150 -8L-190 -40H-140L-110 -8ZM-150 8L-190 40H-140L-110 8Z" fill="#e8697d"/>`;
  return svg(400, 120, body);
}

export default function generate({emit}) {
  emit.text('minigames/fragments/altar.svg', altar());
  SHARD_OUTLINES.forEach((outline, index) => emit.text(`minigames/fragments/shard-${index + 1}.svg`, shard(outline, index)));
  emit.text('minigames/fragments/cracks.svg', cracks());
  const {defs, body} = ring(150, '#fff2c8');
  emit.text('minigames/fragments/true.svg', svg(320, 320, body, {defs}));

  emit.text('minigames/apples/tree.svg', appleTree());
  emit.text('minigames/apples/apple.svg', goldenApple());
  emit.text('minigames/apples/aim.svg', aim());
  emit.text('minigames/apples/arrow.svg', arrow());
}
