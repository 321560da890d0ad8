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
    // A text where a number belongs would fail the story, or hide the paid choice, when the player reaches it.
    ['~ raise("mime", "one")', /main\.ink:2: error: raise\("mime", "one"\): expected an amount, not the text "one"/],
    ['~ paid(0, "ten", 1)', /main\.ink:2: error: paid\(0, "ten", 1\): expected a price of at least 0, not the text "ten"/],
    ['~ needs("0", "mime", 1)', /main\.ink:2: error: needs\("0", "mime", 1\): expected a button from 0 to 2, not the text "0"/],
    ['~ notice("Hold, please.")\n~ pause("1")', /main\.ink:3: error: pause\("1"\): expected seconds/],
    ['~ frame(0, "left", PLACE_SCALE)', /main\.ink:2: error: frame\(0, "left", PLACE_SCALE\): expected a number, not the text "left"/],
    ['-> interlude("ring", "3", "ring") ->', /main\.ink:2: error: interlude.*expected seconds of at least 0, not the text "3"/],
    ['-> makeup_shop("0") ->', /main\.ink:2: error: makeup_shop\("0"\): expected a whole number, not the text "0"/],
    ['-> end_chapter("1", 2) ->', /main\.ink:2: error: end_chapter\("1", 2\): expected a whole number, not the text "1"/],
    ['~ dip(255, 300, 0)', /main\.ink:2: error: dip\(255, 300, 0\): expected a colour channel from 0 to 255, not 300/],
    ['~ switch_wardrobe(2)', /main\.ink:2: error: switch_wardrobe\(2\): expected a wardrobe of story\.yaml, counted from 0, not 2/],
  ];
  for (const [call, says] of refused) await assert.rejects(compile(`One.\n${call}\nTwo.`), says, call);
  await compile('One.\n~ paid(2, 0, 9)\n~ needs(1, "mime", 4)\n-> minigame(0, 0) ->\nTwo.');
  await compile('One.\n~ raise("mime", -1)\n~ frame(-1.5, 0, PLACE_SCALE)\n~ notice("Now, then.")\n~ zoom(0, -0.8, 1.4)\nTwo.');
});

test('a button past the choices that follow is refused at its line', async () => {
  // Two buttons: the deeper choice, the fallback and the choice after the gather are not among them, and the branches
  // of a condition are no gather.
  const condition = '    {\n    - GameResult: Won.\n    - else: Lost.\n    }\n';
  const choices = `Three.\n* [A]\n    ** [Deeper]\n    -- Back.\n${condition}* {false} [B]\n* -> away\n- Gathered.\n* [After]\n- -> away\n=== away\nFour.\n-> END`;
  for (const call of ['~ paid(2, 10, 1)', '~ advert(2)', '~ timed(5)', '~ needs(2, "mime", 1)']) {
    const helper = call.slice(2, call.indexOf('('));
    await assert.rejects(
      compile(`One.\n${call}\n~ say("lucan", "joy")\n${choices}`),
      new RegExp(`main\\.ink:2: error: ${helper}\\(.*button \\d is past the 2 choices that follow`),
      call,
    );
  }
  await compile(`One.\n~ paid(1, 10, 1)\n~ timed(0)\n~ needs(1, "mime", 1)\n${choices}`);
  // Inside a choice, the set that follows is the deeper one; where the script goes on elsewhere, it is not known here.
  await assert.rejects(compile('One.\n* [A]\n    ~ paid(1, 5, 1)\n    Two.\n    ** [B]\n* [C]\n- Three.'), /main\.ink:3: error: .*past the 1 choice that follows/);
  await compile('One.\n~ paid(3, 5, 1)\n-> away\n=== away\nTwo.\n* [A]\n* [B]\n* [C]\n* [D]\n- -> END');
});
