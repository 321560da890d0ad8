// The hero's items and a story's shops as story.yaml lists them. See docs/wardrobe.md.
import {ContentError} from '../../frame/ContentError.mjs';
import {LANGUAGES, addressesOf} from './Tables.mjs';

/** "Loose waves, chestnut". */
const joined = (name, colour) => `${name}, ${colour.toLowerCase()}`;
const inColour = (name, colour) => Object.fromEntries(LANGUAGES.map((language) => [language, joined(name[language], colour.name[language])]));

/** The Russian names that an entry has had, today's first: a save wears an item by the name it had then. */
const russianNamesOf = (entry) => [entry.name.ru, ...(entry.formerNames ?? [])];

/** Every name of the item with every name of the colour, but today's pair. */
const formerInColour = (item, colour) =>
  russianNamesOf(item).flatMap((name) => russianNamesOf(colour).map((shade) => joined(name, shade))).slice(1);

const eyesOf = (colour) => ({
  name: {en: `${colour.name.en} eyes`, ru: `${colour.name.ru} глаза`},
  formerNames: colour.formerNames?.map((name) => `${name} глаза`),
});

const withAddresses = (entries, addressOf) => entries.map((entry, number) => ({...entry, number, address: addressOf(entry.id)}));

export const hasHairColours = (story) => story.hero.hairColours.length > 1;

/** With eye colours a face has one of `variants` for each, and is itself the first of them. */
export function facesOf(story) {
  const {face: addressOf} = addressesOf(story);
  return withAddresses(story.hero.faces, addressOf).map((face) => {
    const variants = story.hero.eyes?.map((eyes) => ({
      name: inColour(face.name, eyesOf(eyes)),
      formerNames: formerInColour(face, eyesOf(eyes)),
      address: addressOf(`${face.id}_${eyes.id}`),
    }));
    return {...face, ...variants?.[0], variants};
  });
}

/** Every hairstyle in every colour. The `id` is the style's, so that a shop offers all its colours. */
export function hairOf(story) {
  const {hairstyles, hairColours} = story.hero;
  const variantsOf = (style) =>
    hairColours.map((colour, colourNumber) => ({
      ...style,
      colourNumber,
      name: hasHairColours(story) ? inColour(style.name, colour) : style.name,
      formerNames: hasHairColours(story) ? formerInColour(style, colour) : style.formerNames,
      address: addressesOf(story).hair(`${style.id}_${colour.id}`),
    }));
  return hairstyles.flatMap(variantsOf).map((hair, number) => ({...hair, number}));
}

/** An outfit's number counts within its wardrobe. */
export const outfitsByWardrobe = (story) =>
  story.hero.wardrobes.map(({outfits}, wardrobe) =>
    withAddresses(outfits, addressesOf(story).outfit).map((outfit) => ({...outfit, wardrobe})),
  );

export const outfitsOf = (story) => outfitsByWardrobe(story).flat();
export const jewelleryOf = (story) => withAddresses(story.hero.jewellery, addressesOf(story).jewellery);
export const accessoriesOf = (story) => withAddresses(story.hero.accessories, addressesOf(story).accessory);

/** The items with these ids, in that order; all of them when there is no list. */
export function pick(story, items, ids) {
  return (ids ?? [...new Set(items.map((item) => item.id))]).flatMap((id) => {
    const found = items.filter((item) => item.id === id);
    if (found.length === 0) throw new ContentError(`a shop offers "${id}", which the story does not have`, story.file);
    return found;
  });
}

/** What the script's "garderob" calls each kind of shop; the room shop has a variable of its own. */
export const SHOP_KINDS = {appearance: 1, hair: 2, outfits: 3, jewellery: 4, gifts: 6, looks: 7, faces: 8, accessories: 9, rooms: 0};

const HERO_KINDS = ['faces', 'hair', 'outfits', 'jewellery', 'accessories'];

/** The shops of one kind, by number. An appearance choice is a shop of each of the hero's kinds, and comes first. */
export function shopsOf(story, kind) {
  const ofKind = (wanted) => (story.shops ?? []).filter((shop) => shop.kind === wanted);
  const choices = HERO_KINDS.includes(kind) ? ofKind('appearance') : [];
  return [...choices.map((choice) => ({id: choice.id, items: choice[kind], isAppearance: true})), ...ofKind(kind)];
}

export const shopNumber = (story, {id, kind}) => shopsOf(story, kind).findIndex((shop) => shop.id === id);

/** The text that grants each item, by its id: "story-wardrobe-kind-items". A hairstyle comes in all its colours. */
export function outfitStrings(story) {
  const byKind = {1: outfitsOf(story), 2: hairOf(story), 5: accessoriesOf(story), 6: jewelleryOf(story)};
  const grantsOf = ([kind, items]) =>
    items.map(({id, wardrobe = 0}) => {
      const numbers = pick(story, items, [id]).map((item) => item.number);
      return [id, `${story.id}-${wardrobe}-${kind}-${numbers}`];
    });
  return Object.fromEntries(Object.entries(byKind).flatMap(grantsOf));
}

const FIRST_STORY_WITH_PLAIN_LOCKS = 8;

/**
 * The list of items that a script can force on the hero, and the lock value of each. The first entry stands for the
 * hero's own item. The early stories reserve their low values, and count the rest from `offset`.
 */
export function lockTable(story, items, early = {}) {
  const {reserved = 1, offset = 0} = story.id < FIRST_STORY_WITH_PLAIN_LOCKS ? early : {};
  return {
    addresses: [...Array(reserved).fill(''), ...items.map((item) => item.address)],
    valueOf: (index) => reserved + index + offset,
  };
}

export const outfitLocks = (story) => lockTable(story, outfitsOf(story), {reserved: 3, offset: 2});
export const hairLocks = (story) => lockTable(story, hairOf(story), {reserved: 7, offset: 1});
