// The numbers that a script hands the game: buttons, prices, amounts, tries, seconds, positions. Ink takes a text or
// any number wherever a helper takes one, and the game would take a negative price as a gift, so each number written
// into a helper's call is checked here for its kind and its range.
import {ContentError} from '../../frame/ContentError.mjs';

const HELPER_CALL = /\b(\w+)\(([^()]*)\)/g;
const COMMENT = /\/\/.*/;

const NUMBER = {what: 'a number'};
const WHOLE = {whole: true};
/** Buttons count from 0, in the order of the choices that follow; a line may mark any of them. */
const BUTTON = {what: 'a button counted from 0', min: 0, ...WHOLE, button: true};
/** Only the first three buttons have a plate for a stat. */
const STAT_BUTTON = {what: 'a button from 0 to 2', min: 0, max: 2, ...WHOLE, button: true};
const SECONDS = {what: 'seconds of at least 0', min: 0};
const CHANNEL = {what: 'a colour channel from 0 to 255', min: 0, max: 255, ...WHOLE};
const COUNT = {what: 'a whole number', ...WHOLE};

/**
 * For each helper of the prelude and of a story's lookups, what each argument that is a number takes; null where it
 * takes something else. `among` bounds it by a list of story.yaml.
 */
const NUMBER_ARGUMENTS = {
  paid: [BUTTON, {what: 'a price of at least 0', min: 0, ...WHOLE}, {what: 'a purchase number above 0', min: 1, ...WHOLE}],
  needs: [STAT_BUTTON, null, {what: 'an amount of at least 0', min: 0, ...WHOLE}],
  advert: [BUTTON],
  timed: [BUTTON],
  raise: [null, {what: 'an amount'}],
  grant_emeralds: [{what: 'an amount above 0', min: 1, ...WHOLE}, null],
  minigame: [{what: 'a mini-game of story.yaml, counted from 0', min: 0, ...WHOLE, among: 'minigames'}, {what: 'tries of at least 0', min: 0, ...WHOLE}],
  lower_boxes: [{what: 'a step from 0 to 2', min: 0, max: 2, ...WHOLE}],
  pause: [SECONDS],
  interlude: [null, SECONDS, null],
  entrances: [NUMBER],
  change_face: [COUNT],
  hero_variant: [COUNT],
  frame: [NUMBER, NUMBER, NUMBER],
  look_around: [NUMBER],
  pan_to: [NUMBER],
  peek: [NUMBER],
  zoom: [NUMBER, NUMBER, NUMBER],
  dip: [CHANNEL, CHANNEL, CHANNEL],
  effect_on: [NUMBER],
  effect_off: [NUMBER],
  switch_wardrobe: [{what: 'a wardrobe of story.yaml, counted from 0', min: 0, ...WHOLE, among: 'wardrobes'}],
  change_look: [null, COUNT],
  ask_name: [COUNT],
  ...Object.fromEntries(
    ['choose_appearance', 'hair_shop', 'outfit_shop', 'jewellery_shop', 'makeup_shop', 'item_shop', 'character_look_shop',
      'face_shop', 'accessory_shop', 'room_shop', 'open_shop'].map((shop) => [shop, [COUNT]]),
  ),
  end_chapter: [COUNT, COUNT],
  signed: [NUMBER],
};

/** The lists of story.yaml that an argument may count into. */
const LISTS = {minigames: (story) => story.minigames ?? [], wardrobes: (story) => story.hero.wardrobes};

/** A call's arguments, split at the commas that stand outside quotes. */
function argumentsOf(list) {
  const found = [''];
  let quoted = false;
  for (const character of list) {
    if (character === '"') quoted = !quoted;
    if (character === ',' && !quoted) found.push('');
    else found[found.length - 1] += character;
  }
  return found.map((argument) => argument.trim());
}

