// The templates of each released story's hero layers and cast, around the pictures that FigureArt.mjs draws.
import {faceVariants} from './art/Figures.mjs';
import {addressesOf, hairIdsOf, idsOf, outfitIdsOf, releasedStories, speakersOf} from './story/Tables.mjs';

const FIGURE_HEIGHT = 18;

/** Number 0 is the face at rest, which needs no overlay. */
function withEmotions(folder, [atRest, ...emotions]) {
  return {
    picture: `${folder}/${atRest}`,
    emotions,
    overlays: [null, ...emotions],
    pictures: ['', ...emotions.map((emotion) => `${folder}/${emotion}`)],
    atOnce: [false, ...emotions.map(() => false)],
  };
}

function variantParameters(hero, {size, outfit, hairstyle}, art) {
  return {
    size,
    drop: ((size - 1) * FIGURE_HEIGHT) / 2,
    outfit: `${art}/hero/outfits/${outfit}`,
    hair: `${art}/hero/hair/${hairstyle}`,
    colours: idsOf(hero.hairColours),
  };
}

function emitStory(story, emit) {
  const {hero} = story;
  const addresses = addressesOf(story);
  const art = `${addresses.root}/art`;
  // The wardrobe scene downloads the hero's layers by their label.
  const labelsOf = (kind) => (kind === 'Character' ? [] : [`ForLoadForCharacter${story.id}`]);
  const emitFigure = (address, kind, parameters) =>
    emit.yaml(`${address}.yaml`, {labels: labelsOf(kind), use: `story/figures/_${kind}`, with: {name: address, ...parameters}});

  for (const {id} of faceVariants(hero)) {
    const face = withEmotions(`${art}/hero/faces/${id}`, hero.emotions);
    emitFigure(addresses.face(id), 'Face', face);
    for (const variant of hero.variants ?? []) {
      emitFigure(addresses.variant(variant.id, id), 'Variant', {...face, ...variantParameters(hero, variant, art)});
    }
  }
  const layers = [
    ['Outfit', 'outfits', outfitIdsOf(story), addresses.outfit],
    ['Hair', 'hair', hairIdsOf(story), addresses.hair],
    ['Jewellery', 'jewellery', idsOf(hero.jewellery), addresses.jewellery],
    ['Accessory', 'accessories', idsOf(hero.accessories), addresses.accessory],
  ];
  for (const [kind, folder, ids, addressOf] of layers) {
    for (const id of ids) emitFigure(addressOf(id), kind, {picture: `${art}/hero/${folder}/${id}`});
  }
  for (const {character, look, address} of speakersOf(story)) {
    emitFigure(address, 'Character', withEmotions(`${art}/cast/${character.id}/${look.id}`, character.emotions));
  }
}

export default function generate({stories, emit}) {
  releasedStories(stories).forEach((story) => emitStory(story, emit));
}
