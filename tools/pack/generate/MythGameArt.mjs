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
  generateHarbourGames(emit);
}

/** The quay by the harbour at dusk, where Iris has set up three painted shields on posts. */
function quay() {
  const defs = linear('dusk', [[0, '#141a36'], [0.5, '#3a3a6a'], [0.8, '#8a5a7a'], [1, '#c98a7a']]) +
    linear('stone', [[0, '#5a5a7a'], [1, '#2a2a44']]);
  const posts = [[-560, -120], [560, -120], [0, 420]].map(([x, y]) => `<rect x="${x - 22}" y="${y}" width="44" height="900" fill="#5a3a20"/>`).join('');
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#dusk)"/>${stars(120, 1920, 1000, 23, {cy: -700})}
  <circle cx="620" cy="-700" r="110" fill="#ffe6d0"/><circle cx="620" cy="-700" r="220" fill="#ffe6d0" opacity="0.15"/>
  <rect x="-960" y="-200" width="1920" height="500" fill="#1a2a4a"/>
  ${[-120, -40, 60, 170].map((y) => `<path d="M-960 ${y}Q-480 ${y - 20} 0 ${y}T960 ${y}" stroke="#5a6a9a" stroke-width="6" fill="none" opacity="0.5"/>`).join('')}
  <rect x="-960" y="300" width="1920" height="900" fill="url(#stone)"/>
  ${Array.from({length: 20}, (_, index) => `<rect x="${-960 + index * 96}" y="300" width="90" height="40" rx="6" fill="#6a6a8a"/>`).join('')}
  ${posts}`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/** A round shield painted with rings, as a target. */
function shield() {
  const rings = [[200, '#f6eedd'], [160, '#e8697d'], [120, '#f6eedd'], [80, '#e8697d'], [40, '#f2b24c']];
  const body = `<circle cx="10" cy="14" r="200" fill="#05040c" opacity="0.4"/>${rings.map(([r, colour]) => `<circle r="${r}" fill="${colour}"/>`).join('')}
  <circle r="200" fill="none" stroke="#c98a36" stroke-width="16"/>`;
  return svg(440, 440, body);
}

/** A bow-sight: two rings and a cross, red at the centre. */
function sight() {
  const body = `<circle r="110" fill="none" stroke="#f6eedd" stroke-width="10"/><circle r="50" fill="none" stroke="#f6eedd" stroke-width="6" opacity="0.7"/>
  <path d="M-150 0H-70M70 0H150M0 -150V-70M0 70V150" stroke="#f6eedd" stroke-width="10"/><circle r="10" fill="#e8697d"/>`;
  return svg(320, 320, body);
}

function hole() {
  return svg(120, 120, '<circle r="26" fill="#1c1838"/><circle r="40" fill="none" stroke="#1c1838" stroke-width="6" opacity="0.5"/><path d="M-8 -8L30 -40" stroke="#c98a36" stroke-width="10"/>');
}

function quiverArrow() {
  return svg(80, 240, '<rect x="-6" y="-90" width="12" height="180" rx="5" fill="#c98a36"/><path d="M0 -115L22 -80H-22Z" fill="#cfd6f2"/><path d="M-6 90L-26 118V80ZM6 90L26 118V80Z" fill="#e8697d"/>');
}

/** The bay at night: sky and the far shore only; the water is a picture of its own that scrolls. */
function bay() {
  const defs = linear('night', [[0, '#0b0f24'], [0.6, '#2a2a5a'], [1, '#6a4a7a']]);
  const body = `<rect x="-960" y="-1200" width="1920" height="2400" fill="url(#night)"/>${stars(160, 1920, 1400, 31, {cy: -500})}
  <circle cx="-520" cy="-760" r="120" fill="#f6eedd"/><circle cx="-520" cy="-760" r="260" fill="#f6eedd" opacity="0.12"/>
  <path d="M-960 -80Q-600 -200 -200 -120Q200 -40 560 -160Q800 -220 960 -140V1200H-960Z" fill="#1c1838"/>
  <rect x="700" y="-520" width="70" height="380" fill="#f6eedd"/><circle cx="735" cy="-540" r="90" fill="#ffd98a" opacity="0.3"/>`;
  return svg(1920, 2400, body, {defs, resolution: 0.5});
}

/** Waves that tile upwards, for the water to stream past. */
function water() {
  const rows = Array.from({length: 6}, (_, index) => {
    const y = -300 + index * 100;
    return `<path d="M-480 ${y}Q-360 ${y - 30} -240 ${y}T0 ${y}T240 ${y}T480 ${y}" stroke="#5a7ab8" stroke-width="10" fill="none" opacity="${0.25 + index * 0.08}"/>`;
  }).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="600" viewBox="-480 -300 960 600" data-wrap="repeat">
  <rect x="-480" y="-300" width="960" height="600" fill="#16244a"/>${rows}
</svg>`;
}

