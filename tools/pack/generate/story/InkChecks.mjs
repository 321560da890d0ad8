// What the Ink compiler cannot know: that names exist in story.yaml, and that two languages match.
import {ContentError} from '../../frame/ContentError.mjs';
import {hairIdsOf, idsOf, outfitIdsOf} from './Tables.mjs';
import {outfitStrings} from './WardrobeItems.mjs';

const HELPER_CALL = /\b(\w+)\(([^()]*)\)/g;
const COMMENT = /\/\/.*/;

/** For each helper that takes names, the kind of name at each argument. */
const NAMED_ARGUMENTS = {
  place: ['place'],
  dissolve: ['place'],
  interlude: ['place', null, 'place'],
  say: ['speaker', 'mood'],
  stand_left: ['speaker'],
  change_look: ['speaker'],
  hero: ['mood'],
  play: ['track'],
  melody: ['melody'],
  loop_melody: ['melody'],
  cutscene: ['cut-scene'],
  then_cutscene: ['cut-scene'],
  wear_outfit: ['outfit'],
  wear_hair: ['hairstyle'],
  shop: ['shop'],
  offer: ['item'],
  wearing: ['outfit'],
  ask_about_outfit: ['outfit'],
  lock_outfit: ['outfit'],
  lock_hair: ['hairstyle'],
  lock_jewellery: ['jewellery'],
  lock_accessory: ['accessory'],
  raise: ['stat'],
  achieve: ['achievement'],
  needs: [null, 'stat'],
};

function knownNames(story, kind, call) {
  const speaker = story.cast.find((character) => character.id === call.names[0]) ?? story.hero;
  return {
    place: idsOf(story.places),
    speaker: idsOf(story.cast),
    mood: speaker.emotions,
    track: story.music,
    melody: story.melodies,
    'cut-scene': idsOf(story.cutscenes),
    outfit: outfitIdsOf(story),
    hairstyle: hairIdsOf(story),
    jewellery: idsOf(story.hero.jewellery),
    accessory: idsOf(story.hero.accessories),
    item: Object.keys(outfitStrings(story)),
    shop: idsOf(story.shops),
    stat: idsOf(story.stats),
    achievement: idsOf(story.achievements),
  }[kind];
}

/** The calls of naming helpers in `sources` ({file, text}), in order. A computed name is undefined. */
export function namingCalls(sources) {
  const literal = (argument) => /^\s*"(.*)"\s*$/.exec(argument)?.[1];
  return sources.flatMap(({file, text}) =>
    text.split('\n').flatMap((line, index) =>
      [...line.replace(COMMENT, '').matchAll(HELPER_CALL)]
        .filter(([, helper]) => Object.hasOwn(NAMED_ARGUMENTS, helper))
        .map(([text, helper, list]) => ({file, line: index + 1, text, helper, names: list.split(',').map(literal)})),
    ),
  );
}

export function checkNames(story, calls) {
  for (const call of calls) {
    NAMED_ARGUMENTS[call.helper].forEach((kind, index) => {
      const name = call.names[index];
      if (!kind || name === undefined) return;
      const known = knownNames(story, kind, call);
      if (known.includes(name)) return;
      throw new ContentError(`story.yaml has no ${kind} "${name}"; it has ${known.join(', ')}`, call.file, call.line);
    });
  }
}

const isText = (item) => typeof item === 'string' && item.startsWith('^');

/** Returns whether two compiled pieces differ in more than wording, noting the last text of `b` passed. */
function differ(a, b, passed) {
  if (isText(a) && isText(b)) {
    if (/\p{L}{2}/u.test(b)) passed.text = b.slice(1).trim();
    return false;
  }
  if (!a || !b || typeof a !== 'object' || typeof b !== 'object') return a !== b;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].some((key) => differ(a[key], b[key], passed));
}

function findLine(sources, fragment) {
  for (const {file, text} of fragment ? sources : []) {
    const index = text.split('\n').findIndex((line) => line.includes(fragment));
    if (index >= 0) return [file, index + 1];
  }
  return [sources[0].file, 1];
}

/** A save points at positions in the compiled script, so a translation may change only the words. */
export function checkSameStructure(original, translation) {
  const nameOf = (call) => `${call?.helper}(${call?.names})`;
  const stray = translation.calls.findIndex((call, index) => nameOf(call) !== nameOf(original.calls[index]));
  if (stray >= 0) {
    const {text, file, line} = translation.calls[stray];
    throw new ContentError(`${text} stands where the other language has ${original.calls[stray]?.text}`, file, line);
  }

  const passed = {};
  if (!differ(JSON.parse(original.json), JSON.parse(translation.json), passed)) return;
  throw new ContentError(
    `the languages differ in structure at or after "${passed.text ?? ''}": lines, choices and {inserts} must match`,
    ...findLine(translation.sources, passed.text),
  );
}
