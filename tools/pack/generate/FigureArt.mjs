// The layers of every hero, the figures of every cast, and their previews.
import {faceVariants, hairVariants, outfitsOf} from './art/Figures.mjs';
import {FORMATS} from './art/Formats.mjs';
import {openWorkshop} from './art/Workshop.mjs';

function drawFaces(hero, figures, save) {
  const [atRest, ...emotions] = hero.emotions;
  for (const {id, art} of faceVariants(hero)) {
    const face = (emotion) => figures.body(art) + figures.head(art, emotion);
    save(`art/hero/faces/${id}/${atRest}`, face(atRest));
    for (const emotion of emotions) {
      save(`art/hero/faces/${id}/${emotion}`, figures.facePatch(face(emotion)));
    }
  }
}

function drawWardrobe(hero, figures, save) {
  const hairs = hairVariants(hero);
  const model = {...faceVariants(hero)[0].art, hair: hairs[0]};
  const outfits = outfitsOf(hero);
  const preview = (path, changes, outfit, format) =>
    save(`menu/previews/${path}`, figures.whole({...model, ...changes}, outfit, 'neutral'), format);

  for (const hair of hairs) {
    const {back, front} = figures.hair(model, hair);
    save(`art/hero/hair/${hair.id}_back`, back);
    save(`art/hero/hair/${hair.id}_front`, front);
    preview(`hair/${hair.id}`, {hair}, outfits[0].art, FORMATS.headPreview);
  }
  for (const {id, art} of outfits) {
    const outfit = figures.item('outfits', model, art);
    save(`art/hero/outfits/${id}`, outfit);
    save(`menu/previews/outfits/${id}`, figures.body(model) + outfit, FORMATS.outfitPreview);
  }
  for (const {id, art} of hero.jewellery) {
    save(`art/hero/jewellery/${id}`, figures.item('jewellery', model, art));
    preview(`jewellery/${id}`, {jewellery: art}, outfits[0].art, FORMATS.neckPreview);
  }
  for (const {id, art} of hero.accessories) {
    save(`art/hero/accessories/${id}`, figures.item('accessories', model, art));
    preview(`accessories/${id}`, {accessory: art}, outfits[0].art, FORMATS.headPreview);
  }
}

function drawCharacter({id, art, looks, emotions: [atRest, ...emotions]}, figures, save) {
  for (const look of looks) {
    const figure = (emotion) => figures.whole(art, look.art, emotion);
    save(`art/cast/${id}/${look.id}/${atRest}`, figure(atRest));
    save(`menu/previews/cast/${id}_${look.id}`, figure(atRest), FORMATS.bustPreview);
    for (const emotion of emotions) {
      save(`art/cast/${id}/${look.id}/${emotion}`, figures.facePatch(figure(emotion)));
    }
  }
  save(`art/cast/${id}/portrait`, figures.whole(art, looks[0].art, atRest), FORMATS.headPreview);
}

export default function generate(context) {
  const {figures, save: saveAt} = openWorkshop(context);
  for (const story of context.stories) {
    const save = (path, drawing, format = FORMATS.figure) =>
      saveAt(`stories/${story.id}/${path}`, drawing, format);
    if (story.hero) {
      drawFaces(story.hero, figures, save);
      drawWardrobe(story.hero, figures, save);
    }
    story.cast?.forEach((character) => drawCharacter(character, figures, save));
  }
}
