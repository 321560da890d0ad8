// Colour helpers for art templates. Colours are "#rrggbb" or "#rrggbbaa".
const SHADOW = '#1d1033';
const LAMPLIGHT = '#fff3dc';

const COLOUR = /^#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?$/;

/** A template's parameter is most often what is missing or wrong, so the value is named. */
function checked(colour) {
  const text = colour instanceof String ? String(colour) : colour; // Nunjucks hands safe strings as objects.
  if (typeof text !== 'string' || !COLOUR.test(text)) {
    throw new Error(`expected a colour such as "#f2b24c", not ${text === undefined ? 'nothing' : JSON.stringify(text)}`);
  }
  return text;
}

const channels = (colour) => [1, 3, 5].map((at) => Number.parseInt(checked(colour).slice(at, at + 2), 16));
const hex = (value) =>
  Math.round(Math.min(255, Math.max(0, value)))
    .toString(16)
    .padStart(2, '0');

export function mix(from, to, amount) {
  const target = channels(to);
  return `#${channels(from)
    .map((value, i) => hex(value + (target[i] - value) * amount))
    .join('')}`;
}

export const shade = (colour, amount) => mix(colour, SHADOW, amount);
export const tint = (colour, amount) => mix(colour, LAMPLIGHT, amount);
export const fade = (colour, opacity = 0) => checked(colour).slice(0, 7) + hex(opacity * 255);

/** Brightens or darkens without greying; shadows keep their red, so that gold does not turn olive. */
export function expose(colour, gain) {
  const gains = gain < 1 ? [gain ** 0.8, gain ** 1.15, gain] : [gain, gain, gain];
  return `#${channels(colour)
    .map((value, i) => hex(value * gains[i]))
    .join('')}`;
}
