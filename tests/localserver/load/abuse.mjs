// Puts the server binary under one kind of abuse from 127.0.0.2 while a player on 127.0.0.1 goes on playing, and
// measures how the player fares: the slowest of its requests and the server's peak resident memory.
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, mkdirSync} from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {Worker, isMainThread, parentPort, workerData} from 'node:worker_threads';

const PLAYER = '127.0.0.1';
const ABUSER = '127.0.0.2';
const MiB = 1 << 20;
/** The file that readers and ranges ask for, as large as a story's biggest bundle. */
const BUNDLE = 'bundle.bin';
const BUNDLE_BYTES = 10 * MiB;
/** How long each abuse runs while the player plays. */
const ABUSE_MS = 6000;
/** A reply slower than this counts as this slow. */
const PATIENCE_MS = 10000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const form = (fields) => new URLSearchParams(fields).toString();

/** One POST of a form, from the given address; gives the status and body, or status 0 when no reply came in time. */
function post(port, path, fields, localAddress = PLAYER) {
  const body = Buffer.from(typeof fields === 'string' ? fields : form(fields));
  return new Promise((resolve) => {
    const request = http.request(
      {
        host: '127.0.0.1',
        port,
        path: '/' + path,
        method: 'POST',
        localAddress,
        agent: false,
        timeout: PATIENCE_MS,
        headers: {'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': body.length},
      },
      (response) => {
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => resolve({status: response.statusCode, body: Buffer.concat(chunks).toString()}));
        response.on('error', () => resolve({status: 0, body: ''}));
      },
    );
    request.on('timeout', () => request.destroy());
    request.on('error', () => resolve({status: 0, body: ''}));
    request.end(body);
  });
}

async function register(port, device, localAddress = PLAYER) {
  const reply = await post(port, '0211Php/AllInsertNewPlayerWhitoutemail.php',
                           {OurId: device, accountType: '1', accountId: device}, localAddress);
  if (reply.status !== 200) throw new Error(`registration failed with ${reply.status}`);
  return {playerId: String(JSON.parse(reply.body).PlayerId), OurId: device};
}

/** A save as large as a long chapter's. */
const chapterSave = (player) => ({
  ...player,
  storyId: '24',
  slotId: '0',
  bookId: '1',
  chapterId: '2',
  storyStatus: '1',
  progress: JSON.stringify({flow: 'x'.repeat(20000)}),
});

// The player: asks for the version and saves a chapter, again and again, while new games register beside it; and
// reports the slowest of these requests.
if (!isMainThread) {
  const {port, player} = workerData;
  let slowest = 0;
  const failures = [];
  let stopping = false;
  let round = 0;
  parentPort.on('message', () => (stopping = true));
  while (!stopping) {
    const device = `new-game-${++round}`;
    for (const [path, fields] of [
      ['0211Php/LoadVersion.php', {id: '1'}],
      ['0211Php/progress/updateSlot.php', chapterSave(player)],
      ['0211Php/AllInsertNewPlayerWhitoutemail.php', {OurId: device, accountType: '1', accountId: device}],
    ]) {
      const start = performance.now();
      const reply = await post(port, path, fields);
      slowest = Math.max(slowest, reply.status === 200 ? performance.now() - start : PATIENCE_MS);
      if (reply.status !== 200 && failures.length < 5) failures.push(`${path}: ${reply.status}`);
    }
    await sleep(150);
  }
  parentPort.postMessage({slowest, failures});
}

function startServer(binary) {
  const folder = mkdtempSync(join(tmpdir(), 'fablewick-load-'));
  mkdirSync(join(folder, 'host'));
  writeFileSync(join(folder, 'host', BUNDLE), Buffer.alloc(BUNDLE_BYTES, 7));
  const child = spawn(binary, ['--data', join(folder, 'data'), '--content', join(folder, 'host'), '--seed',
                               'content/_server', '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
    // The sanitizers' quarantine would hold freed bodies and hide what the server gives back.
    env: {...process.env, ASAN_OPTIONS: 'quarantine_size_mb=8:allocator_release_to_os_interval_ms=100'},
  });
  return new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (text) => {
      output += text;
      const served = output.match(/Serving http:\/\/[\d.]+:(\d+)\//);
      if (served) resolve({child, folder, port: Number(served[1])});
    });
    child.on('exit', (code) => reject(new Error(`the server ended with ${code} before it served`)));
  });
}

