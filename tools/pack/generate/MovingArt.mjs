// The stories' skeletons and looping videos.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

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

/** An ffmpeg filter that lays input i, swinging, over what came before it. */
function swingFilter([sideways, up], i) {
  const phase = `2*PI*t/${VIDEO_SECONDS}`;
  const position = `x=(W-w)/2+${sideways}*sin(${phase}):y=${up}*cos(${phase})`;
  return `[v${i}][${i}]overlay=${position}:format=rgb[v${i + 1}]`;
}

async function film(layers, out, run) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fablewick-video-'));
  try {
    const files = layers.map((_, i) => path.join(folder, `${i}.png`));
    await Promise.all(
      layers.map((input, i) => run('rsvg-convert', ['-z', VIDEO_ZOOM, '-o', files[i]], {input})),
    );
    // As wide as the place, as the cut-scene's picture is.
    const size = FORMATS.softLayer.size.map((side) => side * VIDEO_ZOOM).join('x');
    const filters = [
      `color=s=${size}:r=${VIDEO_FRAME_RATE}[v0]`,
      ...Object.values(VIDEO_SWING).map(swingFilter),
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

async function makeVideo(story, {id, art}, {scenes, studio, cached, run, emit}) {
  const layers = Object.values(scenes.layers(story, art.place, [])).map((drawing) =>
    studio.document(drawing, FORMATS.softLayer),
  );
  const code = fs.readFileSync(new URL(import.meta.url));
  const video = await cached('mp4', [code, layers], (out) => film(layers, out, run));
  emit.copy(`host/videos/${story.id}/${id}.mp4`, video);
}

export default async function generate(context) {
  const tools = {...context, ...openWorkshop(context)};
  for (const story of context.stories) {
    for (const id of story.skeletons ?? []) makeSkeleton(story, id, tools);
    for (const video of story.videos ?? []) await makeVideo(story, video, tools);
  }
}
