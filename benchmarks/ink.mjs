// Times our Ink interpreter beside inkjs on the same random walk through a generated story and one of our own, both
// read again from the start whenever they end. Each side reads for a second or more a round, so that warming up
// weighs little, and the rounds of the two take turns, so that a busy moment of the machine falls on both; the medians
// of the rounds count.
// Usage: node benchmarks/ink.mjs [build/release/bin/ink-bench]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Story } from 'inkjs/full';
import { compileInk } from '../tools/pack/CompileInk.mjs';

const SCENES = 80;
const STATS = 60;
/** Both sides read this many lines first, to check that they print the same text. */
const CHECK_LINES = 10_000;
const ROUND_SECONDS = 1;
const ROUNDS = 5;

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

function walk(json, mode, lines) {
  const story = new Story(json);
  story.state.storySeed = SEED;
  let random = 1;
  let textBytes = 0;
  let read = 0;
  const start = performance.now();
  while (read < lines) {
    if (!story.canContinue && story.currentChoices.length === 0) {
      story.ResetState(); // The story has ended: read it again.
      story.state.storySeed = SEED;
    } else if (!story.canContinue) {
      random = (random * 48271) % 2147483647;
      story.ChooseChoiceIndex(random % story.currentChoices.length);
    }
    const line = story.Continue();
    textBytes += Buffer.byteLength(line, 'utf8');
    if (hasText(line)) read++;
    if (mode === 'save') story.state.toJson();
  }
  return { microsecondsPerLine: ((performance.now() - start) * 1000) / lines, textBytes };
}

const seconds = (run, lines) => (run.microsecondsPerLine * lines) / 1e6;

/** How many lines make a round of `read` last a second or more. */
function linesForARound(read) {
  let lines = CHECK_LINES;
  for (;;) {
    const taken = seconds(read(lines), lines);
    if (taken >= ROUND_SECONDS) return lines;
    // A quarter more than the estimate, so that a slightly quicker round still lasts long enough.
    lines = Math.ceil(lines * Math.min(10, (1.25 * ROUND_SECONDS) / Math.max(taken, 1e-3)));
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const program = process.argv[2] ?? 'build/release/bin/ink-bench';
// One of our own chapters in Russian, as the content build leaves it beside the program.
const russianStory = path.join(path.dirname(program), '../content/host/ink/24/ru.json');
const stories = [
  { prefix: 'ink', json: compileInk('bench.ink', { read: source }) },
  { prefix: 'ink_story24_ru', json: readFileSync(russianStory, 'utf8') },
];
for (const { prefix, json } of stories) {
  for (const mode of ['continue', 'save']) {
    const ours = (lines) => JSON.parse(execFileSync(program, [String(lines), mode], { input: json }));
    const theirs = (lines) => walk(json, mode, lines);
    if (ours(CHECK_LINES).textBytes !== theirs(CHECK_LINES).textBytes) {
      throw new Error(`${prefix}: the two walks printed different text`);
    }
    const sides = [ours, theirs].map((read) => ({ read, lines: linesForARound(read), runs: [] }));
    for (let round = 0; round < ROUNDS; round++) {
      for (const side of sides) side.runs.push(side.read(side.lines));
    }
    const [ourRuns, theirRuns] = sides.map((side) => side.runs.map((run) => run.microsecondsPerLine));
    // Each ratio is of two rounds next to each other in time, so that a machine that grows busier or quieter
    // meanwhile changes it little.
    const ratios = ourRuns.map((ours, round) => theirRuns[round] / ours);
    console.log(`${prefix}_${mode}_per_line ${median(ourRuns).toFixed(2)} us`);
    console.log(`${prefix}_${mode}_vs_inkjs ${median(ratios).toFixed(1)} x`);
  }
}
