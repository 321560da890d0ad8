// A story's wardrobe and shop catalogues, in the records of src/game/wardrobe/data/.
import {ContentError} from '../../frame/ContentError.mjs';
import {lineIn, originOf} from '../../frame/Stories.mjs';
import {nameInputs} from './NameInputs.mjs';
import {LANGUAGES, addressesOf, idsOf, speakersOf} from './Tables.mjs';
import {
  accessoriesOf, facesOf, hairOf, hasHairColours, jewelleryOf, outfitsByWardrobe, outfitsOf, pick, shopsOf,
} from './WardrobeItems.mjs';

const COLUMNS = {
  ru: (item) => item.name.ru,
  en: (item) => item.name.en,
  address: (item) => item.address,
  price: (item) => item.price,
  number: (item) => item.number,
  colour: (item) => item.colourNumber,
  zero: () => 0,
  free: (item) => (item.price === 0 ? 1 : 0),
  speakerNames: (look) => ({NameinInkNpc: LANGUAGES.map(look.speakerName)}),
};

/** Turns items into parallel arrays; `fields` says which of `COLUMNS` each array holds. */
function columns(items, fields) {
  return Object.fromEntries(Object.entries(fields).map(([field, column]) => [field, items.map(COLUMNS[column])]));
}

/** A shop's title and button caption, under the names that its record has for them. */
function captions({title, button}, [titleRu, titleEn, buttonRu, buttonEn]) {
  return {[titleRu]: title?.ru ?? '', [titleEn]: title?.en ?? '', ...(button && {[buttonRu]: button.ru, [buttonEn]: button.en})};
}

function hairCodes(story, hair) {
  if (!hasHairColours(story)) return [];
  const styles = [...new Set(idsOf(hair))];
  return hair.map((item, position) => `${styles.indexOf(item.id)}-${position}-${item.colourNumber}`);
}

function faceWithEyes(face) {
  const variants = face.variants.map((variant) => ({...face, ...variant}));
  return {
    langForEyesPlayers: LANGUAGES.map((language) => columns(variants, {LangNameEyesPlayer: language})),
    ...columns(variants, {
      SpriteEyesPlayer: 'address', KuplenoEyesPlayer: 'zero', DostupnoEyesPlayer: 'zero', CenaEyesPlayer: 'price',
      numForInkEyesPlayer: 'number', NomerEyesPlayerForEmocii: 'number',
    }),
  };
}

function checkNamesDiffer(story, items) {
  const names = items.map(COLUMNS.ru);
  const repeated = names.find((name, index) => names.indexOf(name) !== index);
  if (repeated) throw new ContentError(`two items are named "${repeated}"; saves tell them apart by name`, story.file, lineIn(story, ['hero']));
}

/**
 * A former name must not be another's, nor anyone's today: a save that wears it would find the wrong item. Each list of
 * story.yaml is checked apart, since a save keeps one name for each kind, and outfits are one list across wardrobes.
 */
function checkFormerNames(story) {
  const {faces, eyes = [], hairColours, hairstyles, wardrobes, jewellery, accessories} = story.hero;
  for (const entries of [faces, eyes, hairColours, hairstyles, wardrobes.flatMap(({outfits}) => outfits), jewellery, accessories]) {
    const present = new Set(entries.map((entry) => entry.name.ru));
    const former = new Set();
    for (const {formerNames = []} of entries) {
      for (const name of formerNames) {
        const why = present.has(name) ? 'an item is named so today' : former.has(name) ? 'another item had it before' : '';
        if (why) throw new ContentError(`the former name "${name}" cannot be this item's: ${why}`, story.file, originOf(formerNames)?.line);
        former.add(name);
      }
    }
  }
}

/** Each name that a save may hold for an item renamed since, with the item's name today. */
const formerNamesOf = (items) =>
  Object.fromEntries(items.flatMap((item) => (item.formerNames ?? []).map((name) => [name, item.name.ru])));

