import {execFile} from 'node:child_process';
import {createHash, randomUUID} from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

const cacheHome = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
const cacheFolder = path.join(cacheHome, 'fablewick', 'generate');

let freeSlots = os.availableParallelism();
const waitingForSlot = [];

function hashOf(inputs) {
  const hash = createHash('sha256');
  for (const input of inputs) {
    const bytes = Buffer.isBuffer(input) ? input : Buffer.from(JSON.stringify(input) ?? '');
    hash.update(`${bytes.length}:`).update(bytes);
  }
  return hash.digest('hex');
}

/**
 * Returns the path of a file in the user's cache, calling `produce(path)` to write it only when
 * no checkout has made it from the same `inputs` (a list of buffers and JSON values) before.
 */
export async function cached(extension, inputs, produce) {
  const file = path.join(cacheFolder, `${hashOf(inputs)}.${extension}`);
  if (fs.existsSync(file)) return file;

  fs.mkdirSync(cacheFolder, {recursive: true});
  const unfinished = path.join(cacheFolder, `unfinished-${randomUUID()}.${extension}`);
  try {
    await produce(unfinished);
    fs.renameSync(unfinished, file);
  } finally {
    fs.rmSync(unfinished, {force: true});
  }
  return file;
}

/** Runs a program without a shell, one per core at a time, and returns what it printed. */
export async function run(program, args, {input} = {}) {
  if (freeSlots > 0) freeSlots--;
  else await new Promise((resolve) => waitingForSlot.push(resolve));
  try {
    const options = {encoding: 'buffer', maxBuffer: Infinity};
    const running = promisify(execFile)(program, args.map(String), options);
    running.child.stdin.on('error', () => {}); // The exit status tells why it stopped reading.
    running.child.stdin.end(input);
    return (await running).stdout;
  } finally {
    const next = waitingForSlot.shift();
    if (next) next();
    else freeSlots++;
  }
}
