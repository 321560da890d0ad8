import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import {compileScript} from '../../tools/pack/generate/story/InkScript.mjs';
import {checkScript, longLines} from '../../tools/pack/generate/story/ScriptChecks.mjs';

const noStamp = {watch() {}, watchAll() {}};
const content = new Source('content', noStamp);
const stories = loadStories(content);
const storyNumbered = (id) => stories.find((story) => story.id === id);

/** Compiles and checks `files` ({name: text}, the first the script) as story `id`'s English script; gives its warnings. */
async function compile(id, files) {
  const names = Object.keys(files).map((name) => `en/${name}`);
  const texts = Object.fromEntries(Object.entries(files).map(([name, text]) => [`en/${name}`, text]));
  const source = {
    text: (name) => texts[name] ?? content.text(name),
    exists: (name) => name in texts || content.exists(name),
    path: (name) => content.path(name),
  };
  const story = storyNumbered(id);
  const script = await compileScript({source, story, language: 'en', file: names[0]});
  checkScript({story, source}, script);
  return longLines(script.sources);
}

const without = (text, line) => text.replace(new RegExp(`^${line}.*\\n`, 'm'), '');
const glossary = content.text('stories/01-ninth-beacon/ink/en/main.ink').match(/^VAR itemCurrentNumberItem.*$/gm).join('\n');
const phone = content.text('stories/19-room-nineteen/ink/en/phone.ink');

test('a script that compiles but would strand the player is refused at its line', async () => {
  const cases = [
    {id: 24, files: {'main.ink': 'One.\nEXTERNAL beep()\n~ beep()\nTwo.'}, error: /en\/main\.ink:2: error: .*no external function "beep"/},
    {id: 24, files: {'main.ink': 'One.\n-> end_chapter(1, 7) ->\nTwo.'}, error: /en\/main\.ink:2: error: end_chapter\(1, 7\) leads to no chapter/},
    {id: 24, files: {'main.ink': 'One.\n\n-> end_chapter(3, 1) ->\nTwo.'}, error: /en\/main\.ink:3: .*book 1 has 3, book 2 has 1/},
    {
      id: 1,
      files: {'main.ink': `${without(glossary, 'VAR itemCurrentNumberItem5')}\nOne.`},
      error: /en\/main\.ink:1: error: the glossary reads the Ink variable "itemCurrentNumberItem5"/,
    },
    {
      id: 19,
      files: {'main.ink': 'INCLUDE phone.ink\nOne.', 'phone.ink': without(phone, 'VAR NumberWallpapers')},
      error: /en\/phone\.ink:3: error: the phone reads the Ink variable "NumberWallpapers"/,
    },
  ];
  for (const {id, files, error} of cases) await assert.rejects(compile(id, files), error, files['main.ink']);
});

test('what the game can play passes, and a long line is warned of', async () => {
  const fine = 'One.\nEXTERNAL beep()\n~ beep()\n-> end_chapter(2, 1) ->\nTwo.\n=== function beep() ===\n~ return';
  assert.deepEqual(await compile(24, {'main.ink': fine}), []);
  assert.deepEqual(await compile(1, {'main.ink': `${glossary}\nOne.`}), []);

  const long = `One.\n${'word '.repeat(40)}\n~ say("lucan", "joy")\n${'слово '.repeat(30)}\n* [${'choice '.repeat(40)}]\n- Two.`;
  const warnings = await compile(24, {'main.ink': long});
  assert.deepEqual(warnings.map((warning) => warning.replace(/ warning: .*/, '')), ['content/en/main.ink:2:']);
  assert.match(warnings[0], /a line of 199 characters/);
});

test('a text that is not UTF-8, or whose aliases stand for too much, is refused at its line', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'checks-'));
  const files = {
    'windows.ink': Buffer.concat([Buffer.from('One.\n'), Buffer.from([0xcf, 0xf0, 0xe8]), Buffer.from('\n')]),
    'cut.yaml': Buffer.concat([Buffer.from('a: 1\nb: 2\nc: "'), Buffer.from([0xd0]), Buffer.from('"\n')]),
    'surrogate.yaml': Buffer.from([0x61, 0x3a, 0x20, 0xed, 0xa0, 0x80]),
    // Nine levels of nine aliases each: a few lines that stand for 9^9 values.
    'aliases.yaml': Buffer.from(
      [...'abcdefghi']
        .map((name, level, names) => `${name}: &${name} [${Array(9).fill(level ? `*${names[level - 1]}` : 'x').join(', ')}]`)
        .join('\n'),
    ),
  };
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  const source = new Source(folder, noStamp);

  assert.throws(() => source.text('windows.ink'), /windows\.ink:2: error: the text is not UTF-8 \(byte 0xCF\)/);
  assert.throws(() => source.yaml('cut.yaml'), /cut\.yaml:3: error: the text is not UTF-8 \(byte 0xD0\)/);
  assert.throws(() => source.yaml('surrogate.yaml'), /surrogate\.yaml:1: error: the text is not UTF-8 \(byte 0xED\)/);
  assert.throws(() => source.yaml('aliases.yaml'), /aliases\.yaml:2: error: its aliases stand for too many values/);
  fs.rmSync(folder, {recursive: true});
});
