import {ContentError} from '../../frame/ContentError.mjs';
import {coveredBox} from './Measure.mjs';
import {SHARED_ART, drawingOf} from './Studio.mjs';

const PARTS = `${SHARED_ART}/figure`;
const RIG_FILE = `${PARTS}/rig.yaml`;
const FACE_AREA = 'M-150 345H150V632H-150Z';
// The figure's canvas, 1080 wide about its axis, down to the rig's chin, the lowest point of either build's head:
// what a figure draws there is its face, with the hair, ears, earrings and hat about it.
const HEAD = [-540, 0, 1080, 645];
const HEAD_DETAIL = 0.5;

const byId = (list, id) => list.find((entry) => entry.id === id);

/** Assembles figures from the shared parts. Drawings have x = 0 on the figure's axis. */
export class Figures {
  #studio;
  #rig;
  #faces = new Map();

  constructor(studio, source) {
    this.#studio = studio;
    this.#rig = source.yaml(RIG_FILE);
  }

  body(person) {
    return drawingOf(person, () => this.#part('body', {build: person.build, skin: person.skin}).main);
  }

  head(person, emotion) {
    const mood = this.#rigRow('emotions', emotion);
    return drawingOf(person, () => this.#tilted(this.#part('head', person, {mood}).main, person));
  }

  hair(person, hair) {
    const {back = '', front} = drawingOf(hair, () => this.#part(`hair/${hair.style}`, {}, {colour: hair.colour}));
    return {back: this.#tilted(back, person), front: this.#tilted(front, person)};
  }

  /** An outfit, jewellery or accessory; its layer `head` leans with the head. */
  item(kind, person, art) {
    if (!art) return '';
    const {main, head = ''} = drawingOf(art, () => this.#part(`${kind}/${art.template}`, {build: person.build}, art));
    return main + this.#tilted(head, person);
  }

  whole(person, outfit, emotion) {
    return drawingOf(person, () => {
      const hair = this.hair(person, person.hair);
      return [
        hair.back,
        this.body(person),
        this.item('outfits', person, outfit),
        this.head(person, emotion),
        this.item('jewellery', person, person.jewellery),
        hair.front,
        this.item('accessories', person, person.accessory),
      ].join('');
    });
  }

  /** The part of a drawing in which emotions differ. */
  facePatch(drawing) {
    return `<g clip-path="${this.#studio.clip(FACE_AREA)}">${drawing}</g>`;
  }

  /** The box of a figure's face, hair and all, in the drawing's units: x from its axis, y down its canvas. */
  faceBox(drawing) {
    if (!this.#faces.has(drawing)) {
      const size = [HEAD[2] * HEAD_DETAIL, HEAD[3] * HEAD_DETAIL];
      const box = coveredBox(this.#studio.document(drawing, {size, view: HEAD}), HEAD);
      if (!box) throw new ContentError('a figure draws no face');
      this.#faces.set(drawing, box);
    }
    return this.#faces.get(drawing);
  }

  /** A member of the cast in their first look, or the hero as `pose` dresses them. */
  named(story, id, pose) {
    if (id === 'hero') return this.#hero(story.hero, pose);
    const character = byId(story.cast, id);
    if (!character) throw new ContentError(`nobody in the cast is called "${id}"`, story.file);
    return this.whole(character.art, character.looks[0].art, pose.emotion);
  }

  #hero(hero, {outfit, hair, emotion}) {
    const person = {...faceVariants(hero)[0].art, hair: byId(hairVariants(hero), hair)};
    return this.whole(person, byId(outfitsOf(hero), outfit).art, emotion);
  }

  #part(name, person, parameters = {}) {
    return this.#studio.draw(`${PARTS}/${name}`, {
      ...person,
      build: this.#build(person),
      ...parameters,
    });
  }

  #build(person) {
    return this.#rigRow('builds', person.build ?? 'hero');
  }

  #rigRow(table, name) {
    if (!this.#rig[table][name]) throw new ContentError(`${table} has no "${name}"`, RIG_FILE);
    return this.#rig[table][name];
  }

  #tilted(drawing, person) {
    return `<g transform="rotate(${this.#build(person).tilt} 0 600)">${drawing}</g>`;
  }
}

/** Every face of the hero, in every eye colour where the story has them. */
export function faceVariants({faces, eyes}) {
  if (!eyes) return faces;
  return faces.flatMap((face) =>
    eyes.map(({id, colour}) => ({id: `${face.id}_${id}`, art: {...face.art, eyes: colour}})),
  );
}

export function hairVariants({hairstyles, hairColours}) {
  return hairstyles.flatMap((style) =>
    hairColours.map(({id, colour}) => ({id: `${style.id}_${id}`, style: style.id, colour})),
  );
}

export const outfitsOf = (hero) => hero.wardrobes.flatMap((wardrobe) => wardrobe.outfits);
