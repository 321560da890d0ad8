import assert from 'node:assert/strict';
import test from 'node:test';

import {ContentError} from '../../tools/pack/frame/ContentError.mjs';
import {Source} from '../../tools/pack/frame/Source.mjs';
import {checkSharedFiles, lineIn, loadShelf, loadStories} from '../../tools/pack/frame/Stories.mjs';

const STORY = 'stories/24-borrowed-hour/story.yaml';
const PICTURES = 'stories/24-borrowed-hour/_extras/pictures.yaml';
const UPCOMING = 'stories/_upcoming.yaml';
const JIGSAWS = '_server/jigsaw.yaml';
const FORTUNE = '_server/fortune.yaml';
const REWARDS = '_server/rewards.yaml';
const MAIN_WARDROBE = 'wardrobe-main/_catalogue.yaml';
const noStamp = {watch() {}, watchAll() {}};

/** The real content, with one file changed. */
class ChangedSource extends Source {
  #file;
  #text;

  constructor(file, text) {
    super('content', noStamp);
    this.#file = file;
    this.#text = text;
  }

  text(file) {
    return file === this.#file ? this.#text : super.text(file);
  }
}

const content = new Source('content', noStamp);

/** `from` turns into `to` in `file`; the fault is told at the line where `from` stood, unless `line` says otherwise. */
function mistake({file = STORY, from, to, line}) {
  const original = content.text(file);
  const at = original.indexOf(from);
  assert.ok(at >= 0, `${file} holds "${from}"`);
  const changed = original.slice(0, at) + to + original.slice(at + from.length);
  return {source: new ChangedSource(file, changed), line: line ?? original.slice(0, at).split('\n').length};
}

function faultOf(source) {
  try {
    loadShelf(source, loadStories(source));
    checkSharedFiles(source);
  } catch (failure) {
    assert.ok(failure instanceof ContentError, failure.stack);
    return failure.message;
  }
  return 'no fault';
}

