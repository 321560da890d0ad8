// The stories' skeletons and looping videos.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {ContentError} from '../frame/ContentError.mjs';
import {lineIn} from '../frame/Stories.mjs';
import {FORMATS} from './art/Formats.mjs';
import {openWorkshop} from './art/Workshop.mjs';

const [REGION_SIDE] = FORMATS.region.size;
const VIDEO_SECONDS = 4;
const VIDEO_FRAME_RATE = 24;
const VIDEO_ZOOM = 0.5;
const VIDEO_ENCODING = [
  '-c:v',
  'libx264',
  '-crf',
  24,
  '-pix_fmt',
  'yuv420p',
  '-movflags',
  '+faststart',
];
// How many pixels each layer of a place swings sideways and up in a video.
const VIDEO_SWING = {far: [3, 0], mid: [10, 0], moving: [16, 22], near: [26, 0]};

const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));

function clipOf({seconds, rotate}) {
  const keysOf = (angles) =>
    angles.map((value, i) => ({time: (seconds * i) / (angles.length - 1), value}));
  return {bones: mapValues(rotate, (angles) => ({rotate: keysOf(angles)}))};
}

function skeletonOf({bones, skins, clips}) {
  const depthOf = ({parent}) =>
    parent === 'root' ? 0 : 1 + depthOf(bones.find(({name}) => name === parent));
  const regionOf = (skin, name) => ({
    [name]: {path: `${skin}_${name}`, width: REGION_SIDE, height: REGION_SIDE},
  });
  return {
    bones: [{name: 'root'}, ...[...bones].sort((a, b) => depthOf(a) - depthOf(b))],
    slots: bones.map(({name}) => ({name, bone: name, attachment: name})),
    skins: Object.keys(skins).map((skin) => ({
      name: skin,
      attachments: Object.fromEntries(bones.map(({name}) => [name, regionOf(skin, name)])),
    })),
    animations: mapValues(clips, clipOf),
  };
}

function makeSkeleton(story, id, {source, emit, studio, save}) {
  const template = `${story.folder}/_skeletons/${id}`;
  const address = `stories/${story.id}/art/skeletons/${id}`;
  const description = source.yaml(`${template}.yaml`);
  for (const [skin, colours] of Object.entries(description.skins)) {
    const regions = studio.draw(template, colours);
    description.bones.forEach(({name}) =>
      save(`${address}/${skin}_${name}`, regions[name], FORMATS.region),
    );
  }
  emit.json(`${address}.skeleton.json`, skeletonOf(description));
}

/** Where a layer of `size` lies in a frame of `frame` `seconds` into the loop, from the frame's top left, in the
 * video's pixels: centred on the frame and swung from there, as `swingFilter` lays it. */
function offsetAt({swing: [sideways, up], size: [width, height]}, [frameWidth, frameHeight], seconds) {
  const phase = (2 * Math.PI * seconds) / VIDEO_SECONDS;
  return [(frameWidth - width) / 2 + sideways * Math.sin(phase), (frameHeight - height) / 2 + up * Math.cos(phase)];
}

/** An ffmpeg filter that lays input i, swinging, over what came before it. */
function swingFilter([sideways, up], i) {
  const phase = `2*PI*t/${VIDEO_SECONDS}`;
  const position = `x=(W-w)/2+${sideways}*sin(${phase}):y=(H-h)/2+${up}*cos(${phase})`;
  return `[v${i}][${i}]overlay=${position}:format=rgb[v${i + 1}]`;
}

/** The format of a place's layer in a video: drawn past the place on every side by as far as the layer swings, so that
 * its slide never uncovers the frame's edge. */
function swingingLayer([sideways, up]) {
  const [x, y] = [sideways / VIDEO_ZOOM, up / VIDEO_ZOOM];
  const [width, height] = FORMATS.softLayer.size.map((side, k) => side + 2 * [x, y][k]);
  return {...FORMATS.softLayer, size: [width, height], view: [-x, -y, width, height]};
}

const sizeOf = ({size}) => size.map((side) => side * VIDEO_ZOOM);
// As wide as the place, as the cut-scene's picture is.
const FRAME = sizeOf(FORMATS.softLayer);
// How much of what lies under the layers may show through them at the frame's edge: none that a player could see.
const MOST_SHOWN_THROUGH = 1 / 255;

const pixelsOf = (file, run) => run('ffmpeg', ['-v', 'error', '-i', file, '-f', 'rawvideo', '-pix_fmt', 'rgba', '-']);

