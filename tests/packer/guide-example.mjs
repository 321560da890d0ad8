// Writes the story of docs/authoring.md, block by block as the page shows it, into a copy of the content, and builds
// that copy with generate and pack: the guide's example must build as written, without a warning.
//
//   node tests/packer/guide-example.mjs PACK_PROGRAM
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const GUIDE = 'docs/authoring.md';
/** A file's path in backticks on a line of its own, then its text in the block that follows. */
const BLOCK = /^`(content\/[^`]+)`\n\n```[a-z]*\n([\s\S]*?)^```$/gm;
const STORY = 'stories/25-sand-almanac';

function fail(message) {
  throw new Error(message);
}

function run(command, args) {
  const {status, stdout, stderr, error} = spawnSync(command, args, {encoding: 'utf8'});
  if (error) fail(`cannot run ${command}: ${error.message}`);
  const said = `${stdout}${stderr}`;
  if (status !== 0) fail(`${path.basename(command)} failed on the guide's example:\n${said}`);
  if (/warning:/.test(said)) fail(`${path.basename(command)} warns of the guide's example:\n${said}`);
  return said;
}

function build(pack) {
  const blocks = [...fs.readFileSync(GUIDE, 'utf8').matchAll(BLOCK)].map(([, file, text]) => ({file, text}));
  const written = blocks.map(({file}) => file).sort();
  const expected = ['_places/dunes.svg.njk', 'ink/en/main.ink', 'ink/ru/main.ink', 'story.yaml'];
  if (written.join() !== expected.map((file) => `content/${STORY}/${file}`).join()) {
    fail(`${GUIDE} no longer shows the example's files as expected, but:\n${written.join('\n')}`);
  }

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'guide-example-'));
  try {
    fs.cpSync('content', path.join(folder, 'content'), {recursive: true});
    for (const {file, text} of blocks) {
      fs.mkdirSync(path.dirname(path.join(folder, file)), {recursive: true});
      fs.writeFileSync(path.join(folder, file), text);
    }
    const out = path.join(folder, 'out');
    const content = path.join(folder, 'content');
    run('node', ['tools/pack/generate.mjs', '--content', content, '--out', path.join(out, 'generated')]);
    const packed = run(pack, [content, out]);
    if (!/, 0 problems$/m.test(packed)) fail(`pack says:\n${packed}`);

    // The story was built, and not left out: its scripts are hosted, and its catalogue holds its place.
    for (const language of ['en', 'ru']) {
      if (!fs.existsSync(path.join(out, `host/ink/25/${language}.json`))) fail(`story 25 has no script in ${language}`);
    }
    const host = path.join(out, 'host');
    const catalogue = fs.readdirSync(host, {recursive: true}).find((file) => file.endsWith('/Story25.json'));
    const place = '"stories/25/art/places/dunes/far"';
    if (!catalogue || !fs.readFileSync(path.join(host, catalogue), 'utf8').includes(place)) {
      fail("story 25's catalogue does not hold its place");
    }
    console.log(`guide-example: ${GUIDE}'s story builds as written`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const [pack] = process.argv.slice(2);
try {
  if (!pack) fail('usage: guide-example.mjs PACK_PROGRAM');
  build(pack);
} catch (failure) {
  console.error(`guide-example: ${failure.message}`);
  process.exitCode = 1;
}
