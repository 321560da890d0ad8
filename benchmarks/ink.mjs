// Times our Ink interpreter beside inkjs on the same random walk through a generated story and one of our own, both
// read again from the start whenever they end.
// Usage: node benchmarks/ink.mjs [build/release/bin/ink-bench]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Story } from 'inkjs/full';
import { compileInk } from '../tools/pack/CompileInk.mjs';

const SCENES = 80;
const STATS = 60;
const LINES = 10_000;
const ROUNDS = 3;

/** About 25 lines in the manner of the game's stories: staging through variables, talk, a choice. */
function scene(n) {
  const stat = (offset) => `stat${(n + offset) % STATS}`;
  const next = (offset) => `scene${(n + offset) % SCENES}`;
  return `=== scene${n}
~ place = ${n % 9}
~ say("Narrator", 0)
The lamps along the quay go out one by one, and the tide begins to turn.
~ say("Mira", 2)
"We should have left an hour ago," she says, {${stat(1)} > 2: smiling|not looking at you}.
~ say(hero, 1)
{You shrug.|You count the boats again.|You have heard it all before.}
~ speaker = "Ansel"
"Then tell me, {hero}, what you mean to do about it."
+ [Follow the ferryman]
  ~ ${stat(0)} += 1
  He leads you down the steps <>
  without a word.
+ {${stat(2)} < 50} [Wait for the bell]
  ~ ${stat(3)} += 2
  The bell is a long time coming.
* [Ask about the letter]
  ~ say("Mira", 3)
  "Burned," she says. "All but the last page."
- ~ say("Narrator", 0)
Somewhere behind you a door closes.
{${stat(0)} % 3 == 0: -> ${next(7)}}
-> ${next(1)}
`;
}

function source() {
  const stats = Array.from({ length: STATS }, (_, n) => `VAR stat${n} = 0\n`).join('');
  const scenes = Array.from({ length: SCENES }, (_, n) => scene(n)).join('');
  return `VAR hero = "Wren"\nVAR speaker = ""\nVAR emotion = 0\nVAR place = 0\n${stats}-> scene0\n${scenes}
=== function say(who, feeling)
~ speaker = who
~ emotion = feeling
`;
}

/** Shuffles and RANDOM come out the same on both sides, and on every reading. */
const SEED = 1;

/** A line that holds no text, such as the one a conditional divert leaves behind, is read but not counted. */
const hasText = (line) => line.trim() !== '';

function walk(json, mode) {
  const story = new Story(json);
  story.state.storySeed = SEED;
  let random = 1;
  let textBytes = 0;
  let lines = 0;
  const start = performance.now();
  while (lines < LINES) {
    if (!story.canContinue && story.currentChoices.length === 0) {
      story.ResetState(); // The story has ended: read it again.
      story.state.storySeed = SEED;
    } else if (!story.canContinue) {
      random = (random * 48271) % 2147483647;
      story.ChooseChoiceIndex(random % story.currentChoices.length);
    }
    const line = story.Continue();
    textBytes += Buffer.byteLength(line, 'utf8');
    if (hasText(line)) lines++;
    if (mode === 'save') story.state.toJson();
  }
  return { microsecondsPerLine: ((performance.now() - start) * 1000) / LINES, textBytes };
}

function fastest(run) {
  return Array.from({ length: ROUNDS }, run).sort((a, b) => a.microsecondsPerLine - b.microsecondsPerLine)[0];
}

const program = process.argv[2] ?? 'build/release/bin/ink-bench';
// One of our own chapters in Russian, as the content build leaves it beside the program.
const russianStory = path.join(path.dirname(program), '../content/host/ink/24/ru.json');
const stories = [
  { prefix: 'ink', json: compileInk('bench.ink', { read: source }) },
  { prefix: 'ink_story24_ru', json: readFileSync(russianStory, 'utf8') },
];
for (const { prefix, json } of stories) {
  for (const mode of ['continue', 'save']) {
    const ours = fastest(() => JSON.parse(execFileSync(program, [String(LINES), mode], { input: json })));
    const theirs = fastest(() => walk(json, mode));
    if (ours.textBytes !== theirs.textBytes) throw new Error(`${prefix}: the two walks printed different text`);
    console.log(`${prefix}_${mode}_per_line ${ours.microsecondsPerLine.toFixed(2)} us`);
    console.log(`${prefix}_${mode}_vs_inkjs ${(theirs.microsecondsPerLine / ours.microsecondsPerLine).toFixed(1)} x`);
  }
}