/** What an argument is: a written number, a written text, or something that only the running script knows. */
function valueOf(argument) {
  if (/^-?\d+(\.\d+)?$/.test(argument)) return {number: Number(argument)};
  if (/^"[^"]*"$/.test(argument)) return {text: argument};
  return {};
}

function outOfRange(value, {min = -Infinity, max = Infinity, whole}) {
  return value < min || value > max || (whole && !Number.isInteger(value));
}

const CHOICE = /^\s*((?:[*+]\s*)+)(.*)$/;
const GATHER = /^\s*((?:-(?!>)\s*)+)/;
const KNOT = /^\s*=/;
/** Where the flow may go on elsewhere, so that the choices that follow are not those below. */
const ELSEWHERE = /->|<-/;

const depthOf = (bullets) => bullets.replace(/\s/g, '').length;
const braces = (line) => (line.match(/\{/g) ?? []).length - (line.match(/\}/g) ?? []).length;

/**
 * The most choices that the set after line `from` of `lines` can show, or undefined where the script leads elsewhere
 * first. A fallback choice, which has no text, shows no button; the branches of a `{...}` that spans lines are no
 * gathers.
 */
function choicesAfter(lines, from) {
  let depth;
  let count = 0;
  let open = 0;
  for (const line of lines.slice(from + 1).map((each) => each.replace(COMMENT, ''))) {
    const choice = CHOICE.exec(line);
    const inBlock = open > 0;
    open += braces(line);
    if (depth === undefined) {
      if (choice) depth = depthOf(choice[1]);
      else if (KNOT.test(line) || ELSEWHERE.test(line) || open !== 0) return undefined;
      else continue;
    }
    if (choice) {
      const level = depthOf(choice[1]);
      if (level < depth) break;
      if (level === depth && !/^(?:\{[^}]*\}\s*)*->/.test(choice[2].trim())) count += 1;
    } else if (KNOT.test(line) || (!inBlock && GATHER.test(line) && depthOf(GATHER.exec(line)[1]) <= depth)) {
      break;
    }
  }
  return depth === undefined ? undefined : count;
}

function checkCall(story, {call, helper, list}, lines, index, fail) {
  const values = argumentsOf(list).map(valueOf);
  NUMBER_ARGUMENTS[helper].forEach((range, position) => {
    const {number, text} = values[position] ?? {};
    if (!range) return;
    if (text !== undefined) fail(`${call}: expected ${range.what}, not the text ${text}`);
    if (number === undefined) return;
    const listed = range.among && LISTS[range.among](story).length;
    if (outOfRange(number, range.among ? {...range, max: listed - 1} : range)) fail(`${call}: expected ${range.what}, not ${number}`);
    if (!range.button) return;
    const choices = choicesAfter(lines, index);
    if (choices !== undefined && number >= choices) {
      const those = choices === 1 ? 'choice that follows' : 'choices that follow';
      fail(`${call}: button ${number} is past the ${choices} ${those}, which count from 0`);
    }
  });
  return values;
}

/**
 * Refuses a text or a number written into a helper's call where the helper takes another, a button past the choices
 * that follow, and a purchase number that two paid choices share. `sources` are a script's files ({file, text}).
 */
export function checkNumbers(story, sources) {
  const purchases = new Map();
  for (const {file, text} of sources) {
    const lines = text.split('\n');
    lines.forEach((line, index) => {
      const fail = (message) => {
        throw new ContentError(message, file, index + 1);
      };
      for (const [call, helper, list] of line.replace(COMMENT, '').matchAll(HELPER_CALL)) {
        if (!Object.hasOwn(NUMBER_ARGUMENTS, helper)) continue;
        const values = checkCall(story, {call, helper, list}, lines, index, fail);
        const purchase = values[2]?.number;
        if (helper !== 'paid' || purchase === undefined) continue;
        const first = purchases.get(purchase);
        if (first) fail(`${call}: the purchase number ${purchase} is taken by ${first}`);
        purchases.set(purchase, `${call} at content/${file}:${index + 1}`);
      }
    });
  }
}