function peakMemoryMb(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(status.match(/VmHWM:\s+(\d+) kB/)[1]) / 1024;
}

function folderBytes(folder) {
  let bytes = 0;
  for (const entry of readdirSync(folder, {withFileTypes: true})) {
    const path = join(folder, entry.name);
    bytes += entry.isDirectory() ? folderBytes(path) : statSync(path).size;
  }
  return bytes;
}

/**
 * Keeps `count` connections from the abuser open until `until`, each doing `use(socket)`; one that the server closes
 * is opened again.
 */
function keepConnections(port, count, until, use) {
  const connections = [];
  const open = () => {
    if (performance.now() >= until) return;
    const socket = net.connect({host: '127.0.0.1', port, localAddress: ABUSER});
    socket.on('error', () => {});
    socket.on('close', () => setTimeout(open, 20));
    socket.on('connect', () => use(socket));
    connections.push(socket);
  };
  for (let i = 0; i < count; i++) open();
  return async () => {
    while (performance.now() < until) await sleep(100);
    for (const socket of connections) socket.destroy();
  };
}

/** Sends a request again and again on `lanes` connections until `until`, and counts the replies by status. */
async function repeat(lanes, until, send) {
  const statuses = {};
  await Promise.all(Array.from({length: lanes}, async () => {
    while (performance.now() < until) {
      const {status} = await send();
      statuses[status] = (statuses[status] ?? 0) + 1;
    }
  }));
  return statuses;
}

const head = (path, length, more = '') =>
  `POST /${path} HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ${length}\r\n${more}\r\n`;

/** What the player may suffer under any abuse. */
export const LIMITS = {worst_ms: 1000, peak_memory_mb: 300};

/** Beyond `LIMITS`, what each abuse must not achieve. */
export const EXPECTATIONS = {
  malformed_migration: ({statuses}) => statuses[400] > 0 && Object.keys(statuses).every((status) => status === '400'),
  range_amplification: ({largest_answer_mb}) => largest_answer_mb <= BUNDLE_BYTES / MiB,
  large_saves: ({statuses}) => statuses[200] > 0,
  disk: ({stored_mb, statuses}) => stored_mb < 100 && statuses[413] > 0 && statuses[404] > 0,
  statistics: ({statuses}) => (statuses[200] ?? 0) <= 60 && statuses[429] > 0,
};

