import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import {generate} from '../../tools/pack/frame/Generators.mjs';

/** Two modules: one reads a story's script, the other only the stories' descriptions. Each notes that it ran. */
const MODULES = {
  'Scripts.mjs': `export default async function ({stories, source, emit}) {
    globalThis.ran.push('Scripts');
    for (const story of stories) emit.text(\`scripts/\${story.id}.txt\`, source.text(\`\${story.folder}/main.ink\`));
  }`,
  'Titles.mjs': `export default async function ({stories, emit}) {
    globalThis.ran.push('Titles');
    emit.text('titles.txt', stories.map((story) => story.title).join());
  }`,
};

function writeAll(root, files) {
  for (const [file, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, file)), {recursive: true});
    fs.writeFileSync(path.join(root, file), text);
  }
}

function contentFolder(folder, name, script) {
  const content = path.join(folder, name);
  writeAll(content, {
    'stories/_upcoming.yaml': 'stories: []',
    'stories/01-first/story.yaml': 'number: 1\ntitle: First',
    'stories/01-first/main.ink': script,
  });
  return content;
}

/** The stories as the modules see them, without the rules that a real story.yaml must pass. */
const load = (source) => ({
  stories: source
    .folders('stories')
    .filter((name) => source.exists(`stories/${name}/story.yaml`))
    .map((name) => ({...source.yaml(`stories/${name}/story.yaml`), folder: `stories/${name}`}))
    .map((story) => ({...story, id: story.number})),
});

/** A folder with the modules, a content folder and a place for the output; `runs` tells which modules ran. */
function fixture(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fablewick-'));
  t.after(() => fs.rmSync(folder, {recursive: true}));
  const moduleFolder = path.join(folder, 'modules');
  writeAll(moduleFolder, MODULES);
  const content = contentFolder(folder, 'content', 'One.');
  const out = path.join(folder, 'generated');
  const runs = async (options = {}) => {
    globalThis.ran = [];
    assert.equal(await generate({content, out, toolFolder: moduleFolder, moduleFolder, load, ...options}), true);
    return globalThis.ran.sort();
  };
  return {folder, content, out, runs};
}

test('a run redoes only the modules whose files changed, and all of them for another content folder', async (t) => {
  const {folder, content, out, runs} = fixture(t);
  const script = () => fs.readFileSync(path.join(out, 'scripts/1.txt'), 'utf8');

  assert.deepEqual(await runs(), ['Scripts', 'Titles']);
  assert.deepEqual(await runs(), []);

  fs.appendFileSync(path.join(content, 'stories/01-first/main.ink'), '\nTwo.');
  assert.deepEqual(await runs(), ['Scripts']);
  assert.equal(script(), 'One.\nTwo.');
  assert.equal(fs.readFileSync(path.join(out, 'titles.txt'), 'utf8'), 'First');

  // What was removed of the output is made again by its module.
  fs.rmSync(path.join(out, 'scripts/1.txt'));
  assert.deepEqual(await runs(), ['Scripts']);
  assert.equal(script(), 'One.\nTwo.');

  fs.appendFileSync(path.join(content, 'stories/01-first/notes.txt'), 'Not read by anyone.');
  assert.deepEqual(await runs(), []);
  fs.appendFileSync(path.join(content, 'stories/01-first/story.yaml'), '\nreleased: true');
  assert.deepEqual(await runs(), ['Scripts', 'Titles']);

  const copy = contentFolder(folder, 'copy', 'Another.');
  assert.deepEqual(await runs({content: copy}), ['Scripts', 'Titles']);
  assert.equal(script(), 'Another.');
  assert.deepEqual(await runs({content: copy, only: 'Titles'}), ['Titles']);
  assert.deepEqual(await runs({content: copy}), []);
});

test('a link in a loop does not stop the run', async (t) => {
  const {content, runs} = fixture(t);
  fs.symlinkSync('loop', path.join(content, 'stories/01-first/loop'));
  assert.deepEqual(await runs(), ['Scripts', 'Titles']);
});
