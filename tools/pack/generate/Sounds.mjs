// Performs the scores of content/sound/_scores and encodes them as Ogg Vorbis.
import fs from 'node:fs';
import path from 'node:path';

import {readScore} from './sound/Score.mjs';
import {perform, SAMPLE_RATE} from './sound/Synthesiser.mjs';

const SCORES = 'sound/_scores';
const KINDS = {
  music: {isLoop: true, decibels: -24, roomSeconds: 2.2},
  melodies: {isLoop: false, decibels: -22, roomSeconds: 1.8},
  ui: {isLoop: false, decibels: -24, roomSeconds: 0.2},
};
const RAW_INPUT = ['-t', 'f32', '-r', SAMPLE_RATE, '-c', 2, '-'];
const VORBIS_QUALITY = 4;
const CODE = ['sound/Score.mjs', 'sound/Synthesiser.mjs', 'Sounds.mjs'].map((file) =>
  fs.readFileSync(new URL(file, import.meta.url)),
);

export default async function generate({source, emit, cached, run, ContentError}) {
  const instruments = source.yaml(`${SCORES}/instruments.yaml`);

  async function record(file, kind) {
    const score = source.yaml(file);
    const sound = await cached('ogg', [...CODE, instruments, score, kind], (out) => {
      const samples = perform(readScore(score), instruments, {...KINDS[kind], ...score});
      return run('sox', ['--no-dither', ...RAW_INPUT, '-C', VORBIS_QUALITY, out], {
        input: Buffer.from(samples.buffer),
      });
    }).catch((failure) => {
      throw new ContentError(failure.message, file);
    });
    emit.copy(`sound/${kind}/${path.basename(file, '.yaml')}.ogg`, sound);
  }

  for (const kind of Object.keys(KINDS)) {
    await Promise.all(source.list(`${SCORES}/${kind}`, '.yaml').map((file) => record(file, kind)));
  }
}
