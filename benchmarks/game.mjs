// Measures the game beside a bare window, and prints one `name value unit` line for each figure.
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const BIN = 'build/release/bin';
const STARTS = 11;
const env = {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'};

const report = (name, value, unit) => console.log(`${name} ${Number(value.toPrecision(3))} ${unit}`);

/** The `name value` lines of a program's output. */
function figuresOf(program, ...args) {
  const lines = execFileSync(join(BIN, program), args, {env, encoding: 'utf8'}).trim().split('\n');
  return Object.fromEntries(lines.map((line) => line.split(' ')).map(([name, value]) => [name, Number(value)]));
}

/** Seconds from the launch until the program speaks of its first frame. */
function timeToFirstFrame(program, args) {
  return new Promise((resolve, reject) => {
    const start = performance.now();
    const child = spawn(join(BIN, program), args, {env, stdio: ['ignore', 'pipe', 'pipe']});
    let seconds;
    const listen = (text) => {
      if (seconds || !text.includes('first frame')) return;
      seconds = (performance.now() - start) / 1000;
      child.kill('SIGKILL');
    };
    child.stdout.on('data', listen);
    child.stderr.on('data', listen);
    child.on('close', () => (seconds ? resolve(seconds) : reject(new Error(`${program} drew no frame`))));
  });
}

const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];

// The two take turns, so that a change in the machine's load weighs on both alike.
const bareStarts = [];
const gameStarts = [];
const data = mkdtempSync(join(tmpdir(), 'fablewick-bench-'));
for (let start = 0; start < STARTS; start++) {
  bareStarts.push(await timeToFirstFrame('bare-window', []));
  gameStarts.push(await timeToFirstFrame('fablewick', ['--data', data]));
}
rmSync(data, {recursive: true});
const bareStart = median(bareStarts);
const gameStart = median(gameStarts);
report('bare_first_frame', bareStart, 's');
report('first_frame_vs_bare', gameStart / bareStart, 'x');

const bareMemory = figuresOf('bare-window').peak_memory;
const chapter = figuresOf('game-bench', 'chapter');
report('bare_memory', bareMemory, 'MB');
report('story_memory_over_bare', chapter.peak_memory - bareMemory, 'MB');
report('phone_story_memory_over_bare', figuresOf('game-bench', 'phone-story').peak_memory - bareMemory, 'MB');
report('jigsaw_memory_over_bare', figuresOf('game-bench', 'jigsaw-memory').peak_memory - bareMemory, 'MB');
report('frame_cpu_median', chapter.median, 'ms');
report('frame_cpu_p99', chapter.p99, 'ms');

// What 20 further story entries keep once the game is warm, as a share of its warm memory: see `MeasureGrowth` in
// game/main.cpp. `game-bench growth --leak 100` keeps 100 KB more at each entry, which reads some 1.3 % higher.
report('memory_growth', figuresOf('game-bench', 'growth').growth, '%');
report('idle_cpu', 100 * figuresOf('game-bench', 'idle').share, '%');
const board = figuresOf('game-bench', 'jigsaw-ready');
report('jigsaw_board_ready', board.ready, 'ms');
report('jigsaw_deal_longest_frame', board.longest_frame, 'ms');
report('jigsaw_drag_frame_p99', figuresOf('game-bench', 'jigsaw-drag').p99, 'ms');