/** Each abuse runs until `until` and may give figures of its own. */
export const CASES = {
  // Bodies that declare the largest size and then come a byte a second.
  slow_bodies: async ({port, until}) => {
    await keepConnections(port, 3, until, (socket) => {
      socket.write(head('0211Php/progress/migrate.php', 32 * MiB));
      const timer = setInterval(() => socket.write('x'), 1000);
      socket.on('close', () => clearInterval(timer));
    })();
  },

  // Connections that never send a byte.
  idle_connections: async ({port, until}) => {
    await keepConnections(port, 1000, until, () => {})();
  },

  // Request heads that come a line at a time.
  header_tricklers: async ({port, until}) => {
    await keepConnections(port, 400, until, (socket) => {
      socket.write('POST /0211Php/LoadVersion.php HTTP/1.1\r\n');
      const timer = setInterval(() => socket.write('X-Slow: 1\r\n'), 300);
      socket.on('close', () => clearInterval(timer));
    })();
  },

  // A migration that is nothing but the start of ever deeper lists.
  malformed_migration: async ({port, until}) => {
    const abuser = await register(port, 'abuser', ABUSER);
    const body = `${form(abuser)}&migration=${'['.repeat(30 * MiB)}`;
    return {statuses: await repeat(1, until, () => post(port, '0211Php/progress/migrateStartProgress.php', body, ABUSER))};
  },

  // Readers of the largest file that take a little of it each second.
  slow_readers: async ({port, until}) => {
    await keepConnections(port, 300, until, (socket) => {
      socket.write(`GET /${BUNDLE} HTTP/1.1\r\nHost: x\r\n\r\n`);
      socket.on('data', () => {
        socket.pause();
        setTimeout(() => socket.resume(), 1000);
      });
    })();
  },

  // Requests for the whole file many times over in one answer, read as fast as it comes.
  range_amplification: async ({port, until}) => {
    const ranges = Array(1000).fill('0-').join(',');
    let largest = 0;
    await keepConnections(port, 10, until, (socket) => {
      socket.write(`GET /${BUNDLE} HTTP/1.1\r\nHost: x\r\nRange: bytes=${ranges}\r\n\r\n`);
      let head = '';
      socket.on('data', (chunk) => {
        if (head.includes('\r\n\r\n')) return;
        head += chunk.toString('latin1', 0, 4096);
        const length = head.match(/Content-Length: (\d+)/i);
        if (length) largest = Math.max(largest, Number(length[1]));
      });
    })();
    return {largest_answer_mb: largest / MiB};
  },

  // The largest saves that the server takes, on many connections at once.
  large_saves: async ({port, until}) => {
    const abuser = await register(port, 'abuser', ABUSER);
    const save = form({...chapterSave(abuser), progress: 'x'.repeat(8 * MiB - 1024)});
    return {statuses: await repeat(12, until, () => post(port, '0211Php/progress/updateSlot.php', save, ABUSER))};
  },

  // Saves and checkpoints of the largest size, in ever new slots and chapters of stories that are and are not offered.
  disk: async ({port, until, folder}) => {
    const abuser = await register(port, 'abuser', ABUSER);
    const progress = 'x'.repeat(8 * MiB - 1024);
    const stories = ['1', '13', '16', '17', '19', '20', '22', '23', '24', '1000'];
    let write = 0;
    const statuses = await repeat(2, until, () => {
      const n = write++;
      const script = n % 2 ? 'saveStartChapter' : 'updateSlot';
      const fields = {...chapterSave(abuser), storyId: stories[n % stories.length], slotId: String((n >> 1) % 5),
                      chapterId: String(n), progress};
      return post(port, `0211Php/progress/${script}.php`, form(fields), ABUSER);
    });
    return {statuses, stored_mb: folderBytes(join(folder, 'data')) / MiB};
  },

  // End-of-chapter statistics as fast as they are answered.
  statistics: async ({port, until}) => {
    let chapter = 0;
    const statuses = await repeat(4, until, () =>
      post(port, 'VeskaPhp/SendEndChapterStatistic.php', {Story: '24', Book: '1', Seria: String(++chapter % 1000)},
           ABUSER));
    return {statuses, statistics_per_s: (statuses[200] ?? 0) / (ABUSE_MS / 1000)};
  },
};

/** Runs one case on a fresh server: the player's slowest request in ms, the peak memory in MB, and the case's own. */
export async function measure(binary, name) {
  const server = await startServer(binary);
  try {
    const player = await register(server.port, 'player');
    const playing = new Worker(new URL(import.meta.url), {workerData: {port: server.port, player}});
    const played = new Promise((resolve) => playing.once('message', resolve));
    await sleep(300);
    const figures = (await CASES[name]({port: server.port, until: performance.now() + ABUSE_MS, folder: server.folder})) ?? {};
    playing.postMessage('stop');
    const {slowest, failures} = await played;
    await playing.terminate();
    return {worst_ms: slowest, peak_memory_mb: peakMemoryMb(server.child.pid), failures, ...figures};
  } finally {
    server.child.kill('SIGKILL');
    rmSync(server.folder, {recursive: true, force: true});
  }
}
