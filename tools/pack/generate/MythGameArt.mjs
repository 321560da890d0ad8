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
  <ellipse cy="20" rx="480" ry="500" fill="none" stroke="#c9a070" stroke-width="46"/>
  <ellipse cy="20" rx="440" ry="460" fill="#0b0f24" opacity="0.6"/>`;
  return svg(1920, 2400, body, {defs, resolution: 0.75});
}

/**
 * The broken pieces of the silver mirror. Each has its own outline and catches its own piece of the temple: the moon,
 * a brazier's flame, a column, the laurel of the wreath, a cloud with a star. None of them gives away which is true.
 */
const SHARDS = [
  {outline: [[-90, -130], [70, -150], [110, 40], [-20, 150], [-120, 60]], tint: ['#e6f0ff', '#9aa8d8', '#5a6a9a']},
  {outline: [[-60, -150], [110, -110], [80, 130], [-110, 110]], tint: ['#fff0e0', '#d8b8a8', '#8a6a6a']},
  {outline: [[0, -160], [120, -20], [60, 150], [-100, 120], [-110, -60]], tint: ['#eef6ff', '#b0c0d8', '#6a7a98']},
  {outline: [[-120, -110], [90, -140], [120, 100], [-40, 150]], tint: ['#f2f6e6', '#b8c8a8', '#6a7a6a']},
  {outline: [[-80, -140], [60, -160], [130, -20], [40, 150], [-120, 90]], tint: ['#f6ecff', '#c0b0d8', '#6a5a8a']},
];

const pathOf = (points) => `M${points.map(([x, y]) => `${x} ${y}`).join('L')}Z`;
const shrunk = (points, share) => points.map(([x, y]) => [Math.round(x * share), Math.round(y * share)]);

/** What each shard reflects, drawn within its glass. */
function reflection(index, id) {
  switch (index) {
    case 0:
      return {defs: linear(`${id}sky`, [[0, '#1a1f4a'], [1, '#4a4a8a']]) + radial(`${id}moon`, [[0, '#fff6e6', 0.6], [1, '#fff6e6', 0]]),
        body: `<rect x="-160" y="-170" width="320" height="340" fill="url(#${id}sky)"/><circle cx="20" cy="-30" r="110" fill="url(#${id}moon)"/>
        <circle cx="20" cy="-30" r="44" fill="#fff6e6"/><circle cx="36" cy="-40" r="40" fill="#4a4a8a" opacity="0.25"/>${stars(14, 260, 280, 5, {colour: '#fff3dc'})}`};
    case 1:
      return {defs: linear(`${id}dark`, [[0, '#3a1a2a'], [1, '#8a3a2a']]) + radial(`${id}fire`, [[0, '#fff1c8', 0.9], [0.4, '#f2b24c', 0.5], [1, '#f2b24c', 0]]),
        body: `<rect x="-160" y="-170" width="320" height="340" fill="url(#${id}dark)"/><circle cy="10" r="140" fill="url(#${id}fire)"/>
        <path d="M-50 90Q-70 10 -20 -40Q-10 -90 10 -120Q20 -60 50 -30Q80 20 50 90Z" fill="#f2b24c"/>
        <path d="M-24 90Q-34 40 -4 0Q6 -40 14 -60Q24 -20 36 10Q50 50 26 90Z" fill="#ffe6a8"/>`};
    case 2:
      return {defs: linear(`${id}dusk`, [[0, '#3a4a7a'], [1, '#a88aa8']]) + linear(`${id}stone`, [[0, '#fff6e6'], [0.6, '#d8c8b0'], [1, '#8a7a6a']], {x2: 1, y2: 0}),
        body: `<rect x="-160" y="-170" width="320" height="340" fill="url(#${id}dusk)"/>
        <rect x="-36" y="-110" width="72" height="280" fill="url(#${id}stone)"/>${[-18, 0, 18].map((x) => `<rect x="${x - 3}" y="-100" width="6" height="270" fill="#8a7a6a" opacity="0.35"/>`).join('')}
        <rect x="-58" y="-136" width="116" height="30" rx="8" fill="url(#${id}stone)"/><rect x="-70" y="-152" width="140" height="18" rx="4" fill="#fff6e6"/>`};
    case 3: {
      const leaves = [[-70, 70, -40], [-40, 30, -50], [-10, -10, -60], [20, -50, -70], [44, -92, -80]]
        .flatMap(([x, y, turn]) => [[x - 16, y - 6, turn - 50], [x + 18, y + 8, turn + 50]])
        .map(([x, y, turn]) => `<ellipse cx="${x}" cy="${y}" rx="34" ry="13" fill="url(#${id}leaf)" transform="rotate(${turn} ${x} ${y})"/>`).join('');
      return {defs: linear(`${id}field`, [[0, '#2a3a2a'], [1, '#7a7a4a']]) + linear(`${id}leaf`, [[0, '#f2d98a'], [1, '#6a8a3a']]),
        body: `<rect x="-160" y="-170" width="320" height="340" fill="url(#${id}field)"/>
        <path d="M-90 110Q-10 20 50 -110L58 -106Q0 30 -82 116Z" fill="#c9a050"/>${leaves}`};
    }
    default:
      return {defs: linear(`${id}night`, [[0, '#2a1f4a'], [1, '#6a4a8a']]),
        body: `<rect x="-160" y="-170" width="320" height="340" fill="url(#${id}night)"/>
        <path d="M-120 60Q-110 10 -60 20Q-40 -30 10 -10Q50 -40 90 0Q140 0 130 60Z" fill="#a88ac0" opacity="0.8"/>
        <path d="M-100 90Q-90 60 -50 66Q-30 40 10 56Q40 40 70 66Q110 66 100 100Z" fill="#c8b0d8" opacity="0.7"/>
        <circle cx="40" cy="-70" r="40" fill="#fff3dc" opacity="0.25"/><path d="M40 -110L47 -77L80 -70L47 -63L40 -30L33 -63L0 -70L33 -77Z" fill="#fff3dc"/>`};
  }
}

function shard({outline, tint: [light, mid, dark]}, index) {
  const id = `silver${index}`;
  const glass = shrunk(outline, 0.9);
  const seen = reflection(index, id);
  const defs = linear(`${id}edge`, [[0, light], [0.5, mid], [1, dark]], {x2: 1, y2: 1}) +
    linear(`${id}sheen`, [[0, '#ffffff', 0.25], [0.4, '#ffffff', 0.05], [0.47, '#ffffff', 0.45], [0.55, '#ffffff', 0.08], [1, '#ffffff', 0]], {x2: 1, y2: 1}) +
    radial(`${id}glow`, [[0, light, 0.45], [1, light, 0]]) +
    `<clipPath id="${id}cut"><path d="${pathOf(glass)}"/></clipPath>` + seen.defs;
  const body = `<circle r="190" fill="url(#${id}glow)"/>
  <path d="${pathOf(outline)}" fill="#05040c" opacity="0.45" transform="translate(10 14)"/>
  <path d="${pathOf(outline)}" fill="url(#${id}edge)"/>
  <path d="${pathOf(glass)}" fill="${mid}"/>
  <g clip-path="url(#${id}cut)"><g opacity="0.8">${seen.body}</g><rect x="-160" y="-170" width="320" height="340" fill="url(#${id}sheen)"/></g>
  <path d="${pathOf(glass)}" fill="${light}" opacity="0.08"/>`;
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
  SHARDS.forEach((piece, index) => emit.text(`minigames/fragments/shard-${index + 1}.svg`, shard(piece, index)));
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
  <circle cx="380" cy="-420" r="100" fill="#ffe6d0"/><circle cx="380" cy="-420" r="200" fill="#ffe6d0" opacity="0.15"/>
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
  <circle cx="-380" cy="-440" r="100" fill="#f6eedd"/><circle cx="-380" cy="-440" r="220" fill="#f6eedd" opacity="0.12"/>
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

/** Points along a Catmull-Rom curve through `points`, `count` of them, each with its unit normal (to the right). */
function along(points, count) {
  const at = (t) => {
    const scaled = t * (points.length - 1);
    const index = Math.min(Math.floor(scaled), points.length - 2);
    const u = scaled - index;
    const [p0, p1, p2, p3] = [points[Math.max(index - 1, 0)], points[index], points[index + 1], points[Math.min(index + 2, points.length - 1)]];
    const blend = (k) => 0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * u + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * u * u + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * u * u * u);
    return [blend(0), blend(1)];
  };
  return Array.from({length: count}, (_, index) => {
    const t = index / (count - 1);
    const [x, y] = at(t);
    const [ax, ay] = at(Math.max(t - 0.01, 0));
    const [bx, by] = at(Math.min(t + 0.01, 1));
    const length = Math.hypot(bx - ax, by - ay) || 1;
    return {t, x, y, nx: -(by - ay) / length, ny: (bx - ax) / length};
  });
}

const pointsOf = (list) => list.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join('L');

/**
 * The thing in the bay: an old, broad sea-dragon, its neck rising out of the water in a slow S, frills spread, lamp eyes
 * half shut, and on its brow the crown of barnacles that has stopped its ears for a century. The crown sits over the
 * head's middle, where the arrow must land.
 */
function serpent() {
  const defs = linear('scales', [[0, '#4a8a94'], [0.35, '#245a6a'], [1, '#0c2232']], {x2: 1, y2: 0.2}) +
    linear('belly', [[0, '#a8d0c0'], [0.5, '#6a9e98'], [1, '#3a6a72']], {x2: 1, y2: 0}) +
    linear('frill', [[0, '#7ad0c8', 0.85], [0.6, '#3a8a96', 0.7], [1, '#e8697d', 0.55]], {x2: 1, y2: 1}) +
    linear('skull', [[0, '#5a9aa2'], [0.45, '#2a6272'], [1, '#0f2a3a']], {x2: 0.9, y2: 0.6}) +
    linear('muzzle', [[0, '#8ac0b8'], [1, '#3a6e74']]) +
    linear('shell', [[0, '#fff6e6'], [0.5, '#d8cbbb'], [1, '#8a7a92']], {x2: 1, y2: 1}) +
    linear('weed', [[0, '#3f7a4a'], [1, '#16301f']]) +
    radial('eye', [[0, '#fffbe0'], [0.35, '#ffd46a'], [0.8, '#f2a03c'], [1, '#b8601c']]) +
    radial('eyeglow', [[0, '#ffd98a', 0.5], [0.4, '#f2b24c', 0.16], [0.75, '#f2b24c', 0.04], [1, '#f2b24c', 0]]) +
    radial('moonlit', [[0, '#dff0ff', 0.35], [1, '#dff0ff', 0]]);

  // The neck: a spine that sways from the water up to the head, thinner as it rises.
  const spine = along([[10, 760], [-70, 470], [50, 170], [-20, -60], [36, -230]], 40);
  const half = (t) => 150 - 78 * t;
  const side = (sign, share = 1) => spine.map(({t, x, y, nx, ny}) => [x + sign * nx * half(t) * share, y + sign * ny * half(t) * share]);
  const left = side(-1);
  const right = side(1);
  const neck = `M${pointsOf(left)}L${pointsOf([...right].reverse())}Z`;
  const bellyInner = side(1, 0.3);
  const belly = `M${pointsOf(bellyInner)}L${pointsOf([...right].reverse())}Z`;
  const rim = `M${pointsOf(left)}L${pointsOf([...side(-1, 0.78)].reverse())}Z`;
  const plates = spine.filter((_, index) => index % 3 === 1 && index < 36).map(({t, x, y, nx, ny}) => {
    const w = half(t);
    const [ax, ay] = [x + nx * w * 0.3, y + ny * w * 0.3];
    const [bx, by] = [x + nx * w * 0.98, y + ny * w * 0.98];
    return `<path d="M${ax.toFixed(1)} ${ay.toFixed(1)}Q${((ax + bx) / 2).toFixed(1)} ${((ay + by) / 2 + 22).toFixed(1)} ${bx.toFixed(1)} ${by.toFixed(1)}L${bx.toFixed(1)} ${(by + 9).toFixed(1)}Q${((ax + bx) / 2).toFixed(1)} ${((ay + by) / 2 + 32).toFixed(1)} ${ax.toFixed(1)} ${(ay + 9).toFixed(1)}Z" fill="#2a5a62" opacity="0.55"/>`;
  }).join('');
  const scales = spine.filter((_, index) => index > 2 && index < 37).flatMap(({t, x, y, nx, ny}, index) => [-0.55, -0.1].map((share) => {
    const w = half(t);
    const cx = x + nx * w * (share + (index % 2) * 0.12);
    const cy = y + ny * w * (share + (index % 2) * 0.12);
    const r = 13 - 6 * t;
    return `<path d="M${(cx - r).toFixed(1)} ${cy.toFixed(1)}a${r.toFixed(1)} ${r.toFixed(1)} 0 0 0 ${(2 * r).toFixed(1)} 0a${r.toFixed(1)} ${(r * 0.6).toFixed(1)} 0 0 1 ${(-2 * r).toFixed(1)} 0Z" fill="#8ad0d0" opacity="${(0.16 + 0.1 * (1 - t)).toFixed(2)}"/>`;
  })).join('');
  // The frill along the back of the neck: spines joined by a thin skin that catches the light.
  const back = side(-1);
  const spines = back.filter((_, index) => index % 4 === 2 && index < 36).map(([x, y], index, list) => {
    const {nx, ny} = spine[index * 4 + 2];
    const reach = 62 - index * 3;
    const tip = [x - nx * reach - 10, y - ny * reach - 26];
    const next = list[index + 1] ?? [x + 4, y - 60];
    return `<path d="M${x.toFixed(1)} ${y.toFixed(1)}Q${(tip[0] + 10).toFixed(1)} ${(tip[1] + 24).toFixed(1)} ${tip[0].toFixed(1)} ${tip[1].toFixed(1)}Q${((tip[0] + next[0]) / 2 + 8).toFixed(1)} ${((tip[1] + next[1]) / 2 + 10).toFixed(1)} ${next[0].toFixed(1)} ${next[1].toFixed(1)}Z" fill="url(#frill)"/>
    <path d="M${x.toFixed(1)} ${y.toFixed(1)}L${tip[0].toFixed(1)} ${tip[1].toFixed(1)}L${(x + 6).toFixed(1)} ${(y - 4).toFixed(1)}Z" fill="#c8f0e8" opacity="0.5"/>`;
  }).join('');

  // The side fins fan out behind the head like ears; mirrored about the head's middle.
  const fin = (sign) => {
    const x0 = 40 + sign * 128;
    const ray = (dx, dy) => `${(x0 + sign * dx * 0.88).toFixed(1)} ${(-330 + dy).toFixed(1)}`;
    return `<path d="M${ray(0, -40)}Q${ray(70, -150)} ${ray(120, -130)}Q${ray(96, -90)} ${ray(140, -50)}Q${ray(100, -20)} ${ray(130, 40)}Q${ray(70, 30)} ${ray(0, 40)}Z" fill="url(#frill)"/>
    ${[[-125, 115], [-50, 135], [36, 125]].map(([dy, dx]) => `<path d="M${ray(0, 0)}Q${ray(dx * 0.5, dy * 0.6 - 10)} ${ray(dx, dy)}L${ray(dx - 12, dy + 10)}Q${ray(dx * 0.45, dy * 0.55)} ${ray(0, 10)}Z" fill="#bff0e6" opacity="0.45"/>`).join('')}`;
  };

  const barnacle = (x, y, size, turn) => `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${size})">
    <path d="M-30 6L-18 -34Q0 -42 18 -34L30 6Q0 16 -30 6Z" fill="url(#shell)"/>
    <path d="M-30 6L-18 -34L-8 -37L-14 10Z" fill="#ffffff" opacity="0.35"/>
    <ellipse cy="-35" rx="14" ry="6" fill="#2a1e3a"/><path d="M-6 -36L0 -42L6 -36Z" fill="#d8cbbb"/>
  </g>`;
  const crown = [[-70, -452, 0.85, -16], [150, -452, 0.8, 18], [-20, -486, 1.1, -8], [100, -488, 1.05, 10], [40, -512, 1.3, 0],
    [-52, -510, 0.62, -22], [132, -514, 0.6, 22], [40, -566, 0.7, 4], [-6, -540, 0.55, -10], [88, -544, 0.52, 12]]
    .map((entry) => barnacle(...entry)).join('');
  const weed = [[-40, -470, -90, -360, 18], [110, -478, 150, -380, 14], [20, -470, -6, -400, 10]]
    .map(([x, y, tx, ty, w]) => `<path d="M${x} ${y}Q${(x + tx) / 2 - 20} ${(y + ty) / 2} ${tx} ${ty}Q${(x + tx) / 2 + w} ${(y + ty) / 2} ${x + w} ${y}Z" fill="url(#weed)"/>`).join('');
  const eye = (x) => `<circle cx="${x}" cy="-338" r="92" fill="url(#eyeglow)"/>
    <ellipse cx="${x}" cy="-334" rx="44" ry="34" fill="#0b1624"/>
    <ellipse cx="${x}" cy="-334" rx="36" ry="27" fill="url(#eye)"/>
    <ellipse cx="${x + 2}" cy="-332" rx="7" ry="22" fill="#1a0e14"/>
    <path d="M${x - 50} -350Q${x} -392 ${x + 50} -350L${x + 46} -334Q${x} -366 ${x - 46} -334Z" fill="#1c4654"/>
    <path d="M${x - 48} -352Q${x} -398 ${x + 48} -352Q${x} -380 ${x - 48} -352Z" fill="#6aa8aa" opacity="0.6"/>
    <circle cx="${x - 12}" cy="-344" r="6" fill="#ffffff" opacity="0.85"/>`;
  const drops = [[-96, -150, 1], [176, -170, 0.8], [-150, 80, 0.7], [90, 40, 0.9], [-60, 330, 0.8]]
    .map(([x, y, size]) => `<path transform="translate(${x} ${y}) scale(${size})" d="M0 -22Q12 -4 10 6A10 10 0 0 1 -10 6Q-12 -4 0 -22Z" fill="#cfeaff" opacity="0.75"/>`).join('');

  const body = `<path d="${neck}" fill="url(#scales)"/>
  ${spines}
  <path d="${neck}" fill="url(#scales)"/>
  <path d="${belly}" fill="url(#belly)"/>${plates}${scales}
  <path d="${rim}" fill="url(#moonlit)"/>
  ${fin(-1)}${fin(1)}
  <ellipse cx="48" cy="-314" rx="196" ry="150" fill="#05040c" opacity="0.3"/>
  <path d="M-150 -320C-160 -420 -80 -470 40 -470C160 -470 240 -420 230 -320C224 -248 176 -206 120 -190Q40 -168 -40 -190C-104 -206 -144 -250 -150 -320Z" fill="url(#skull)"/>
  <path d="M-142 -330C-140 -420 -70 -458 20 -462C-60 -440 -112 -392 -120 -320Z" fill="#cfeaff" opacity="0.22"/>
  <path d="M-70 -250Q40 -300 150 -250Q168 -196 120 -180Q40 -160 -40 -180Q-88 -196 -70 -250Z" fill="url(#muzzle)"/>
  <ellipse cx="14" cy="-238" rx="11" ry="7" fill="#0b1624"/><ellipse cx="66" cy="-238" rx="11" ry="7" fill="#0b1624"/>
  <path d="M-50 -200Q40 -176 130 -200Q40 -186 -50 -200Z" fill="#0b1624"/>
  ${[[-52, 1], [132, -1]].map(([x, sign]) => `<path d="M${x} -196Q${x - sign * 30} -140 ${x - sign * 8} -80Q${x - sign * 2} -66 ${x + sign * 6} -80Q${x - sign * 14} -140 ${x + sign * 14} -192Z" fill="#3a6e74"/>`).join('')}
  ${eye(-38)}${eye(118)}
  ${weed}${crown}
  ${drops}`;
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