/** The faces of the hero's variants: by eye colour, if she has several. */
function variantFaces(story) {
  const {variants = [], faces, eyes} = story.hero;
  const addressOf = addressesOf(story).variant;
  if (!eyes) return {allFacesDrugaya: variants.map(({id}) => ({allNameFaceFile: faces.map((face) => addressOf(id, face.id))}))};
  const byEyes = (id, face) => ({spriteDrugayaGG: eyes.map((colour) => addressOf(id, `${face.id}_${colour.id}`))});
  return {allFaceDrugayaEyes: variants.map(({id}) => ({allFaceDrugayaEyesFace: faces.map((face) => byEyes(id, face))}))};
}

/** A `NumLVL`. Every wardrobe has the same items, except for its outfits. */
export function wardrobeCatalogue(story) {
  [facesOf, hairOf, outfitsOf, jewelleryOf, accessoriesOf].forEach((itemsOf) => checkNamesDiffer(story, itemsOf(story)));
  checkFormerNames(story);
  const inEachWardrobe = (record) => story.hero.wardrobes.map(() => structuredClone(record));
  // A face with eye colours is worn under the name of one of them.
  const wornFaces = facesOf(story).flatMap((face) => face.variants ?? [face]);
  return {
    allFaces: inEachWardrobe({
      ...columns(facesOf(story), {
        allNameFace: 'ru', allNameFaceEng: 'en', allNameFaceFile: 'address', buyedFace: 'zero', PriceFace: 'price',
        DostupnoFace: 'zero', NomerFace: 'number', NomerForInkFace: 'number',
      }),
      formerNames: formerNamesOf(wornFaces),
    }),
    allEyesPlayer: story.hero.eyes ? inEachWardrobe({AllForEyesPlayer: facesOf(story).map(faceWithEyes)}) : [],
    ...variantFaces(story),
    allHair: inEachWardrobe({
      ...columns(hairOf(story), {
        allNameHair: 'ru', allNameHairEng: 'en', allHairNameFile: 'address', buyedHair: 'zero', priceHair: 'price',
        dostupnostHair: 'zero',
      }),
      numsForHairColor: hairCodes(story, hairOf(story)),
      formerNames: formerNamesOf(hairOf(story)),
    }),
    allDress: outfitsByWardrobe(story).map((outfits) => ({
      ...columns(outfits, {
        allNameDress: 'ru', allNameDressEng: 'en', allDressNameFile: 'address', buyedDress: 'zero', priceDress: 'price',
      }),
      formerNames: formerNamesOf(outfits),
    })),
    allUkrasheniya: inEachWardrobe({
      ...columns(jewelleryOf(story), {
        allNameUkrasheniya: 'ru', allNameUkrasheniyaEng: 'en', allUkrasheniyaNameFile: 'address',
        buyedUkrasheniya: 'zero', priceUkrasheniya: 'price', ZnachimostUkrasheniya: 'number',
      }),
      formerNames: formerNamesOf(jewelleryOf(story)),
    }),
    allAccessories: inEachWardrobe({
      ...columns(accessoriesOf(story), {
        allNameAccessoriesRu: 'ru', allNameAccessoriesEng: 'en', allAccessoriesNameFile: 'address',
        buyedAccessories: 'zero', priceAccessories: 'price', availableAccessories: 'zero', numForInkAccessories: 'number',
      }),
      formerNames: formerNamesOf(accessoriesOf(story)),
    }),
  };
}

/** The appearance choice drops jewellery and accessories that are not bought, so its free ones count as bought. */
const boughtColumn = (shop) => (shop.isAppearance ? 'free' : 'zero');

const faceShop = (faces, shop) => ({
  ...columns(faces, {
    nameVneshnostPlayerRu: 'ru', nameVneshnostPlayerEng: 'en', SpriteVneshnostPlayer: 'address',
    KuplenoVneshnostPlayer: 'zero', CenaVneshnostPlayer: 'price', DostupnoVneshnostPlayer: 'zero',
    numForInkVneshnostPlayer: 'number', NomerVneshnostPlayer: 'number',
  }),
  ...captions(shop, ['PodpisPokupkiPlayerRussian', 'PodpisPokupkiPlayerEnglish', 'NazvanieKnopkiMagazinaPlayerRU', 'NazvanieKnopkiMagazinaPlayerEng']),
});

