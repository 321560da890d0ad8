// Small flat signs for badges and switches, drawn about the origin within a radius of 100.

const GLYPHS = {
  gear: () => {
    const teeth = [];
    for (let k = 0; k < 10; ++k) {
      const a = (k / 10) * Math.PI * 2;
      const b = a + Math.PI / 10;
      teeth.push(`${(Math.cos(a) * 90).toFixed(1)},${(Math.sin(a) * 90).toFixed(1)} ${(Math.cos(b) * 90).toFixed(1)},${(Math.sin(b) * 90).toFixed(1)} ${(Math.cos(b) * 66).toFixed(1)},${(Math.sin(b) * 66).toFixed(1)} ${(Math.cos(b + Math.PI / 10) * 66).toFixed(1)},${(Math.sin(b + Math.PI / 10) * 66).toFixed(1)}`);
    }
    return `<polygon points="${teeth.join(' ')}"/><circle r="26" fill="#05040c" opacity="0.55"/>`;
  },
  flask: () => '<path d="M-22 -80H22V-30L70 60Q80 86 50 86H-50Q-80 86 -70 60L-22 -30Z"/><rect x="-32" y="-92" width="64" height="16" rx="6"/>',
  star: () => {
    const points = [];
    for (let k = 0; k < 10; ++k) {
      const a = -Math.PI / 2 + (k / 10) * Math.PI * 2;
      const r = k % 2 ? 38 : 92;
      points.push(`${(Math.cos(a) * r).toFixed(1)},${(Math.sin(a) * r).toFixed(1)}`);
    }
    return `<polygon points="${points.join(' ')}"/>`;
  },
  planet: () => '<circle r="52"/><ellipse rx="96" ry="26" fill="none" stroke-width="12" transform="rotate(-20)"/>',
  letter: () => '<rect x="-84" y="-56" width="168" height="112" rx="10"/><path d="M-84 -50L0 14L84 -50" fill="none" stroke="#05040c" stroke-opacity="0.5" stroke-width="10"/>',
  moon: () => '<path d="M30 -86A90 90 0 1 0 30 86A70 70 0 1 1 30 -86Z"/>',
  crown: () => '<path d="M-86 60L-96 -50L-46 0L0 -76L46 0L96 -50L86 60Z"/><rect x="-86" y="62" width="172" height="22" rx="6"/>',
  blank: () => '<circle r="40" fill="none" stroke-width="10" stroke-dasharray="14 12"/>',
  heart: () => '<path d="M0 80C-120 0 -80 -90 0 -40C80 -90 120 0 0 80Z"/>',
  flame: () => '<path d="M0 -90C40 -30 70 0 60 40Q50 86 0 86Q-50 86 -60 40Q-66 0 -20 -40Q-10 0 10 10Q20 -40 0 -90Z"/>',
  door: () => '<rect x="-56" y="-86" width="112" height="172" rx="14"/><circle cx="30" cy="6" r="10" fill="#05040c" opacity="0.6"/>',
  bulb: () => '<circle cy="-16" r="60"/><rect x="-28" y="44" width="56" height="40" rx="8"/>',
  anchor: () => '<path d="M-8 -70h16v120q40 -10 56 -50l20 10q-20 70 -84 76q-64 -6 -84 -76l20 -10q16 40 56 50Z"/><circle cy="-76" r="18" fill="none" stroke-width="10"/>',
  wave: () => '<path d="M-96 10Q-72 -30 -48 10T0 10T48 10T96 10" fill="none" stroke-width="16"/><path d="M-96 54Q-72 14 -48 54T0 54T48 54T96 54" fill="none" stroke-width="16"/><path d="M-40 -40Q-10 -90 30 -60" fill="none" stroke-width="12"/>',
  wind: () => '<path d="M-90 -30H40Q80 -30 80 -62Q80 -90 52 -90Q30 -90 26 -68" fill="none" stroke-width="14"/><path d="M-90 10H70Q100 10 100 40Q100 70 70 70Q48 70 44 50" fill="none" stroke-width="14"/><path d="M-90 50H10" fill="none" stroke-width="14"/>',
  listen: () => '<circle r="16"/>' + [40, 68, 96].map((r) => `<path d="M${-r * 0.7} ${-r * 0.7}A${r} ${r} 0 0 1 ${-r * 0.7} ${r * 0.7}M${r * 0.7} ${-r * 0.7}A${r} ${r} 0 0 0 ${r * 0.7} ${r * 0.7}" fill="none" stroke-width="10"/>`).join(''),
};

/** A sign in one colour, `size` across. */
export function glyph(name, x, y, size, colour) {
  const draw = GLYPHS[name];
  if (!draw) throw new Error(`no glyph ${name}`);
  return `<g transform="translate(${x} ${y}) scale(${size / 200})" fill="${colour}" stroke="${colour}">${draw()}</g>`;
}
