// The six faces of the dice game's die.

const PIP_SPACING = 92;

/** Pips come in pairs about the centre; an odd face has one there too. */
const PAIRS = [[-1, 1], [1, 1], [1, 0]];

function pipsOf(number) {
  const paired = PAIRS.slice(0, Math.floor(number / 2)).flatMap(([x, y]) => [[x, y], [-x, -y]]);
  return number % 2 ? [...paired, [0, 0]] : paired;
}

function face(number) {
  const colour = number % 2 ? '#b8324c' : '#14795f';
  const pips = pipsOf(number).map(([x, y]) => `<circle cx="${x * PIP_SPACING}" cy="${y * PIP_SPACING}" r="35" fill="${colour}"/>`);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="-200 -200 400 400">
  <radialGradient id="ivory" cx="0.35" cy="0.3" r="0.9"><stop stop-color="#fffaf0"/><stop offset="1" stop-color="#e6d3b0"/></radialGradient>
  <rect x="-190" y="-190" width="380" height="380" rx="76" fill="#c4a982"/>
  <rect x="-178" y="-180" width="354" height="352" rx="70" fill="url(#ivory)"/>
  ${pips.join('')}
</svg>`;
}

export default function generate({emit}) {
  for (let number = 1; number <= 6; ++number) emit.text(`minigames/dice/face-${number}.svg`, face(number));
}
