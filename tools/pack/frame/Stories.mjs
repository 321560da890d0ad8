import path from 'node:path';

import {ContentError} from './ContentError.mjs';
import {faultsOf, nameOf} from './Schema.mjs';
import {extrasPictureRules, mainWardrobeRules, serverRowRules, storyRules, upcomingRules} from './ContentRules.mjs';

const UPCOMING = 'stories/_upcoming.yaml';
const OPTIONAL_LISTS = {melodies: [], shops: []};
const FIGURE_PARTS = 'art/_source/figure';
const SCORES = 'sound/_scores';
const TEMPLATE = '.svg.njk';
const MOTIFS = 'art/_source/kit/motifs.njk';

/** The line of each loaded story's keys, for a fault that a generator finds: `lineIn(story, ['books', 0])`. */
const linesOf = new WeakMap();

export const lineIn = (story, keys) => linesOf.get(story)?.(keys) ?? 1;

/** For each map and list that a story.yaml holds, where it stands: its `file`, `line` and key `name`. */
const origins = new WeakMap();

export const originOf = (entry) => (entry && typeof entry === 'object' ? origins.get(entry) : undefined);

function noteOrigins(file, lineOf, value, keys = []) {
  if (!value || typeof value !== 'object' || origins.has(value)) return;
  origins.set(value, {file, line: lineOf(keys), name: nameOf(keys)});
  for (const [key, entry] of Object.entries(value)) noteOrigins(file, lineOf, entry, [...keys, Array.isArray(value) ? Number(key) : key]);
}

const baseNames = (files, suffix) => files.map((file) => path.posix.basename(file, suffix));

/** The names that story.yaml may use and that other files define: the rig's, the parts', the scores'. */
function sharedNames(source) {
  const rig = source.yaml(`${FIGURE_PARTS}/rig.yaml`);
  const parts = (kind) => baseNames(source.list(`${FIGURE_PARTS}/${kind}`, TEMPLATE), TEMPLATE);
  const games = source.list('minigames', '/Game.yaml').filter((file) => file.split('/').length === 3);
  return {
    emotions: Object.keys(rig.emotions),
    builds: Object.keys(rig.builds),
    hair: parts('hair'),
    outfits: parts('outfits'),
    jewellery: parts('jewellery'),
    accessories: parts('accessories'),
    music: baseNames(source.list(`${SCORES}/music`, '.yaml'), '.yaml'),
    melodies: baseNames(source.list(`${SCORES}/melodies`, '.yaml'), '.yaml'),
    minigames: games.map((file) => file.split('/')[1]),
    // The kit's `motif` macro draws each emblem under `name == "..."`.
    icons: [...source.text(MOTIFS).matchAll(/name == "(\w+)"/g)].map(([, name]) => name),
  };
}