const eyesShop = (faces) => ({buyWhatKindSkinForEyesPlayer: faces.map(faceWithEyes)});

const hairShop = (hair, shop, story) => ({
  ...columns(hair, {
    namehairRu: 'ru', namehairEng: 'en', spisokHairNameFile: 'address', numHairBuy: 'zero', priceHair: 'price',
    dostupnostHair: 'zero', numHair: 'number', numHairColor: 'colour',
  }),
  numsForHairColor: hairCodes(story, hair),
  ...captions(shop, ['NazvanieMagazinaPrichesokRU', 'NazvanieMagazinaPrichesokEng', 'PodpisKnopkiMagazinaPrichesokRU', 'PodpisKnopkiMagazinaPrichesokEng']),
});

const outfitShop = (outfits, shop) => ({
  ...columns(outfits, {
    namenaryadRu: 'ru', namenaryadEng: 'en', spisokNaryadovFile: 'address', numNaryadBuy: 'zero', priceNaryad: 'price',
    dostupnostNaryad: 'zero', numOdejda: 'number',
  }),
  ...captions(shop, ['NazvanieMagazinaNaryadovRU', 'NazvanieMagazinaNaryadovEng', 'PodpisKnopkiMagazinaNaryadovRU', 'PodpisKnopkiMagazinaNaryadovEng']),
});

/** A free piece counts as bought, or the shop would open with a paid button that says 0. */
const jewelleryShop = (jewellery, shop) => ({
  ...columns(jewellery, {
    nameukrasheniyaRu: 'ru', nameukrasheniyaEng: 'en', spisokUkrasheniyaNameFile: 'address',
    numUkrasheniyaBuy: 'free', priceUkrasheniya: 'price', dostupnostUkrasheniya: 'zero', numUkrasheniya: 'number',
  }),
  ...captions(shop, ['podpisNazvaniyaPlashkiUkrasheniya', 'podpisNazvaniyaPlashkiUkrasheniyaEng', 'podpisKnopki', 'podpisKnopkiEng']),
});

const accessoryShop = (accessories, shop) => ({
  ...columns(accessories, {
    nameAccessoriesRu: 'ru', nameAccessoriesEng: 'en', SpriteAccessories: 'address', BuyedAccessories: boughtColumn(shop),
    PriceAccessories: 'price', AvailableAccessories: 'zero', numForInkAccessories: 'number',
  }),
  ...captions(shop, ['NameShopAccessoriesOnRussian', 'NameShopAccessoriesOnEnglish', 'NamePurchaseButtonInShopAccessoriesRU', 'NamePurchaseButtonInShopAccessoriesEng']),
});

const giftShop = (gifts, shop) => ({
  ...columns(gifts, {namePredmetRu: 'ru', namePredmetEng: 'en', spisokPredmetovFile: 'address', numPredmet: 'number'}),
  ...captions(shop, ['OpisaniePredmeta', 'OpisaniePredmetaEng', 'TextNaKnopku', 'TextNaKnopkuEng']),
});

const lookShop = (looks, shop) => ({
  ...columns(looks, {
    nameVneshnostRu: 'ru', nameVneshnostEng: 'en', SpriteVneshnost: 'address', CenaVneshnostNPC: 'price',
    numVneshnostNPC: 'number', LanguageNameNpcInInks: 'speakerNames',
  }),
  ...captions(shop, ['PodpisPokupkiNPCRussian', 'PodpisPokupkiNPCEnglish', 'NazvanieKnopkiMagazinaNPCRU', 'NazvanieKnopkiMagazinaNPCEng']),
});

