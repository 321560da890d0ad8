import {ContentError} from '../../frame/ContentError.mjs';
import {lineIn} from '../../frame/Stories.mjs';
import {faceIn, fitAcross} from './CutSceneView.mjs';
import {SHARED_ART, drawingOf} from './Studio.mjs';

export const PICTURES = `${SHARED_ART}/pictures`;
export const PLACE_CENTRE = 864;

const at = (x, y, scale) => ({x, y, scale});

// Where one, two or three figures stand, back to front, and where they fade into the dark.
const STAGINGS = {
  cover: {
    size: [1080, 2400],
    dusk: [1450, 2000],
    spots: [
      [at(540, 400, 1)],
      [at(750, 390, 0.95), at(370, 500, 0.96)],
      [at(205, 400, 0.86), at(875, 400, 0.86), at(540, 540, 0.95)],
    ],
  },
  cutscene: {
    size: [1080, 2400],
    dusk: [1900, 2400],
    keepsFaces: true,
    spots: [
      [at(540, 560, 1.05)],
      [at(290, 760, 0.92), at(790, 800, 0.9)],
      [at(220, 860, 0.86), at(860, 860, 0.86), at(540, 1060, 0.86)],
    ],
  },
  banner: {
    size: [1000, 560],
    view: {y: 560, scale: 0.6},
    calmLeft: true,
    spots: [
      [at(760, -20, 0.48)],
      [at(860, -30, 0.46), at(670, 0, 0.47)],
      [at(600, -10, 0.4), at(900, -10, 0.4), at(750, 20, 0.45)],
    ],
  },
};

/** Draws places, and pictures that are composed of a place and figures. */
export class Scenes {
  #studio;
  #figures;
  #faceRoom;

  /** `faceRoom` is the box of the phone's picture in which a cut-scene's faces stand whole on every screen. */
  constructor(studio, figures, faceRoom) {
    this.#studio = studio;
    this.#figures = figures;
    this.#faceRoom = faceRoom;
  }

  /** A place's layers by name, back to front. */
  layers(story, id, switchable = undefined) {
    const index = story.places.findIndex((candidate) => candidate.id === id);
    const place = story.places[index];
    if (!place) throw new ContentError(`there is no place "${id}"`, story.file);
    const drawn = drawingOf(place.art, () => this.#studio.draw(`${story.folder}/_places/${place.art?.template ?? id}`, place.art));
    const names = ['far', 'mid', 'moving', ...(switchable ?? place.layers ?? []), 'near'];
    const missing = names.find((name) => !(name in drawn));
    if (missing)
      throw new ContentError(`the place "${id}" draws no layer "${missing}"`, story.file, lineIn(story, ['places', index]));
    return Object.fromEntries(names.map((name) => [name, drawn[name]]));
  }

  flat(story, id, switchedOn = []) {
    return Object.values(this.layers(story, id, switchedOn)).join('');
  }

  /** `art` is a book's `cover` or a cut-scene's `art`. */
  staged(story, art, stagingName) {
    const {spots, view, keepsFaces, ...framing} = STAGINGS[stagingName];
    const place = this.flat(story, art.place, art.layers);
    const picture = this.framed(place, {
      ...framing,
      figures: this.#cast(story, art, stagingName),
      view: {...view, x: art.focus ?? PLACE_CENTRE},
    });
    if (!art.silhouette) return picture;
    return picture + this.#silhouette(art, framing.size, PLACE_CENTRE);
  }

  /** What `staged` draws, across its place's whole width: where a screen is wider than the staged picture, the place,
   * figures and all, goes on at its sides. The staged picture lies within it from `left`, which is 0 in its middle. */
  widened(story, art, stagingName) {
    const {spots, view, size, keepsFaces, ...framing} = STAGINGS[stagingName];
    const width = PLACE_CENTRE * 2;
    const left = (art.focus ?? PLACE_CENTRE) - size[0] / 2;
    const figures = this.#cast(story, art, stagingName).map((figure) => ({...figure, x: figure.x + left}));
    const place = this.flat(story, art.place, art.layers);
    const fullSize = [width, size[1]];
    let drawing = this.framed(place, {...framing, size: fullSize, figures, view: {...view, x: PLACE_CENTRE}});
    // A silhouette is drawn on its place's own frame, which the staged picture centres whatever its focus.
    if (art.silhouette) drawing += this.#silhouette(art, fullSize, width - left - size[0] / 2);
    return {drawing, left, width};
  }

  /** Where the faces of a picture's figures lie in the phone's part of it, by name. */
  faces(story, art, stagingName) {
    return this.#cast(story, art, stagingName).map(({name, drawing, ...spot}) => ({
      name,
      ...faceIn(spot, this.#figures.faceBox(drawing)),
    }));
  }

  /** The figures at their spots, in the phone's part of the picture; a cut-scene's keep their faces in its room. */
  #cast(story, art, stagingName) {
    const {spots, keepsFaces} = STAGINGS[stagingName];
    const names = art.figures ?? [];
    const figures = names.map((name, i) => ({
      ...spots[names.length - 1][i],
      name,
      drawing: this.#figures.named(story, name, art),
    }));
    if (!keepsFaces || !figures.length) return figures;
    const {left, right} = this.#faceRoom;
    const boxes = figures.map(({drawing}) => this.#figures.faceBox(drawing));
    // The group stands on the picture's lower edge, which it keeps as it is made smaller.
    return fitAcross(figures, boxes, [left, right], [(left + right) / 2, STAGINGS[stagingName].size[1]]);
  }

  #silhouette(art, size, x) {
    const silhouette = this.#studio.draw(`${PICTURES}/silhouette`, {name: art.silhouette}).main;
    return this.framed(silhouette, {size, view: {x}});
  }

  framed(place, {size: [width, height], view, figures = [], ...shading}) {
    const fullView = {x: PLACE_CENTRE, y: 0, scale: 1, ...view};
    return this.#studio.draw(`${PICTURES}/scene`, {
      place,
      width,
      height,
      view: fullView,
      figures,
      ...shading,
    }).main;
  }
}
