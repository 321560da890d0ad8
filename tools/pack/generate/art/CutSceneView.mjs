// How much of a cut-scene's picture the narrowest screen shows, worked out from the scenes that show it: the story
// camera's height, the picture's scale as it arrives and as its push-in ends, and the engine's pixels per unit.
import {ContentError} from '../../frame/ContentError.mjs';
import {FORMATS} from './Formats.mjs';

const TEMPLATE = 'story/_CutScene.yaml';
const STAGE = 'story/scene/_Stage.yaml';
// A sprite's pixels per world unit (`engine::Sprite::pixelsPerUnit`).
const PIXELS_PER_UNIT = 100;
// The narrowest screen for its height that the game is played on: a foldable's outer screen. The list of supported
// screens is the playtests' in tests/CMakeLists.txt.
export const NARROWEST_SCREEN = [904, 2316];
// The room that a face keeps from the edges of that view, in the picture's pixels.
export const FACE_MARGIN = 16;

const named = (node, name) =>
  node?.name === name ? node : (node?.children ?? []).map((child) => named(child, name)).find(Boolean);

function found(value, file, what) {
  if (typeof value !== 'number' || !(value > 0)) throw new ContentError(`found no ${what}`, file);
  return value;
}

/** The picture's scales while it shows: at rest and at each key of its push-in. */
function scalesOf(source) {
  const picture = named(source.yaml(TEMPLATE), 'Picture');
  const rest = found(picture?.scale, TEMPLATE, 'scale of the node "Picture"');
  const tracks = picture.Animator?.controller?.tracks ?? [];
  const keys = Object.values(tracks.find(({field}) => field === 'scale')?.keys ?? {});
  return [rest, ...keys.map((key) => found(key, TEMPLATE, 'number in the push-in of "Picture"'))];
}

/**
 * Half the width and half the height of what the narrowest screen shows of a cut-scene, about the picture's pivot, in
 * the pixels of the phone's 1080 x 2400 picture: `pushedIn` where the push-in is nearest and shows least, `arrival` as
 * the picture comes.
 */
export function narrowestView(source) {
  const camera = named(source.yaml(STAGE), 'StoryCamera')?.Camera;
  const halfHeight = found(camera?.orthographicSize, STAGE, 'orthographicSize of the node "StoryCamera"');
  const [width, height] = NARROWEST_SCREEN;
  const scales = scalesOf(source);
  const half = (scale) => [(halfHeight * width * PIXELS_PER_UNIT) / height / scale, (halfHeight * PIXELS_PER_UNIT) / scale];
  return {pushedIn: half(Math.max(...scales)), arrival: half(scales[0])};
}

/**
 * Where each face of a cut-scene stands whole, with room about it, on the narrowest screen at the push-in's end: a box
 * in the phone's picture, which is pushed in about its middle. Every other screen shows more of its width, and the
 * picture grows on one only as far as it takes to cover it.
 */
export function faceRoom(source) {
  const {
    pushedIn: [halfWidth, halfHeight],
  } = narrowestView(source);
  const [middleX, middleY] = FORMATS.sharpScreen.size.map((side) => side / 2);
  const [across, down] = [halfWidth - FACE_MARGIN, halfHeight - FACE_MARGIN];
  return {left: middleX - across, right: middleX + across, top: middleY - down, bottom: middleY + down};
}

/** Where a figure's face lies in the picture, from its box in the figure's own units. */
export const faceIn = ({x, y, scale}, box) => ({
  left: x + box.left * scale,
  right: x + box.right * scale,
  top: y + box.top * scale,
  bottom: y + box.bottom * scale,
});

/**
 * The figures, each of whose face has the box of the same index, made smaller as a group about `anchor`, and moved
 * aside, only as far as it takes to bring every face within `left` to `right`; as they were if they stand there.
 */
export function fitAcross(figures, boxes, [left, right], [anchorX, anchorY]) {
  const faces = figures.map((figure, i) => faceIn(figure, boxes[i]));
  const [least, most] = [Math.min(...faces.map((face) => face.left)), Math.max(...faces.map((face) => face.right))];
  const size = Math.min(1, (right - left) / (most - least));
  const [from, to] = [least, most].map((x) => anchorX + (x - anchorX) * size);
  const aside = Math.min(Math.max(0, left - from), right - to);
  return figures.map((figure) => ({
    ...figure,
    x: anchorX + (figure.x - anchorX) * size + aside,
    y: anchorY + (figure.y - anchorY) * size,
    scale: figure.scale * size,
  }));
}

/** How far a face reaches out of a room, the furthest of its sides, in pixels; 0 when it lies within. */
export const reachOut = (face, room) =>
  Math.max(0, room.left - face.left, face.right - room.right, room.top - face.top, face.bottom - room.bottom);