// Each an author's mistake, and what the build says of it: one line, at the file and line of the mistake.
const MISTAKES = [
  {name: 'a missing title', from: 'title: {en: The Borrowed Hour, ru: Одолженный час}\n', to: '', line: 2, says: /"title" is missing/},
  {name: 'chapter: for chapters:', from: '    chapters:', to: '    chapter:', says: /books\[0\]: unknown key "chapter"; did you mean chapters\?$/},
  {name: 'teasr:', from: '        teaser:', to: '        teasr:', says: /chapters\[0\]: unknown key "teasr"; did you mean teaser\?$/},
  {name: 'casts:', from: '\ncast:', to: '\ncasts:', line: 138, says: /unknown key "casts"; did you mean cast\?$/},
  {name: 'a list where a map belongs', from: 'art: {icon: jester_cap, colour: "#e8697d"}', to: 'art: [jester_cap, "#e8697d"]', says: /stats\[0\]\.art: expected a map, not a list/},
  {name: 'a text where a list belongs', from: 'figures: [lucan, silvio, hero]', to: 'figures: lucan', says: /cover\.figures: expected a list, not the text "lucan"/},
  {name: 'a cast name with no ru', from: 'name: {en: Lucan, ru: Лукан}', to: 'name: {en: Lucan}', says: /cast\[0\]\.name: the text has no "ru"/},
  {name: 'a title with no ru', from: 'title: {en: The Borrowed Hour, ru: Одолженный час}', to: 'title: {en: The Borrowed Hour}', says: /^[^\n]*title: the text has no "ru"/},
  {name: 'a title that is a number', from: 'title: {en: The Borrowed Hour, ru: Одолженный час}', to: 'title: 42', says: /title: expected a text in en and ru, as \{en: \.\.\., ru: \.\.\.\}, not the number 42/},
  {name: 'an unknown outfit on a cover', from: 'outfit: ringmistress', to: 'outfit: ringmaster', says: /cover\.outfit: there is no hero's outfit "ringmaster"; there are apprentice,/},
  {name: 'an unknown emotion on a cover', from: 'hair: waves_chestnut, emotion: sly', to: 'hair: waves_chestnut, emotion: smug', says: /cover\.emotion: there is no emotion "smug"; there are neutral, joy/},
  {name: "a chapter's place misspelt", from: '        place: fairground', to: '        place: fairgrund', says: /chapters\[1\]\.place: there is no place "fairgrund"/},
  {name: 'a negative price', from: 'price: 14, art: {template: tailcoat', to: 'price: -50, art: {template: tailcoat', says: /looks\[1\]\.price: expected a whole number at least 0, not the number -50/},
  {name: 'a misspelt parameter of an outfit', from: 'trim: "#d9b779", shirt: "#f1e6d2"}', to: 'trimm: "#d9b779", shirt: "#f1e6d2"}', says: /looks\[2\]\.art\.trimm: its template reads no such key; did you mean trim\?/},
  {name: 'a misspelt template of a look', from: 'price: 14, art: {template: tailcoat', to: 'price: 14, art: {template: tailcot', says: /looks\[1\]\.art\.template: there is no template "tailcot"; there are coat, gown/},
  {name: 'a colour of an outfit that is no colour', from: 'trim: "#d9b779", shirt: "#f1e6d2"}', to: 'trim: 0, shirt: "#f1e6d2"}', says: /looks\[2\]\.art\.trim: expected a colour such as "#f2b24c", not the number 0/},
  {name: 'a place with no drawing', from: '  - id: rooftops', to: '  - id: roofs', says: /places\[3\]\.id: there is no drawing _places\/roofs\.svg\.njk/},
  {name: 'an unknown icon', from: 'icon: jester_cap,', to: 'icon: jester_hat,', says: /stats\[0\]\.art\.icon: there is no icon "jester_hat"; there are jester_cap, mask/},
  {name: 'a sway with no degrees', from: 'degrees: 9, seconds: 2}', to: 'seconds: 2}', says: /places\[0\]\.motion: "degrees" is missing; a sway needs it/},
  {name: 'a price as a word', from: '{place: wagon_rose, price: 12}', to: '{place: wagon_rose, price: twelve}', says: /rooms\[1\]\.price: expected a whole number at least 0, not the text "twelve"/},
  {name: 'a motion that takes no time', from: 'degrees: 9, seconds: 2}', to: 'degrees: 9, seconds: 0}', says: /motion\.seconds: expected a number above 0/},
  {name: 'two cut-scenes with one number', from: 'number: 24002', to: 'number: 24001', says: /cutscenes\[1\]\.number: "24001" is used twice; the first stands at cutscenes\[0\]/},
  {name: 'a shop id used twice', from: '{id: debut, kind: outfits', to: '{id: rain, kind: outfits', says: /shops\[2\]\.id: "rain" is used twice; the first stands at shops\[1\]/},
  {name: 'an outfit id in two wardrobes', from: '{id: pierrette,', to: '{id: velvet,', says: /outfits\[1\]\.id: "velvet" is used twice; the first stands at hero\.wardrobes\[0\]\.outfits\[2\]/},
  {name: 'a shop that offers what the story lacks', from: 'items: [raincoat, velvet, emerald]', to: 'items: [raincoat, velvet, emerld]', says: /shops\[1\]\.items\[2\]: there is no outfit "emerld"/},
  {name: 'released: no', from: 'released: true', to: 'released: no', says: /released: expected true or false, not the text "no"/},
  {name: 'a text cut at a comma', from: '{en: Dress for the rain, ru: Наряд для дождя}', to: '{en: Dress, for the rain, ru: Наряд для дождя}', says: /shops\[1\]\.title: the text is cut at a comma before "for the rain": put the text in quotes/},
  {name: 'a key beside the languages', from: '{en: Dress for the rain, ru: Наряд для дождя}', to: '{en: Dress for the rain, ru: Наряд для дождя, de: Regen}', says: /shops\[1\]\.title: "de" is no language; a text has en and ru/},
  {name: 'a language with no text', from: '{en: Dress for the rain, ru: Наряд для дождя}', to: '{en: Dress for the rain, ru: }', says: /shops\[1\]\.title\.ru: expected a text, not nothing/},
  {name: 'a number that is not the folder\'s', from: 'number: 24\n', to: 'number: 25\n', says: /number: expected 24, as in the folder's name/},
  {name: 'a misspelt template of an extras picture', file: PICTURES, from: 'template: madame', to: 'template: madam', says: /\[0\]\.template: there is no template in _extras "madam"; there are madame/},
  {name: 'an unknown build of an extras figure', file: PICTURES, from: 'person: {build: stately,', to: 'person: {build: statley,', says: /\[0\]\.figures\[0\]\.person\.build: there is no build "statley"; there are hero, stately/},
  {name: 'a negative price of a jigsaw', file: JIGSAWS, from: 'price: 20, adverts: 2', to: 'price: -20, adverts: 2', says: /jigsaws\[1\]\.price: expected a whole number at least 0, not the number -20/},
  {name: 'a reward as a word', file: JIGSAWS, from: 'reward: 25,', to: 'reward: lots,', says: /jigsaws\[0\]\.reward: expected a whole number at least 0, not the text "lots"/},
  {name: 'a special story that does not exist', file: REWARDS, from: '{story_id: 21,', to: '{story_id: 92,', says: /special_stories\[2\]\.story_id: there is no story 92; the stories are 1 to 25$/},
  {name: 'a promo code used twice', file: FORTUNE, from: 'code: KEYHOLE,', to: 'code: lantern,', says: /promo_codes\[1\]: "lantern" is used twice; the first stands at promo_codes\[0\]/},
  {name: "a negative price in the home screen's wardrobe", file: MAIN_WARDROBE, from: 'price: 8,', to: 'price: -8,', says: /faces\[2\]\.price: expected a whole number at least 0, not the number -8/},
  {name: "a name cut at a comma in the home screen's wardrobe", file: MAIN_WARDROBE, from: '{en: Birch bark, ru: Берёста}', to: '{en: Birch, bark, ru: Берёста}', says: /faces\[2\]\.name: the text is cut at a comma before "bark"/},
  {name: 'an announced story with no ru title', file: UPCOMING, from: 'title: {en: The Brass Nightingale, ru: Латунный соловей}', to: 'title: {en: The Brass Nightingale}', says: /stories\[0\]\.title: the text has no "ru"/},
];

test("an author's mistake in a story's YAML is told in one line, at its file and line", () => {
  for (const {name, file = STORY, says, ...change} of MISTAKES) {
    const {source, line} = mistake({file, ...change});
    const fault = faultOf(source);
    assert.match(fault, new RegExp(`^content/${file}:${line}: error: [^\\n]+$`), name);
    assert.match(fault, says, name);
  }
});

test('two folders of one number are told at the second', () => {
  class TwoOfThirteen extends Source {
    folders(folder) {
      const names = super.folders(folder);
      return folder === 'stories' ? [...names, '13-again'] : names;
    }

    path(file) {
      return super.path(file.replace('13-again', '13-comet-post'));
    }
  }
  const fault = faultOf(new TwoOfThirteen('content', noStamp));
  assert.match(fault, /^content\/stories\/13-\w+\/story\.yaml:1: error: there must be exactly one story 13$/);
});

test('every fault of every story is told at once, and the content as it stands has none', () => {
  const original = content.text(STORY);
  const twice = original.replace('released: true', 'released: no').replace('price: 14,', 'price: -1,');
  const fault = faultOf(new ChangedSource(STORY, twice));
  assert.equal(fault.split('\n').length, 2, fault);
  // A playtest's script of another story still compiles.
  assert.deepEqual(loadStories(new ChangedSource(STORY, twice), {only: 13}).map(({id}) => id), [13]);

  const stories = loadStories(content);
  assert.equal(faultOf(content), 'no fault');
  const story = stories.find(({id}) => id === 24);
  assert.equal(lineIn(story, ['shops', 1, 'title']), original.slice(0, original.indexOf('{id: rain,')).split('\n').length);
});
