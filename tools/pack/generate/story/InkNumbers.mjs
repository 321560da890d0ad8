// The numbers that a script hands the game: buttons, prices, amounts, tries. Ink takes any number, and the game would
// take a negative price as a gift, so each written number is checked for its range here.
import {ContentError} from '../../frame/ContentError.mjs';

const HELPER_CALL = /\b(\w+)\(([^()]*)\)/g;
const COMMENT = /\/\/.*/;

/** Buttons count from 0, in the order of the line's choices; a line may mark any of them. */
const BUTTON = {what: 'a button counted from 0', min: 0};
/** Only the first three buttons have a plate for a stat. */
const STAT_BUTTON = {what: 'a button from 0 to 2', min: 0, max: 2};
const WHOLE = {whole: true};

/** For each helper, the range of each argument that is a number; null where it takes something else. */
const NUMBER_ARGUMENTS = {
  paid: [{...BUTTON, ...WHOLE}, {what: 'a price of at least 0', min: 0, ...WHOLE}, {what: 'a purchase number above 0', min: 1, ...WHOLE}],
  needs: [{...STAT_BUTTON, ...WHOLE}, null, {what: 'an amount of at least 0', min: 0, ...WHOLE}],
  advert: [{...BUTTON, ...WHOLE}],
  timed: [{...BUTTON, ...WHOLE}],
  grant_emeralds: [{what: 'an amount above 0', min: 1, ...WHOLE}, null],
  lower_boxes: [{what: 'a step from 0 to 2', min: 0, max: 2, ...WHOLE}],
  pause: [{what: 'seconds of at least 0', min: 0}],
  minigame: [{what: 'a mini-game of story.yaml, counted from 0', min: 0, ...WHOLE}, {what: 'tries of at least 0', min: 0, ...WHOLE}],
};

const numberIn = (argument) => (/^\s*-?\d+(\.\d+)?\s*$/.test(argument) ? Number(argument) : undefined);

function outOfRange(value, {min = -Infinity, max = Infinity, whole}) {
  return value < min || value > max || (whole && !Number.isInteger(value));
}

/**
 * Refuses a number written into a helper's call that lies outside its range, and a purchase number that two paid
 * choices share. `sources` are a script's files ({file, text}).
 */
export function checkNumbers(story, sources) {
  const purchases = new Map();
  for (const {file, text} of sources) {
    text.split('\n').forEach((line, index) => {
      for (const [call, helper, list] of line.replace(COMMENT, '').matchAll(HELPER_CALL)) {
        const ranges = NUMBER_ARGUMENTS[helper];
        if (!ranges) continue;
        const values = list.split(',').map(numberIn);
        const games = (story.minigames ?? []).length;
        ranges.forEach((range, position) => {
          const value = values[position];
          if (!range || value === undefined) return;
          const bounded = helper === 'minigame' && position === 0 ? {...range, max: games - 1} : range;
          if (outOfRange(value, bounded)) throw new ContentError(`${call}: expected ${range.what}, not ${value}`, file, index + 1);
        });
        if (helper !== 'paid' || values[2] === undefined) continue;
        const first = purchases.get(values[2]);
        if (first) throw new ContentError(`${call}: the purchase number ${values[2]} is taken by ${first}`, file, index + 1);
        purchases.set(values[2], `${call} at content/${file}:${index + 1}`);
      }
    });
  }
}
