// The main-menu wardrobe: its scene with the catalogue, and the bundle file of its pictures, which no catalogue lists
// and which the wardrobe downloads itself. See docs/wardrobe.md.
import {ContentError} from '../frame/ContentError.mjs';
import {openWorkshop} from './art/Workshop.mjs';

const SOURCE = 'wardrobe-main/_catalogue.yaml';
const FOLDER = 'wardrobe-main';
const HOSTED_FOLDER = 'Loc/Emociinpc/Android';
const FIGURE = {size: [1080, 1800], view: [-540, 0, 1080, 1800], resolution: 0.5};
const TAB = {size: [160, 96]};
const TABS = ['face', 'hair', 'dress', 'jewellery'];

/** Keeps `drawing` only where `cover` does not lie. */
function outside(cover, drawing, id) {
  return (
    `<defs><filter id="${id}f"><feColorMatrix type="matrix" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"/></filter>` +
    `<mask id="${id}" maskUnits="userSpaceOnUse" x="-540" y="0" width="1080" height="1800">` +
    `<rect x="-540" y="0" width="1080" height="1800" fill="#fff"/><g filter="url(#${id}f)">${cover}</g></mask></defs>` +
    `<g mask="url(#${id})">${drawing}</g>`
  );
}

/** A tab's face: a soft pill lit from above. */
function tab([top, bottom], id) {
  return (
    `<defs><linearGradient id="${id}" x2="0" y2="1"><stop offset="0" stop-color="${top}"/>` +
    `<stop offset="1" stop-color="${bottom}"/></linearGradient></defs>` +
    `<rect x="2" y="2" width="156" height="92" rx="44" fill="url(#${id})"/>` +
    `<rect x="14" y="6" width="132" height="30" rx="15" fill="#ffffff" opacity="0.12"/>`
  );
}

/** "story/entry" pairs whose digits run together into one key: story 1, entry 12 and story 11, entry 2. */
function collidingKeys(entriesByStory) {
  const seen = new Map();
  entriesByStory.forEach((count, story) => {
    for (let entry = 0; entry < count; ++entry) {
      const key = `${story}${entry}`;
      seen.set(key, [...(seen.get(key) ?? []), `${story}/${entry}`]);
    }
  });
  return [...seen.values()].filter((pairs) => pairs.length > 1).flat();
}

const flags = (entries, flag) => entries.map((entry) => entry[flag] ?? 0);
const prices = (entries) => entries.map((entry) => entry.price ?? 0);
const files = (entries, prefix) => entries.map((entry) => `${prefix}_${entry.id}`);
/** An entry's name is the key of its words in both languages, so that the wardrobe speaks the reader's. */
const nameKey = (prefix, entry) => `MainMenuWardrobe_${prefix}_${entry.id}`;
const names = (entries, prefix) => entries.map((entry) => nameKey(prefix, entry));
const KINDS = {faces: 'face', hair: 'hair', outfits: 'dress', jewellery: 'jewel'};

function namesInBothLanguages(source) {
  const words = {};
  for (const [kind, prefix] of Object.entries(KINDS)) {
    for (const entry of source[kind]) {
      if (!entry.name?.en || !entry.name?.ru) throw new ContentError(`${kind} ${entry.id} needs its name in both languages`, SOURCE);
      words[nameKey(prefix, entry)] = {en: entry.name.en, ru: entry.name.ru};
    }
  }
  return words;
}

function catalogueOf(source) {
  const {faces, hair, outfits, jewellery} = source;
  for (const [kind, entries] of Object.entries({faces, hair, outfits, jewellery})) {
    const colliding = collidingKeys([...Array(source.story).fill(0), entries.length]);
    if (colliding.length > 0) throw new ContentError(`the ${kind} ${colliding.join(', ')} would share stored flags`, SOURCE);
  }
  return {
    NameAssetBundle: source.bundle,
    allFaces: [{allNameFace: names(faces, 'face'), allNameFaceFile: files(faces, 'face'), buyedFace: flags(faces, 'owned'),
      dostupnostFace: flags(faces, 'offered'), priceFace: prices(faces)}],
    allHair: [{allNameHair: names(hair, 'hair'), allHairNameFile: files(hair, 'hair'), buyedHair: flags(hair, 'owned'),
      dostupnostHair: flags(hair, 'offered'), priceHair: prices(hair), Otkudagruzit: source.hairStart}],
    allDress: [{allNameDress: names(outfits, 'dress'), allDressNameFile: files(outfits, 'dress'), buyedDress: flags(outfits, 'owned'),
      dostupnostDress: flags(outfits, 'offered'), priceDress: prices(outfits), OtkudaGruzit: source.dressStart}],
    allUkrasheniya: [{allNameUkrasheniya: names(jewellery, 'jewel'), allUkrasheniyaNameFile: files(jewellery, 'jewel'),
      buyedUkrasheniya: flags(jewellery, 'owned'), dostupnostUkrasheniya: flags(jewellery, 'offered'),
      priceUkrasheniya: prices(jewellery)}],
  };
}

function drawPictures(source, workshop) {
  const {figures, save: saveAt} = workshop;
  const save = (name, drawing, format = FIGURE) => saveAt(`${FOLDER}/bundle/${name}`, drawing, format);
  const model = source.faces[0].art;
  const silhouette = figures.body(model) + figures.head(model, 'neutral');
  const head = figures.head(model, 'neutral');

  for (const {id, art} of source.faces) save(`face_${id}`, figures.body(art) + figures.head(art, 'neutral'));
  for (const {id, style, colour} of source.hair) {
    const {back, front} = figures.hair(model, {style, colour});
    save(`hair_${id}`, (back ? outside(silhouette, back, `h${id}`) : '') + front);
  }
  for (const {id, art} of source.outfits) save(`dress_${id}`, outside(head, figures.item('outfits', model, art), `o${id}`));
  for (const {id, art} of source.jewellery) save(`jewel_${id}`, figures.item('jewellery', model, art));

  const lit = [['#fbcf7a', '#e39a36'], ['#f08a99', '#c9526a'], ['#5fe0b5', '#23a47c'], ['#b5a8f6', '#7a68d8']];
  TABS.forEach((name, index) => save(`tab_${name}`, tab(lit[index], `t${name}`), TAB));
  save('tab_off', tab(['#4a3f80', '#342b63'], 'toff'), TAB);
}

export default function generate(context) {
  const {source, emit} = context;
  if (!source.exists(SOURCE)) return;
  const wardrobe = source.yaml(SOURCE);
  drawPictures(wardrobe, openWorkshop(context));
  emit.yaml(`${FOLDER}/bundle/_folder.yaml`, {bundleFile: `${HOSTED_FOLDER}/${wardrobe.bundle}`});
  emit.yaml('strings/wardrobe-main-names.yaml', namesInBothLanguages(wardrobe));

  const byStory = [...Array(wardrobe.story).fill(null), catalogueOf(wardrobe)];
  emit.yaml(`${FOLDER}/GarderobMainMenu.yaml`, {
    type: 'Scene',
    use: `${FOLDER}/_scene`,
    with: {
      story: wardrobe.story,
      catalogue: byStory,
      tabs: TABS.map((name) => `tab_${name}`),
      worn: {
        face: nameKey('face', wardrobe.faces[0]), hair: nameKey('hair', wardrobe.hair[0]),
        dress: nameKey('dress', wardrobe.outfits[0]), jewellery: nameKey('jewel', wardrobe.jewellery[0]),
      },
    },
  });
}