const roomShop = (rooms, shop, story) => ({
  ...columns(rooms, {nameRoomRu: 'ru', nameRoomEng: 'en', numRoomBuy: 'price', numRoom: 'number'}),
  numberofRoomAsLocation: rooms.map((room) => idsOf(story.places).indexOf(room.id)),
  ...captions({title: shop.title}, ['NamePlashka', 'NamePlashkaEng']),
});

const giftsOf = (story) =>
  (story.gifts ?? []).map((gift, number) => ({...gift, number, address: `${addressesOf(story).root}/art/gifts/${gift.id}`}));

const roomsOf = (story) =>
  (story.rooms ?? []).map(({place, price}, number) => ({...story.places.find(({id}) => id === place), price, number}));

const looksOf = (story, characterId) =>
  speakersOf(story)
    .filter(({character}) => character.id === characterId)
    .map(({look, address, name}, number) => ({...look, number, address, speakerName: name}));

/** The characters with a look that only the fortune wheel gives; their order is the wheel's. */
export const wheelCastOf = (story) => story.cast.filter(({looks}) => looks.some((look) => look.fromWheel));

function wheelLooks(story, character) {
  const shopNumbers = shopsOf(story, 'looks').flatMap((shop, number) => (shop.character === character.id ? [number] : []));
  return {
    ...columns(looksOf(story, character.id).filter((look) => look.fromWheel), {
      nameLookNpcRu: 'ru', nameLookNpcEng: 'en', filelookNPC: 'address', LanguageNameNpcInInks: 'speakerNames',
    }),
    standartNameNPC: LANGUAGES.map((language) => character.name[language]),
    whatInShopNpc: shopNumbers.join('-'),
  };
}

const FACE_SHOP_CAPTIONS = {title: {en: 'Choose a face', ru: 'Выберите лицо'}, button: {en: 'Select', ru: 'Выбрать'}};

const faceOffer = (face) => ({
  langNameForEyesPlayers: LANGUAGES.map((language) => columns(face.variants, {LangNameEyesPlayer: language})),
  ...columns(face.variants, {SpriteEyesPlayer: 'address'}),
  CenaEyesPlayer: face.price,
  numFaceForInk: face.number,
  NomerEyesPlayerForEmocii: face.number,
  NumFaceInAllListEyesPlayer: face.number,
});

/** The catalogue of `ShopFaceEyes`. A shop offers the same faces whichever the hero comes in with. */
export function faceShopsWithEyes(story) {
  return shopsOf(story, 'faces').map((shop) => {
    const {title, button} = {...FACE_SHOP_CAPTIONS, ...shop};
    return {
      shopEyesPlayer: facesOf(story).map(() => ({buyWhatKindSkinForEyesPlayer: pick(story, facesOf(story), shop.items).map(faceOffer)})),
      LangPodpisPokupkiEyes: LANGUAGES.map((language) => title[language]),
      LangNazvanieKnopkiShopEyes: LANGUAGES.map((language) => button[language]),
    };
  });
}

/** A `MagazinDress`. */
export function shopCatalogue(story) {
  const shops = (kind, itemsOf, record) =>
    shopsOf(story, kind).map((shop) => record(pick(story, itemsOf(story, shop.character), shop.items), shop, story));
  return {
    ShopVneshnostPlayer: shops('faces', facesOf, faceShop),
    shopEyesPlayer: story.hero.eyes ? shops('faces', facesOf, eyesShop) : [],
    ShopHair: shops('hair', hairOf, hairShop),
    ShopDress: shops('outfits', outfitsOf, outfitShop),
    ShopUkrasheniya: shops('jewellery', jewelleryOf, jewelleryShop),
    ShopAccessories: shops('accessories', accessoriesOf, accessoryShop),
    ShopPredmeti: shops('gifts', giftsOf, giftShop),
    ShopVneshnostNPC: shops('looks', looksOf, lookShop),
    ShopRoom: shops('rooms', roomsOf, roomShop),
    inputName: nameInputs(story),
    FromRoulette: wheelCastOf(story).map((character) => wheelLooks(story, character)),
  };
}
