import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';

import {Story} from 'inkjs';

import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import {checkSameStructure} from '../../tools/pack/generate/story/InkChecks.mjs';
import {compileScript} from '../../tools/pack/generate/story/InkScript.mjs';

const content = new Source('content', {watch() {}, watchAll() {}});
const story = loadStories(content).find(({id}) => id === 24);

function compile(script, language = 'en') {
  const file = `${language}/main.ink`;
  const source = {text: (name) => (name === file ? script : content.text(name)), path: (name) => content.path(name)};
  return compileScript({source, story, language, file});
}

test('a name that story.yaml lacks is reported with its line', async () => {
  for (const call of ['place("moon")', 'say("nobody", "joy")', 'say("lucan", "smug")', 'play("jazz")', 'wear_outfit("sack")']) {
    await assert.rejects(compile(`One.\n~ ${call}\nTwo.`), /en\/main\.ink:2: error: story\.yaml has no/, call);
  }
});

test("the compiler's faults are told at the author's files, one line each", async () => {
  const texts = {'en/main.ink': 'One.\nINCLUDE two.ink\n{ broken\nTwo.', 'en/two.ink': '=== two\nThree.\n{ also'};
  const absolute = new Source(path.resolve('content'), {watch() {}, watchAll() {}});
  const source = {text: (name) => texts[name] ?? absolute.text(name), path: (name) => absolute.path(name)};
  const failure = await compileScript({source, story, language: 'en', file: 'en/main.ink'}).catch((error) => error);
  assert.deepEqual(
    failure.message.split('\n').map((line) => line.replace(/ error: .*/, '')).sort(),
    ['content/en/main.ink:3:', 'content/en/two.ink:3:'],
    failure.message,
  );
});

test('a translation may change the words and nothing else', async () => {
  const english = await compile('~ place("ring")\nOne.\nHello, {Gven}.\n* [Go]\n- Done.');
  const check = async (russian) => checkSameStructure(english, await compile(russian, 'ru'));

  await check('~ place("ring")\nРаз.\nПривет, {Gven}!\n* [Идти]\n- Всё.');
  await assert.rejects(check('~ place("shore")\nРаз.\nПривет, {Gven}!\n* [Идти]\n- Всё.'), /main\.ink:1:.*place\("shore"\)/);
  await assert.rejects(check('~ place("ring")\nРаз.\n{Gven}, привет!\n* [Идти]\n- Всё.'), /differ in structure at or after "Раз\."/);
  await assert.rejects(check('~ place("ring")\nРаз.\nПривет, {Gven}!\n* [Идти]\n* [Стоять]\n- Всё.'), /differ in structure/);
});

test('a divert into a knot that begins with a helper leaves no blank line', async () => {
  const {json} = await compile('One.\n* [Go] -> on\n=== on\n~ narrate()\nTwo.\n{true: -> last}\n=== last\n~ narrate()\nThree.\n-> END');
  const run = new Story(json);
  run.Continue();
  run.ChooseChoiceIndex(0);
  assert.deepEqual([run.Continue(), run.Continue()], ['Two.\n', 'Three.\n']);
});

test("a number that a script hands the game is refused outside its range, at its line", async () => {
  const refused = [
    ['~ paid(0, -50, 1)', /main\.ink:2: error: paid\(0, -50, 1\): expected a price of at least 0, not -50/],
    ['~ paid(-1, 5, 1)', /main\.ink:2: error: paid\(-1, 5, 1\): expected a button counted from 0/],
    ['~ paid(0, 5, 7)\n~ paid(1, 5, 7)', /main\.ink:3: error: .*purchase number 7 is taken by paid\(0, 5, 7\) at content\/en\/main\.ink:2/],
    ['~ grant_emeralds(-20, "LANTERN")', /main\.ink:2: error: grant_emeralds.*expected an amount above 0, not -20/],
    ['-> minigame(1, 2) ->', /main\.ink:2: error: minigame\(1, 2\): expected a mini-game of story\.yaml, counted from 0, not 1/],
  ];
  for (const [call, says] of refused) await assert.rejects(compile(`One.\n${call}\nTwo.`), says, call);
  await compile('One.\n~ paid(2, 0, 9)\n~ needs(1, "mime", 4)\n-> minigame(0, 0) ->\nTwo.');
});