/** The thing in the bay: a long neck of dark scales and a crowned head with lamp eyes. */
function serpent() {
  const defs = linear('scales', [[0, '#2f6a6a'], [1, '#0f2a3a']], {x2: 1, y2: 0}) + radial('eye', [[0, '#fff6c8'], [0.5, '#f2b24c'], [1, '#f2b24c', 0]]);
  const body = `<path d="M-120 900Q-260 500 -80 200Q60 -40 -40 -260L120 -300Q240 -20 120 220Q-40 520 120 900Z" fill="url(#scales)"/>
  ${[700, 520, 340, 160].map((y, index) => `<path d="M${-60 + index * 10} ${y}q40 -30 80 0" stroke="#6ac0b0" stroke-width="10" fill="none" opacity="0.6"/>`).join('')}
  <ellipse cx="40" cy="-330" rx="200" ry="130" fill="url(#scales)"/>
  <path d="M-80 -450L-40 -560L0 -450L40 -580L80 -450L120 -560L150 -440Z" fill="#c98a36"/>
  <circle cx="-30" cy="-350" r="46" fill="url(#eye)"/><circle cx="110" cy="-350" r="46" fill="url(#eye)"/>
  <path d="M-60 -260Q40 -220 140 -260" stroke="#0b0f24" stroke-width="12" fill="none"/>`;
  return svg(600, 1400, body, {defs});
}

/** What bursts from the crown when the arrow strikes: spray and a gold light. */
function foam() {
  const drops = Array.from({length: 14}, (_, index) => {
    const angle = (index / 14) * Math.PI * 2;
    return `<circle cx="${(Math.cos(angle) * 150).toFixed(1)}" cy="${(Math.sin(angle) * 150).toFixed(1)}" r="${18 + (index % 3) * 8}" fill="#e6f0ff" opacity="0.85"/>`;
  }).join('');
  const {defs, body} = ring(200, '#ffd98a');
  return svg(480, 480, `${body}${drops}<circle r="60" fill="#fff6d8"/>`, {defs});
}

/** Under the bay, from the dark bottom up to the lit surface, taller than the screen so that it can rise past. */
function underwater() {
  // The light shafts thin out as they go down, rather than stopping short in mid-water.
  const defs = linear('depth', [[0, '#fff2c8'], [0.19, '#dff4ff'], [0.215, '#8ad0e0'], [0.27, '#3a8ab0'], [0.6, '#1a3a6a'], [1, '#070b1e']]) +
    linear('ray', [[0, '#e6f6ff', 0.14], [0.55, '#e6f6ff', 0.08], [1, '#e6f6ff', 0]]);
  const rays = [-600, -200, 250, 650].map((x) => `<path d="M${x - 60} -1380L${x + 60} -1380L${x + 260} 200L${x - 40} 200Z" fill="url(#ray)"/>`).join('');
  const weeds = [-820, -560, 520, 780].map((x) => `<path d="M${x} 1900Q${x - 60} 1700 ${x + 20} 1500Q${x + 80} 1300 ${x} 1100" stroke="#1f5a4a" stroke-width="34" fill="none"/>`).join('');
  const body = `<rect x="-960" y="-2400" width="1920" height="4800" fill="url(#depth)"/>${rays}
  <path d="M-960 -1380Q-480 -1420 0 -1380T960 -1380" stroke="#ffffff" stroke-width="14" fill="none" opacity="0.7"/>
  <path d="M-960 1500Q-400 1400 0 1480T960 1460V2400H-960Z" fill="#0b1428"/>${weeds}${stars(70, 1920, 3600, 41, {colour: '#b8e8ff', cy: 300})}`;
  return svg(1920, 4800, body, {defs, resolution: 0.5});
}

function bubble(isTrue) {
  const id = isTrue ? 'air' : 'jelly';
  const defs = isTrue
    ? radial(id, [[0, '#ffffff', 0.1], [0.75, '#b8e8ff', 0.35], [1, '#ffffff', 0.9]])
    : radial(id, [[0, '#ffd8de', 0.5], [0.7, '#e8697d', 0.6], [1, '#6a1e30', 0.9]]);
  const body = isTrue
    ? `<circle r="100" fill="url(#${id})"/><ellipse cx="-40" cy="-44" rx="26" ry="14" fill="#ffffff" opacity="0.9" transform="rotate(-35 -40 -44)"/>`
    : `<path d="M-100 10Q-100 -100 0 -100Q100 -100 100 10Z" fill="url(#${id})"/>${[-70, -25, 25, 70].map((x) => `<path d="M${x} 10Q${x + 14} 60 ${x - 6} 110" stroke="#e8697d" stroke-width="10" fill="none"/>`).join('')}`;
  return svg(240, 240, body, {defs});
}

function generateHarbourGames(emit) {
  emit.text('minigames/bubbles/underwater.svg', underwater());
  emit.text('minigames/bubbles/air.svg', bubble(true));
  emit.text('minigames/bubbles/jelly.svg', bubble(false));
  emit.text('minigames/bubbles/pop.svg', svg(240, 240, ring(100, '#e6f6ff').body, {defs: ring(100, '#e6f6ff').defs}));
  emit.text('minigames/bubbles/sting.svg', svg(240, 240, ring(100, '#e8697d').body, {defs: ring(100, '#e8697d').defs}));
  emit.text('minigames/shooting/quay.svg', quay());
  emit.text('minigames/shooting/shield.svg', shield());
  emit.text('minigames/shooting/sight.svg', sight());
  emit.text('minigames/shooting/hole.svg', hole());
  emit.text('minigames/shooting/arrow.svg', quiverArrow());
  emit.text('minigames/monster/bay.svg', bay());
  emit.text('minigames/monster/water.svg', water());
  emit.text('minigames/monster/serpent.svg', serpent());
  emit.text('minigames/monster/foam.svg', foam());
}