/** How opaque a layer whose top left lies at `[left, top]` is at a pixel of the frame. ffmpeg lays a layer at whole
 * pixels, so the less opaque of the two that it may take there counts. */
function coverAt({size: [width, height], rgba}, [left, top], x, y) {
  const alphaAt = (column, row) =>
    column < 0 || row < 0 || column >= width || row >= height ? 0 : rgba[(row * width + column) * 4 + 3] / 255;
  const [from, to] = [Math.floor, Math.ceil].map((round) => alphaAt(round(x - left), round(y - top)));
  return Math.min(from, to);
}

/**
 * When in its loop a video first leaves part of its frame's edge undrawn, as `{seconds, edge}`: its layers, each with
 * its swing, its size and its RGBA pixels, laid one over another as the video lays them, let what lies under them
 * show through there. Undefined when they cover every edge of the frame in every frame.
 */
export function bareEdgeOf(layers, [width, height]) {
  const along = (length, at) => Array.from({length}, (_, i) => at(i));
  const edges = {
    left: along(height, (y) => [0, y]),
    right: along(height, (y) => [width - 1, y]),
    top: along(width, (x) => [x, 0]),
    bottom: along(width, (x) => [x, height - 1]),
  };
  for (let frame = 0; frame < VIDEO_SECONDS * VIDEO_FRAME_RATE; ++frame) {
    const seconds = frame / VIDEO_FRAME_RATE;
    const places = layers.map((layer) => offsetAt(layer, [width, height], seconds));
    const shownThrough = ([x, y]) =>
      layers.reduce((through, layer, i) => through * (1 - coverAt(layer, places[i], x, y)), 1);
    const isBare = (name) => edges[name].some((pixel) => shownThrough(pixel) > MOST_SHOWN_THROUGH);
    const edge = Object.keys(edges).find(isBare);
    if (edge) return {seconds, edge};
  }
  return undefined;
}

async function film(layers, out, run, fault) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fablewick-video-'));
  try {
    const files = layers.map((_, i) => path.join(folder, `${i}.png`));
    await Promise.all(
      layers.map(({document}, i) => run('rsvg-convert', ['-z', VIDEO_ZOOM, '-o', files[i]], {input: document})),
    );
    const drawn = await Promise.all(
      layers.map(async ({swing}, i) => {
        const rgba = await pixelsOf(files[i], run);
        return {swing, size: sizeOf(swingingLayer(swing)), rgba};
      }),
    );
    const bare = bareEdgeOf(drawn, FRAME);
    if (bare) throw fault(bare);
    const filters = [
      `color=s=${FRAME.join('x')}:r=${VIDEO_FRAME_RATE}[v0]`,
      ...layers.map(({swing}, i) => swingFilter(swing, i)),
    ];
    const inputs = files.flatMap((file) => ['-i', file]);
    const output = ['-map', `[v${files.length}]`, '-t', VIDEO_SECONDS, ...VIDEO_ENCODING, out];
    await run('ffmpeg', [
      '-v',
      'error',
      ...inputs,
      '-filter_complex',
      filters.join(';'),
      ...output,
    ]);
  } finally {
    fs.rmSync(folder, {recursive: true});
  }
}

async function makeVideo(story, {id, art}, index, {scenes, studio, cached, run, emit}) {
  const layers = Object.entries(scenes.layers(story, art.place, [])).map(([name, drawing]) => {
    const swing = VIDEO_SWING[name] ?? [0, 0];
    return {swing, document: studio.document(drawing, swingingLayer(swing))};
  });
  const code = fs.readFileSync(new URL(import.meta.url));
  const fault = ({seconds, edge}) =>
    new ContentError(
      `the video "${id}" leaves the ${edge} edge of its frame bare ${seconds.toFixed(2)} s into its loop: the place ` +
        `"${art.place}" must be drawn past its edges as far as its layers swing`,
      story.file,
      lineIn(story, ['videos', index]),
    );
  const video = await cached('mp4', [code, layers], (out) => film(layers, out, run, fault));
  emit.copy(`host/videos/${story.id}/${id}.mp4`, video);
}

export default async function generate(context) {
  const tools = {...context, ...openWorkshop(context)};
  for (const story of context.stories) {
    for (const id of story.skeletons ?? []) makeSkeleton(story, id, tools);
    for (const [index, video] of (story.videos ?? []).entries()) await makeVideo(story, video, index, tools);
  }
}
