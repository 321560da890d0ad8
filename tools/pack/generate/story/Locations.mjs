// A place of story.yaml as the parameters of content/story/_Location.yaml.
import {addressesOf} from './Tables.mjs';

const PICTURE_CENTRE = [864, 1200];
const PIXELS_PER_UNIT = 100;

/** From a distance in a picture (pixels, y down) to one in the world. */
const toWorld = ([x, y]) => [x / PIXELS_PER_UNIT, -y / PIXELS_PER_UNIT];

/** Goes to `peak` and back in one cycle. */
const thereAndBack = (field, rest, peak, seconds) => ({field, keys: {0: rest, [seconds / 2]: peak, [seconds]: rest}});

export const MOTION_TRACKS = {
  sway: ({degrees, seconds}) => [thereAndBack('rotation.z', -degrees, degrees, seconds)],
  spin: ({seconds}) => [{field: 'rotation.z', ease: 'linear', keys: {0: 0, [seconds]: -360}}],
  drift: ({offset, seconds}) => toWorld(offset).map((way, axis) => thereAndBack(`position.${'xy'[axis]}`, 0, way, seconds)),
};

// A picture scrolls toward its own left, so what falls or rises is turned on its side.
export const WEATHER = {mist: {degrees: 0, speed: 0.02}, snow: {degrees: 75, speed: 0.16}, sparks: {degrees: -100, speed: 0.1}};

const pointInPlace = (pixels) => toWorld(pixels.map((pixel, axis) => pixel - PICTURE_CENTRE[axis]));

export function locationParameters(story, {id, motion, layers = [], skeleton, weather}) {
  const art = `${addressesOf(story).root}/art`;
  const pivot = pointInPlace(motion.pivot ?? PICTURE_CENTRE);
  return {
    pictures: `${art}/places/${id}`,
    pivot,
    unpivot: pivot.map((value) => -value),
    motion: {type: 'Animation', loop: true, tracks: MOTION_TRACKS[motion.kind](motion)},
    layers,
    layerStates: layers.map(() => 0),
    skeleton: skeleton && {data: `${art}/skeletons/${skeleton.id}`, position: pointInPlace(skeleton.at), scale: skeleton.scale ?? 1},
    weather: weather && {picture: `art/effects/${weather}`, ...WEATHER[weather]},
  };
}