/** The names that a template's tags use: the parameters it reads, and more, but never fewer. */
function namesReadIn(template) {
  const tags = template.match(/{{[\s\S]*?}}|{%[\s\S]*?%}/g) ?? [];
  const code = tags.join(' ').replace(/"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'/g, ' ');
  return [...new Set(code.match(/[A-Za-z_]\w*/g))];
}

/** `readsOf(...templates)`: what the rig's part templates read; `place:NAME` is a drawing of the story's `_places`. */
function templateReader(source, folder) {
  const read = new Map();
  const fileOf = (name) => (name.startsWith('place:') ? `${folder}/_places/${name.slice(6)}` : `${FIGURE_PARTS}/${name}`);
  const readsOf = (name) => {
    if (!read.has(name)) read.set(name, namesReadIn(source.text(`${fileOf(name)}${TEMPLATE}`)));
    return read.get(name);
  };
  return (...names) => names.flatMap(readsOf);
}

const namesIn = (source, folder, suffix) =>
  source.exists(folder) ? baseNames(source.list(folder, suffix).filter((file) => path.posix.dirname(file) === folder), suffix) : [];

/** Faults of one file against `rule`, each with its line. */
function faultsIn(file, {value, lineOf}, rule) {
  return faultsOf(rule, value).map(({path: keys, message}) => new ContentError(message, file, lineOf(keys)));
}

function loadStory(source, file, shared) {
  const folder = path.posix.dirname(file);
  const id = numberOf(file);
  if (Number.isNaN(id)) {
    throw new ContentError("a story's folder name must start with its number", file);
  }
  const document = source.document(file);
  const names = {
    ...shared,
    skeletons: namesIn(source, `${folder}/_skeletons`, '.yaml'),
    places: namesIn(source, `${folder}/_places`, TEMPLATE),
    readsOf: templateReader(source, folder),
  };
  const faults = faultsIn(file, document, storyRules(names));
  if (faults.length) return {faults};
  if (document.value.number !== id) {
    return {faults: [new ContentError(`number: expected ${id}, as in the folder's name`, file, document.lineOf(['number']))]};
  }

  const pictures = `${folder}/_extras/pictures.yaml`;
  if (source.exists(pictures)) {
    const extras = {...names, extrasTemplates: namesIn(source, `${folder}/_extras`, TEMPLATE)};
    const pictureFaults = faultsIn(pictures, source.document(pictures), extrasPictureRules(extras, document.value));
    if (pictureFaults.length) return {faults: pictureFaults};
  }
  const story = {...OPTIONAL_LISTS, ...document.value, id, folder, file};
  linesOf.set(story, document.lineOf);
  noteOrigins(file, document.lineOf, document.value);
  return {story, faults: []};
}

const numberOf = (file) => Number.parseInt(path.posix.basename(path.posix.dirname(file)), 10);

/**
 * Every story.yaml, by ascending number, each with its `id`, `folder` and `file` added; or only story `only`. Each is
 * checked against the rules of ContentRules.mjs first; a fault in any of them stops the build with all the faults found.
 */
export function loadStories(source, {only} = {}) {
  const shared = sharedNames(source);
  const loaded = source
    .folders('stories')
    .map((folder) => `stories/${folder}/story.yaml`)
    .filter((file) => source.exists(file) && (only === undefined || numberOf(file) === only))
    .map((file) => loadStory(source, file, shared));
  const faults = loaded.flatMap((entry) => entry.faults);
  if (faults.length) throw ContentError.all(faults);
  return loaded.map(({story}) => story).sort((a, b) => a.id - b.id);
}

/** `announced` are the stories that have no folder yet; `shelf` is both kinds, from number 1 without a gap. */
export function loadShelf(source, stories) {
  const document = source.document(UPCOMING);
  const faults = faultsIn(UPCOMING, document, upcomingRules(sharedNames(source)));
  if (faults.length) throw ContentError.all(faults);
  const announced = document.value.stories.filter(({number}) => !stories.some(({id}) => id === number));
  const shelf = [...stories, ...announced].sort((a, b) => a.number - b.number);
  const twice = stories.find((story, index) => index > 0 && stories[index - 1].id === story.id);
  if (twice) throw new ContentError(`there must be exactly one story ${twice.id}`, twice.file);
  const gap = shelf.findIndex((story, index) => story.number !== index + 1);
  if (gap >= 0) throw new ContentError(`there must be exactly one story ${gap + 1}`, UPCOMING);
  checkSpecialStories(source, shelf);
  return {announced, shelf};
}

const SERVER_REWARDS = '_server/rewards.yaml';

/** The server sells a special story for emeralds, so each row must name a story of the shelf. */
function checkSpecialStories(source, shelf) {
  if (!source.exists(SERVER_REWARDS)) return;
  const {value, lineOf} = source.document(SERVER_REWARDS);
  const rows = Array.isArray(value?.special_stories) ? value.special_stories : [];
  const faults = rows.flatMap(({story_id: story} = {}, index) => {
    // A story number that is no number is the rules' to tell.
    if (!Number.isInteger(story) || shelf.some(({number}) => number === story)) return [];
    const keys = ['special_stories', index, 'story_id'];
    const message = `${nameOf(keys)}: there is no story ${story}; the stories are 1 to ${shelf.length}`;
    return [new ContentError(message, SERVER_REWARDS, lineOf(keys))];
  });
  if (faults.length) throw ContentError.all(faults);
}

const MAIN_WARDROBE = 'wardrobe-main/_catalogue.yaml';

/**
 * Checks the files beside the stories that generate reads: the server's first rows, which the server would take as
 * they stand, and the home screen's wardrobe.
 */
export function checkSharedFiles(source) {
  const rows = source.list('_server', '.yaml').flatMap((file) => faultsIn(file, source.document(file), serverRowRules()));
  const names = {...sharedNames(source), readsOf: templateReader(source)};
  const wardrobe = faultsIn(MAIN_WARDROBE, source.document(MAIN_WARDROBE), mainWardrobeRules(names));
  const faults = [...rows, ...wardrobe];
  if (faults.length) throw ContentError.all(faults);
}
