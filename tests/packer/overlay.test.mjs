import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import {filesUnder} from '../../tools/pack/frame/Files.mjs';
import {Overlay} from '../../tools/pack/frame/Overlay.mjs';

test('a run touches only what changed, and spares the files of a module that failed', (context) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fablewick-'));
  context.after(() => fs.rmSync(folder, {recursive: true}));
  const root = path.join(folder, 'generated');

  const first = new Overlay(root);
  for (const file of ['same', 'changed', 'dropped']) first.emitterFor('art').text(file, 'one');
  first.emitterFor('music').text('theme', 'one');
  first.finish();

  const second = new Overlay(root);
  const emit = second.emitterFor('art');
  emit.text('same', 'one');
  emit.text('changed', 'two');
  for (const bad of ['same', '../outside']) assert.throws(() => emit.text(bad, 'three'));
  second.keepFilesOf('music');

  assert.deepEqual(second.finish(), {written: 1, removed: 1});
  assert.deepEqual(filesUnder(root), ['changed', 'same', 'theme']);
});
