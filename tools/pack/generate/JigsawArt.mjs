// The jigsaw's puzzles: a picture of a story's place for each, its info, its art view and the repository of them all.
import {ContentError} from '../frame/ContentError.mjs';
import {openWorkshop} from './art/Workshop.mjs';

const PUZZLES = 'jigsaw/_puzzles.yaml';
const SERVER_ROWS = '_server/jigsaw.yaml';
const SIZES = {square: [768, 768], portrait: [720, 960], landscape: [960, 720], tall: [720, 1080]};
const PLACE_HEIGHT = 2400;
/** The board's edge shapes, which every cut shares. */
const EDGE_PRESETS = 'jigsaw/board/_edge-presets';

export default function generate(context) {
  const {source, emit, stories} = context;
  const puzzles = source.yaml(PUZZLES);
  const rows = source.yaml(SERVER_ROWS).jigsaws;
  for (const {bundle_id: id} of rows) {
    if (!puzzles[id]) throw new ContentError(`the server's puzzle "${id}" has no picture`, PUZZLES);
  }
  const {scenes, save} = openWorkshop(context);
  const edges = source.exists(`${EDGE_PRESETS}.yaml`) ? {use: EDGE_PRESETS} : {};

  const descriptors = [];
  for (const [id, puzzle] of Object.entries(puzzles)) {
    const story = stories.find((candidate) => candidate.id === puzzle.story);
    const size = SIZES[puzzle.size];
    if (!story || !size) throw new ContentError(`puzzle "${id}" names no story or size`, PUZZLES);
    const [x, y, width] = puzzle.view;
    const scale = size[0] / width;
    if (y + size[1] / scale > PLACE_HEIGHT) throw new ContentError(`puzzle "${id}" looks below its place`, PUZZLES);

    const picture = `jigsaw/art/${id}`;
    save(picture, scenes.framed(scenes.flat(story, puzzle.place), {size, view: {x, y, scale}}), {size});
    emit.yaml(`jigsaw/puzzles/${id}.yaml`, {
      type: 'PuzzleInfoObject',
      id,
      puzzleTexture: picture,
      options: [{puzzleSettings: {...edges, id: `${puzzle.rows}x${puzzle.columns}`, rows: puzzle.rows, columns: puzzle.columns}}],
      seed: puzzle.seed,
    });
    emit.yaml(`jigsaw/results/pfResult${id}.yaml`, {
      address: `pfResult${id}`,
      name: `Art${id}`,
      rect: 'fill',
      Image: {sprite: picture, fit: 'contain', radius: 24},
    });
    descriptors.push({Index: String(descriptors.length), BundleID: id, Path: `jigsaw/puzzles/${id}`});
  }
  emit.yaml('jigsaw/JigsawRepository.yaml', {type: 'JigsawRepository', address: 'JigsawRepository', Puzzles: descriptors});
}
