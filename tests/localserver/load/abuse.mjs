// Puts the server binary under one kind of abuse, from 127.0.0.2 and up, while a player on 127.0.0.1 goes on playing,
// and measures how the player fares: the slowest of its requests and the server's peak resident memory.
import {spawn, spawnSync} from 'node:child_process';
import {
  closeSync, existsSync, mkdtempSync, openSync, readFileSync, readdirSync, readlinkSync, rmSync, statSync, statfsSync,
  writeFileSync, writeSync, mkdirSync,
} from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {Worker, isMainThread, parentPort, workerData} from 'node:worker_threads';

const PLAYER = '127.0.0.1';
/** The address of the proxy, in the cases that put the server behind one. */
const PROXY = '127.0.0.5';
const MiB = 1 << 20;
/** The file that readers and ranges ask for, as large as a story's biggest bundle. */
const BUNDLE = 'bundle.bin';
const BUNDLE_BYTES = 10 * MiB;
/** As large as the largest jigsaw's bundle. */
const JIGSAW = 'jigsaw.bin';
const JIGSAW_BYTES = 9 * MiB;
/** How long an abuse runs while the player plays, unless its case says otherwise. */
const ABUSE_S = 6;
/** A reply slower than this counts as none. */
const PATIENCE_MS = 10000;
/** The player gives up a try this late, and sends it again. */
const PLAYER_PATIENCE_MS = 5000;
/** The player sends a refused request again after this long, as the game does. */
const RETRY_MS = 200;
/** What counts as refused: busy, too many, or no answer. */
const REFUSALS = new Set([0, 429, 503]);
/** Once the abuse is over, a request that is still not answered after this long counts as never answered. */
const LAST_WAIT_MS = 5000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const form = (fields) => new URLSearchParams(fields).toString();

/** The attackers' addresses: the one given, those listed, or as many as given from 127.0.0.2 up. */
export const addresses = (from) =>
  typeof from === 'string' ? [from]
  : Array.isArray(from) ? from
  : Array.from({length: from}, (_, index) => `127.0.0.${2 + index}`);

/**
 * One POST of a form, from the given address with extra headers; gives the status and body, or status 0 when no reply
 * came in time.
 */
function post(port, path, fields, localAddress = PLAYER, headers = {}, patience = PATIENCE_MS) {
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
        timeout: patience,
        headers: {'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': body.length, ...headers},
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

const registration = (device) => ({OurId: device, accountType: '1', accountId: device});

async function register(port, device, localAddress = PLAYER, headers = {}) {
  const reply = await post(port, '0211Php/AllInsertNewPlayerWhitoutemail.php', registration(device), localAddress,
                           headers);
  if (reply.status !== 200) throw new Error(`registration failed with ${reply.status}`);
  return {playerId: String(JSON.parse(reply.body).PlayerId), OurId: device};
}

/** A save of a chapter, with the given progress: by default the few bytes of one just begun. */
const chapterSave = (player, progress = '{"flow":"start"}') => ({
  ...player,
  storyId: '24',
  slotId: '0',
  bookId: '1',
  chapterId: '2',
  storyStatus: '1',
  progress,
});

/** How the player reaches the server: from its own address, or through a proxy that names it. */
const PLAYS_DIRECTLY = {from: PLAYER, headers: {}};

// The player: asks for the version, saves a chapter and registers its device, as a game does at every start, in turn,
// again and again; a refused try is sent again, and a request's time runs until it is answered. Reports the slowest of
// each kind.
if (!isMainThread && workerData.saves) {
  sendSavesAsTold(workerData);
} else if (!isMainThread && workerData.own) {
  loadOwnProgressAsTold(workerData);
} else if (!isMainThread) {
  const {port, player, via} = workerData;
  const slowest = {};
  const failures = [];
  let refused = 0;
  let stoppedAt = null;
  parentPort.on('message', () => (stoppedAt = performance.now()));
  const ask = async (path, fields) => {
    const start = performance.now();
    while (true) {
      const {status} = await post(port, path, fields, via.from, via.headers, PLAYER_PATIENCE_MS);
      if (!REFUSALS.has(status)) return status;
      ++refused;
      if (stoppedAt !== null && performance.now() - Math.max(start, stoppedAt) > LAST_WAIT_MS) {
        return `never answered (last ${status})`;
      }
      await sleep(RETRY_MS);
    }
  };
  let isGivingUp = false;
  while (stoppedAt === null && !isGivingUp) {
    for (const [name, path, fields] of [
      ['version', '0211Php/LoadVersion.php', {id: '1'}],
      ['save', '0211Php/progress/updateSlot.php', chapterSave(player)],
      ['registration', '0211Php/AllInsertNewPlayerWhitoutemail.php', registration(player.OurId)],
    ]) {
      const start = performance.now();
      const status = await ask(path, fields);
      slowest[name] = Math.max(slowest[name] ?? 0, performance.now() - start);
      if (status !== 200 && failures.length < 5) failures.push(`${path}: ${status}`);
      isGivingUp = typeof status === 'string';
      if (isGivingUp) break;
    }
    await sleep(150);
  }
  parentPort.postMessage({slowest, refused, failures});
}

/** How a command runs in a mount namespace of its own, where the user is the superuser and may mount. */
const inNamespace = () => [...(process.getuid?.() === 0 ? [] : ['--user', '--map-root-user']), '--mount'];
/** Mounts a small disk of `mb` MiB over the folder named first, and runs the rest. */
const MOUNTING = 'mount -t tmpfs -o size="$0"m fablewick-load "$1" && shift && exec "$@"';

let isMountingPossible = null;
/** Whether this machine lets a process mount a small disk of its own, as a load case on a full disk needs. */
function canMountSmallDisk() {
  if (isMountingPossible === null) {
    const folder = mkdtempSync(join(tmpdir(), 'fablewick-mount-'));
    const tried = spawnSync('unshare', [...inNamespace(), '/bin/sh', '-c', MOUNTING, '1', folder, 'true'],
                            {stdio: 'ignore'});
    rmSync(folder, {recursive: true, force: true});
    isMountingPossible = tried.status === 0;
  }
  return isMountingPossible;
}

/**
 * What the server's files that have no name hold, in MiB: the long replies on the disk (`disk`) and those in memory
 * (`memory`). Both are gone with the server.
 */
function unnamedFilesMb(pid) {
  const held = {disk: 0, memory: 0};
  let descriptors = [];
  try {
    descriptors = readdirSync(`/proc/${pid}/fd`);
  } catch {}
  for (const descriptor of descriptors) {
    try {
      const target = readlinkSync(`/proc/${pid}/fd/${descriptor}`);
      const kind = target.startsWith('/memfd:') ? 'memory' : target.endsWith(' (deleted)') ? 'disk' : null;
      if (kind) held[kind] += statSync(`/proc/${pid}/fd/${descriptor}`).size / MiB;
    } catch {}
  }
  return held;
}

/**
 * Starts the server with its data folder on a disk of `diskMb` MiB of its own, when given, and with a limit on the
 * size of the files that it writes of `fileSizeBytes`, when given, as a service manager sets one: only the soft limit,
 * so that it can be lifted while the server runs, unless `isLimitHard`. With `countsFilesInMemory`, its peak memory
 * counts the files that it keeps in memory, which the system does not count as the process's. With `folder`, it starts
 * again on the data that a server started before left there.
 */
function startServer(binary, serverArguments,
                     {diskMb = 0, fileSizeBytes = 0, isLimitHard = false, countsFilesInMemory = false,
                      folder = null} = {}) {
  const isAgain = folder !== null;
  folder ??= mkdtempSync(join(tmpdir(), 'fablewick-load-'));
  const data = join(folder, 'data');
  if (!isAgain) {
    mkdirSync(join(folder, 'host'));
    mkdirSync(data);
    writeFileSync(join(folder, 'host', BUNDLE), Buffer.alloc(BUNDLE_BYTES, 7));
    writeFileSync(join(folder, 'host', JIGSAW), Buffer.alloc(JIGSAW_BYTES, 9));
  }
  const command = [binary, '--data', data, '--content', join(folder, 'host'), '--seed', 'content/_server', '--port',
                   '0', ...serverArguments];
  const limit = `--fsize=${fileSizeBytes}:${isLimitHard ? fileSizeBytes : 'unlimited'}`;
  const limited = fileSizeBytes ? ['prlimit', limit, '--', ...command] : command;
  const [program, ...programArguments] =
    diskMb ? ['unshare', ...inNamespace(), '/bin/sh', '-c', MOUNTING, String(diskMb), data, ...limited] : limited;
  const child = spawn(program, programArguments, {
    stdio: ['ignore', 'pipe', 'inherit'],
    // The sanitizers' quarantine would hold freed bodies and hide what the server gives back, and so would the part of
    // it that each thread keeps before it passes it on, a MiB for each of the server's many threads; the stacks that
    // they keep beside each thread's own would count as the server's memory, a few MiB for each of its threads.
    env: {...process.env,
          ASAN_OPTIONS: ['quarantine_size_mb=8', 'thread_local_quarantine_size_kb=64',
                         'allocator_release_to_os_interval_ms=100', 'detect_stack_use_after_return=0'].join(':')},
  });
  const server = {
    child,
    folder,
    /** The data folder as the server sees it, on its own disk where it has one. */
    data: diskMb ? `/proc/${child.pid}/root${data}` : data,
    ended: null,
    peakMemoryMb: 0,
    /** The processor time that the server has taken so far, in seconds, its threads' together. */
    cpuSeconds() {
      try {
        // The fields after the name, which is in parentheses and may hold anything; utime and stime are the 14th and
        // 15th of all, counted in the system's ticks of 1/100 s.
        const fields = readFileSync(`/proc/${child.pid}/stat`, 'utf8').split(') ')[1].split(' ');
        return (Number(fields[11]) + Number(fields[12])) / 100;
      } catch {
        return NaN;
      }
    },
    // Read while it runs too, since a server that fails ends before it can be asked.
    readPeakMemory() {
      try {
        const status = readFileSync(`/proc/${child.pid}/status`, 'utf8');
        const peak = Number(status.match(/VmHWM:\s+(\d+) kB/)[1]) / 1024;
        const now = countsFilesInMemory
                      ? Number(status.match(/VmRSS:\s+(\d+) kB/)[1]) / 1024 + unnamedFilesMb(child.pid).memory : 0;
        server.peakMemoryMb = Math.max(server.peakMemoryMb, peak, now);
      } catch {}
      return server.peakMemoryMb;
    },
  };
  const watching = setInterval(server.readPeakMemory, 100);
  return new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (text) => {
      output += text;
      const served = output.match(/Serving http:\/\/[\d.]+:(\d+)\//);
      if (!served) return;
      server.port = Number(served[1]);
      resolve(server);
    });
    child.on('exit', (code, signal) => {
      clearInterval(watching);
      server.ended = signal ?? code;
      reject(new Error(`the server ended with ${code} before it served`));
    });
  });
}

function folderBytes(folder) {
  let bytes = 0;
  for (const entry of readdirSync(folder, {withFileTypes: true})) {
    const path = join(folder, entry.name);
    bytes += entry.isDirectory() ? folderBytes(path) : statSync(path).size;
  }
  return bytes;
}

/** The room that the server keeps for one player's progress (`player_storage_mb`), and its largest save, in MiB. */
const ROOM_MB = 64;
const LARGEST_SAVE_MB = 8;
/**
 * How far the database's log may grow on a server that no abuse slows: the copier lets it pass 32 MiB by what the
 * writes add while it catches up, and then starts it again.
 */
const MOST_LOG_MB = 64;

/**
 * What the data folder holds, in MiB: the database, which keeps what the players stored, and its log, which holds the
 * latest writes until they are copied into it.
 */
function storedMb(folder) {
  const log = join(folder, 'data', 'server.db-wal');
  const log_mb = (existsSync(log) ? statSync(log).size : 0) / MiB;
  return {database_mb: folderBytes(join(folder, 'data')) / MiB - log_mb, log_mb};
}

/**
 * Keeps `count` connections from each attacking address (one, or a count of them) open until `until`, each doing
 * `use(socket)`; one that the server closes is opened again after `reopenMs`. The first are opened evenly over
 * `openOverMs`. With `readInto(socketOf)`, each reads what it is sent through the `onread` that this gives it rather
 * than through its 'data' events. Ends when they are closed.
 */
export async function keepConnections(port, from, count, until, use,
                                      {reopenMs = 20, openOverMs = 0, readInto = null} = {}) {
  const connections = new Set();
  const open = (localAddress) => {
    if (performance.now() >= until) return;
    let socket = null;
    const onread = readInto?.(() => socket);
    socket = net.connect({host: '127.0.0.1', port, localAddress, ...(onread ? {onread} : {})});
    socket.on('error', () => {});
    socket.on('close', () => {
      connections.delete(socket);
      setTimeout(() => open(localAddress), reopenMs);
    });
    socket.on('connect', () => use(socket));
    connections.add(socket);
  };
  for (let i = 0; i < count; i++) {
    for (const address of addresses(from)) open(address);
    if (openOverMs > 0) await sleep(openOverMs / count);
  }
  while (performance.now() < until) await sleep(100);
  for (const socket of connections) socket.destroy();
}

/**
 * Sends a request again and again on `lanes` connections of each attacking address until `until`, and counts the
 * replies by status. `send(address)` sends one.
 */
async function repeat(from, lanes, until, send) {
  const statuses = {};
  await Promise.all(addresses(from).flatMap((address) =>
    Array.from({length: lanes}, async () => {
      while (performance.now() < until) {
        const {status} = await send(address);
        statuses[status] = (statuses[status] ?? 0) + 1;
      }
    })));
  return statuses;
}

/** A player of its own for each attacking address. */
const registerEach = (port, from) =>
  Promise.all(addresses(from).map((address) => register(port, `abuser-${address}`, address)));

const head = (path, length, more = '') =>
  `POST /${path} HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ${length}\r\n${more}\r\n`;
const chunkedHead = (path) =>
  `POST /${path} HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n`;

/** What `/proc` says of this process's descriptors: the soft and the hard limit. */
function descriptorLimits() {
  const [, soft, hard] = readFileSync('/proc/self/limits', 'utf8').match(/Max open files\s+(\d+)\s+(\d+)/);
  return {soft: Number(soft), hard: Number(hard)};
}

/**
 * Keeps `count` idle connections from each of the attacking addresses until `until`, in as many processes as their
 * descriptors need: each raises its soft limit to the hard one, which one process of many connections may not hold.
 * The first are opened over `openOverMs`.
 */
async function keepIdleInProcesses(port, from, count, until, openOverMs) {
  const all = addresses(from);
  const perProcess = Math.min(5, Math.max(1, Math.floor((descriptorLimits().hard - 256) / count)));
  const holders = [];
  for (let first = 0; first < all.length; first += perProcess) {
    const holder = spawn('/bin/sh',
                         ['-c', 'ulimit -n "$(ulimit -Hn)" && exec "$0" "$@"', process.execPath,
                          new URL('./hold.mjs', import.meta.url).pathname, String(port), String(count),
                          String(Math.round(until - performance.now())), String(openOverMs),
                          ...all.slice(first, first + perProcess)],
                         {stdio: 'inherit'});
    holders.push(new Promise((resolve) => holder.on('exit', resolve)));
  }
  await Promise.all(holders);
}

/** Bodies that declare `length` and then come a byte a second, from `count` connections of each address. */
const tricklingBodies = (port, from, count, until, path, length) =>
  keepConnections(port, from, count, until, (socket) => {
    socket.write(head(path, length));
    const timer = setInterval(() => socket.write('x'), 1000);
    socket.on('close', () => clearInterval(timer));
  });

/** Readers of the file that take one piece of it every `pauseMs`. */
const slowReaders = (port, from, count, until, file, pauseMs) =>
  keepConnections(port, from, count, until, (socket) => {
    socket.write(`GET /${file} HTTP/1.1\r\nHost: x\r\n\r\n`);
    socket.on('data', () => {
      socket.pause();
      setTimeout(() => socket.resume(), pauseMs);
    });
  });

/** A migration of `records` checkpoints whose form body is about `bytes` long. */
function migrationBody(player, records, bytes) {
  const progress = 'x'.repeat(Math.floor(bytes / records) - 160);
  const checkpoints = Array.from({length: records}, (_, index) =>
    ({SlotId: 0, StoryId: 24, Book: 1, Chapter: index + 1, StoryStatus: 1, ProgressJson: progress}));
  const migration = {Stories: [], Slots: [], SlotsOnStartBook: [], SlotsOnStartChapter: checkpoints};
  return form({...player, migration: JSON.stringify(migration)});
}

/** A player of its own for each of the attacking addresses, and its largest save, by address. */
async function largeSavesOf(port, from) {
  const players = new Map((await registerEach(port, from)).map((player, index) => [addresses(from)[index], player]));
  const progress = 'x'.repeat(8 * MiB - 1024);
  return new Map([...players].map(([address, player]) => [address, form(chapterSave(player, progress))]));
}

/**
 * The largest saves of players of their own, one at a time from each of the attacking addresses, until `until`: those
 * of `largeSavesOf`, made first unless given.
 */
async function largeSavesOfOthers(port, from, until, given = null) {
  const saves = given ?? await largeSavesOf(port, from);
  return repeat(from, 1, until, (address) =>
    post(port, '0211Php/progress/updateSlot.php', saves.get(address), address));
}

/** Where the player of the order cases plays from: its device, and a second device of its own on another address. */
const ORDERLY = '127.0.0.20';
const SECOND_DEVICE = '127.0.0.21';
/** Larger than the 64 KiB below which a write counts as small. */
const LARGER_SAVE_BYTES = 100 * 1024;
/** How long after the larger write of a round the later one is sent: long enough for the first to wait its turn. */
const LATER_MS = 50;

/** A player of its own, registered from `address`, with the access token that its second device proves itself by. */
async function playerWithToken(port, device, address) {
  const {playerId, OurId} = await register(port, device, address);
  const login = await post(port, '0211Php/auth/refreshRefreshingToken.php', {playerId, password: OurId}, address);
  return {playerId, OurId, token: JSON.parse(login.body).AccessToken};
}

/**
 * Rounds of two writes of one player while others' saves of 8 MiB keep the writes busy from three addresses: the
 * first larger than 64 KiB, so that it waits its turn, and the second small, sent a moment later.
 * `round(player, index)` sends both and the read that follows, and tells whether the later write stood, or null when
 * a write was refused. Counts the rounds and those in which the earlier write stood.
 */
async function laterWritesStand(port, until, round) {
  const player = await playerWithToken(port, 'orderly', ORDERLY);
  const figures = {rounds: 0, earlier_stood: 0, refused_rounds: 0};
  const playing = (async () => {
    await sleep(500);  // Until the others' saves queue up.
    for (let index = 0; performance.now() < until; ++index) {
      const stood = await round(player, index);
      if (stood === null) {
        ++figures.refused_rounds;
        continue;
      }
      ++figures.rounds;
      if (!stood) ++figures.earlier_stood;
    }
  })();
  const [others] = await Promise.all([largeSavesOfOthers(port, 3, until), playing]);
  return {...figures, others};
}

/**
 * The two saves of one slot in a round: the larger one from the player's device, the later one from `later.from`,
 * proven by `later.credentials` and `later.headers`.
 */
async function twoSavesOfASlot(port, player, index, later) {
  const save = (credentials, progress) => ({...chapterSave(credentials, progress), slotId: '1'});
  const earlierProgress = JSON.stringify({round: index, pad: 'e'.repeat(LARGER_SAVE_BYTES)});
  const laterProgress = JSON.stringify({round: index});
  const {playerId, OurId} = player;
  const earlier = post(port, '0211Php/progress/updateSlot.php', save({playerId, OurId}, earlierProgress), ORDERLY);
  await sleep(LATER_MS);
  const second = await post(port, '0211Php/progress/updateSlot.php', save(later.credentials, laterProgress),
                            later.from, later.headers);
  if ((await earlier).status !== 200 || second.status !== 200) return null;
  const read = await post(port, '0211Php/progress/getSlot.php', {playerId, OurId, storyId: '24', slotId: '1'}, ORDERLY);
  return JSON.parse(read.body).Slot.ProgressJson === laterProgress;
}

/** Addresses that send forged writes, apart from those of `addresses`. */
const FORGERS = Array.from({length: 8}, (_, index) => `127.0.0.${50 + index}`);
/**
 * How long a connection of theirs waits before it sends the next: what is refused at once would otherwise come back
 * thousands of times a second, which would measure the machine rather than the order of the writes.
 */
const FORGERY_PAUSE_MS = 500;

/** Where a player of its own saves beside the one whom forged writes name. */
const BYSTANDER = '127.0.0.30';

/**
 * What a case of forged writes needs: the saves of 8 MiB of 12 others, the player that plays beside each case (its
 * device is 'player'), whom the forged body names, a bystander whom nothing names, and the forged body itself, made by
 * `forge` from the fields that name the player with a device id not its own.
 */
async function forgeries(port, forge) {
  const named = {playerId: await playerIdOf(port), OurId: 'player'};
  return {saves: await largeSavesOf(port, 12), named, unnamed: await register(port, 'bystander', BYSTANDER),
          forged: forge({playerId: named.playerId, OurId: 'forged'})};
}

/** Small saves one after another until `until`, of the named player and of the bystander: each one's mean, in ms. */
async function savesOfNamedAndUnnamed(port, until, {named, unnamed}) {
  const meanOfSaves = async (player, address) => {
    const times = [];
    while (performance.now() < until) {
      const start = performance.now();
      await post(port, '0211Php/progress/updateSlot.php', {...chapterSave(player), slotId: '2'}, address);
      times.push(performance.now() - start);
      await sleep(50);
    }
    return Math.round(times.reduce((sum, time) => sum + time, 0) / Math.max(times.length, 1));
  };
  const [named_save_ms, unnamed_save_ms] =
    await Promise.all([meanOfSaves(named, PLAYER), meanOfSaves(unnamed, BYSTANDER)]);
  return {named_save_ms, unnamed_save_ms};
}

/** Whether the saves of the player whom writes name fared as those of a player whom nothing names. */
const savesAsUnnamed = ({named_save_ms, unnamed_save_ms}) => named_save_ms < 2 * unnamed_save_ms + 50;

/** The id of the player that plays beside each case: its device, registered again, gets it. */
const playerIdOf = async (port) => (await register(port, 'player')).playerId;

/** The sizes of a large save, and how long after it arrives whole a small save of the same slot arrives. */
const LARGE_THEN_SMALL = [[8 * MiB - 1024, 0], [8 * MiB - 1024, 5], [8 * MiB - 1024, 20], [8 * MiB - 1024, 50],
                          [2 * MiB, 10], [1 * MiB, 5], [100 * 1024, 1]];
const ROUNDS_OF_EACH = 4;

/**
 * Sends the large save all but its last byte, then that byte 300 ms later, and `laterMs` after it the small save on a
 * connection of its own; gives the statuses of both. Each goes to `updateSlot`, or to the script of progress that
 * `scripts` names, or to the path that it gives, from the addresses that it gives; the small one with
 * `scripts.laterHeaders`.
 */
async function largeThenSmall(port, body, laterMs, laterFields, scripts = {}) {
  const {earlier: earlierScript = 'updateSlot', later: laterScript = 'updateSlot'} = scripts;
  const {earlierPath = `0211Php/progress/${earlierScript}.php`, laterPath = `0211Php/progress/${laterScript}.php`,
         earlierFrom = ORDERLY, laterFrom = ORDERLY, laterHeaders = {}} = scripts;
  const bytes = Buffer.from(body);
  const socket = net.connect({host: '127.0.0.1', port, localAddress: earlierFrom});
  const earlier = new Promise((resolve) => {
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('close', () =>
      resolve(Number(Buffer.concat(chunks).toString('latin1').match(/^HTTP\/1\.1 (\d+)/)?.[1] ?? 0)));
    socket.on('error', () => {});
  });
  await new Promise((resolve) => socket.once('connect', resolve));
  socket.write(head(earlierPath, bytes.length));
  socket.write(bytes.subarray(0, bytes.length - 1));
  await sleep(300);
  socket.write(bytes.subarray(bytes.length - 1));
  if (laterMs > 0) await sleep(laterMs);
  const later = post(port, laterPath, laterFields, laterFrom, laterHeaders);
  return [await earlier, (await later).status];
}

/** Where the players who only read play from, beside writers that fill the line of writes. */
const READERS = ['127.0.0.41', '127.0.0.42', '127.0.0.43', '127.0.0.44'];

/** Counts a status among those of its kind. */
const count = (statuses, status) => {
  statuses[status] = (statuses[status] ?? 0) + 1;
};

/**
 * Rounds of a large write of the player that arrives whole a moment before a small one of the same records, for each
 * of `pairs`: `{before, earlier, later, delays, stood}`, where `before(port, player, round)`, if given, makes what the
 * round needs and may give the player whose writes the round sends, `earlier(player, round)` gives the large write's
 * script (or `path`), fields and where it comes `from`, `later(player, round)` the small one's, and with which
 * `headers`, and `stood(port, player, round)` whether what both changed stands as it would have, had they come one
 * after another. Counts the rounds in which something was lost, by the small write's delay, and the statuses of each
 * kind of write.
 */
async function pairsOfWrites(port, given, pairs, rounds) {
  const figures = {rounds: 0, lost: 0, lost_at_ms: {}, earlier_statuses: {}, later_statuses: {}};
  for (const {before, earlier, later, delays, stood} of pairs) {
    for (const laterMs of delays) {
      for (let round = 0; round < rounds; ++round) {
        const index = figures.rounds;
        const player = (await before?.(port, given, index)) ?? given;
        const first = earlier(player, index);
        const second = later(player, index);
        const [earlierStatus, laterStatus] = await largeThenSmall(port, form(first.fields), laterMs, second.fields, {
          earlier: first.script, later: second.script, earlierPath: first.path, laterPath: second.path,
          earlierFrom: first.from, laterFrom: second.from, laterHeaders: second.headers,
        });
        count(figures.earlier_statuses, earlierStatus);
        count(figures.later_statuses, laterStatus);
        if (!await stood(port, player, index)) {
          ++figures.lost;
          count(figures.lost_at_ms, laterMs);
        }
        ++figures.rounds;
      }
    }
  }
  return figures;
}

/** Whether every round of `pairsOfWrites` kept both changes, and both of its writes were answered 200. */
const bothStood = (pairs, rounds) => ({rounds: played, lost, earlier_statuses, later_statuses}) =>
  played === rounds * pairs.reduce((sum, {delays}) => sum + delays.length, 0) && lost === 0 &&
  earlier_statuses[200] === played && later_statuses[200] === played;

/** A playthrough of about `bytes` that tells its round. */
const paddedProgress = (round, bytes) => JSON.stringify({round, pad: 'p'.repeat(bytes)});
const roundOf = (progress) => JSON.parse(progress).round;

/** How the order cases read one slot of story 24, with its story. */
async function readSlot(port, player, slotId) {
  const reply = await post(port, '0211Php/progress/loadStoryProgress.php', {...player, storyId: '24', slotId}, ORDERLY);
  return JSON.parse(reply.body);
}

/** Writes that change part of a slot or of its story a moment after a large save of it, as the game sends them. */
const PARTIAL_AFTER_LARGE = [
  {
    earlier: (player, round) =>
      ({script: 'updateSlot', fields: {...chapterSave(player, paddedProgress(round, MiB)), slotId: '1'}}),
    later: (player, round) =>
      ({script: 'changeSlotName', fields: {...player, storyId: '24', slotId: '1', name: `name ${round}`}}),
    delays: [0, 2, 5, 10],
    stood: async (port, player, round) => {
      const {Slot} = await readSlot(port, player, '1');
      return Slot.Name === `name ${round}` && roundOf(Slot.ProgressJson) === round;
    },
  },
  {
    earlier: (player, round) => ({
      script: 'updateStoryProgress',
      fields: {...chapterSave(player, paddedProgress(round, 7 * MiB)), activeSlot: '0', dataJson: `{"round":${round}}`},
    }),
    later: (player, round) =>
      ({script: 'changeActiveSlot', fields: {...player, storyId: '24', newActiveSlot: String(1 + round % 2)}}),
    delays: [5, 20],
    stood: async (port, player, round) => {
      const {Slot, StoryData} = await readSlot(port, player, '0');
      return roundOf(Slot.ProgressJson) === round && roundOf(StoryData.DataJson) === round &&
        StoryData.ActiveSlot === 1 + round % 2;
    },
  },
];

/** A checkpoint of a chapter of book 5 of slot 1 in each round: one that the slot has none of, or one that it has. */
const checkpointOfRound = (player, round, progress) =>
  ({...player, storyId: '24', slotId: '1', bookId: '5', chapterId: String(100 + round), progress});

/** Whether the slot has a checkpoint of the round's chapter. */
async function hasCheckpoint(port, player, round) {
  const reply = await post(port, '0211Php/progress/replayChapter.php', checkpointOfRound(player, round), ORDERLY);
  return reply.status !== 200 || JSON.parse(reply.body).Status !== 0;
}

/** A checkpoint of 8 MiB a moment before a reset of its slot: after both, the slot has none. */
const CHECKPOINT_THEN_RESET = [false, true].map((isStoredBefore) => ({
  before: isStoredBefore ? async (port, player, round) => {
    await post(port, '0211Php/progress/saveStartChapter.php', checkpointOfRound(player, round, 'before'), ORDERLY);
  } : undefined,
  earlier: (player, round) =>
    ({script: 'saveStartChapter', fields: checkpointOfRound(player, round, paddedProgress(round, 8 * MiB - 1024))}),
  later: (player) => ({script: 'resetSlot', fields: {...player, storyId: '24', slotId: '1'}}),
  delays: [2, 5, 8, 12],
  stood: async (port, player, round) => !await hasCheckpoint(port, player, round),
}));

/** The busy server of the order cases: players on 20 addresses of their own who autosave 100 KiB back to back. */
const BUSY_SAVERS = Array.from({length: 20}, (_, index) => `127.0.6.${10 + index}`);
const AUTOSAVE_BYTES = 100 << 10;

/** A player of each of the busy addresses, and its autosave. */
const busySavers = (port) => Promise.all(BUSY_SAVERS.map(async (address) =>
  ({address, body: form(chapterSave(await register(port, `busy-${address}`, address), 'b'.repeat(AUTOSAVE_BYTES)))})));

/** The saves of `savers`, `lanes` at a time from each, back to back until `busy.done`; counts them by status. */
async function keepSaving(port, savers, busy, lanes) {
  const statuses = {};
  await Promise.all(savers.flatMap(({address, body}) => Array.from({length: lanes}, async () => {
    while (!busy.done) count(statuses, (await post(port, '0211Php/progress/updateSlot.php', body, address)).status);
  })));
  return statuses;
}

/**
 * The rounds of `pairsOfWrites` on a busy server: the busy savers' autosaves four at a time from each of their
 * addresses, and those of `beside`, each `{savers, lanes}`, until the rounds are done.
 */
async function pairsOnABusyServer(port, player, savers, pairs, rounds, beside = []) {
  const busy = {done: false};
  const saving = Promise.all([{savers, lanes: 4}, ...beside].map((them) => keepSaving(port, them.savers, busy, them.lanes)));
  await sleep(500);  // Until their saves fill the line.
  const figures = await pairsOfWrites(port, player, pairs, rounds).finally(() => (busy.done = true));
  return {...figures, others: await saving};
}

/** Where the player of each round of starting over is made, beside the device that takes its account. */
const movedFrom = (round) => `127.0.7.${10 + round}`;

/**
 * A player of its own whose device has just lost its account to another device, which recovered it by the mailed
 * code: as the game offers at its next start, the device's new player may start over. Gives its id and device.
 */
async function playerToStartOver(port, data, round) {
  const address = movedFrom(round);
  const ask = async (script, fields) => {
    const {status, body} = await post(port, `0211Php/${script}.php`, fields, address);
    if (status !== 200) throw new Error(`${script} failed with ${status}`);
    return body;
  };
  const older = await register(port, `moved-${round}`, address);
  const newer = await register(port, `taking-${round}`, address);
  const email = `round-${round}@order.test`;
  await ask('VstavitEmail', {id: older.playerId, email, Proverkatelefona: '1', OurId: older.OurId});
  await ask('accountRecovery/GetSetAccountRecovery', {id: newer.playerId, email, OurId: newer.OurId});
  const letter = readdirSync(join(data, 'outbox')).find((name) => name.endsWith(`-${older.playerId}.eml`));
  const token = readFileSync(join(data, 'outbox', letter), 'utf8').trim().split('\n').pop();
  await ask('accountRecovery/CheckToken', {id: newer.playerId, token, OurId: newer.OurId, email});
  const moved = await register(port, older.OurId, address);
  if (await ask('LoadProverkatelefona', {id: moved.playerId}) !== '2') throw new Error('the device was not moved');
  return moved;
}

/**
 * A start over with 100 KiB of the old save, and a moment later a change of both balances from another connection:
 * the balances end as the later one set them, and the player has started over.
 */
const startOverThenBalances = (data) => [{
  before: (port, player, round) => playerToStartOver(port, data, round),
  earlier: ({playerId, OurId}, round) => ({
    path: '0211Php/AllObnulitoldtelefonUps.php',
    fields: {id: playerId, email: '', bril: '50', Kluchi: '5', histjson: paddedProgress(round, AUTOSAVE_BYTES),
             Proverkatelefona: '0', Everydaynagrada: '', OurId},
  }),
  later: ({playerId, OurId}) =>
    ({path: '0211Php/ZamenitDannnieour.php', fields: {id: playerId, bril: '1000', Kluchi: '77', OurId}}),
  delays: [2, 3, 5, 10, 20, 50],
  stood: async (port, {playerId, OurId}) => {
    const balances = await post(port, '0211Php/LoadBriliantiKey.php', {id: playerId, OurId}, ORDERLY);
    const state = await post(port, '0211Php/LoadProverkatelefona.php', {id: playerId}, ORDERLY);
    return balances.body.startsWith('1000+77+') && state.body === '0';
  },
}];

/** Whether slot 1 of story 24 holds the progress of the round, at the given book and chapter. */
async function slotIsAt(port, player, round, book, chapter) {
  const {Slot} = await readSlot(port, player, '1');
  return Slot.Book === book && Slot.Chapter === chapter && roundOf(Slot.ProgressJson) === round;
}

/** How the player's second device sends: from an address of its own, proven by the player's token. */
const fromSecondDevice = ({playerId, token}) =>
  ({from: SECOND_DEVICE, headers: {Authorization: `Bearer ${token}`}, player: {playerId}});
/** And how its first device sends again, on another connection. */
const fromFirstDevice = ({playerId, OurId}) => ({from: ORDERLY, headers: {}, player: {playerId, OurId}});

/**
 * A checkpoint of 100 KiB, stored as the game stores it or carried by a repair of the migration, and a moment later
 * the replay of it, from the player's second device or from its first: the replay puts the slot back to that
 * checkpoint every time.
 */
const CHECKPOINT_THEN_REPLAY = [
  ...[fromSecondDevice, fromFirstDevice].map((device) => ({
    earlier: (player, round) => ({script: 'saveStartChapter',
                                  fields: {...checkpointOfRound(player, round, paddedProgress(round, AUTOSAVE_BYTES))}}),
    later: (player, round) => {
      const {from, headers, player: credentials} = device(player);
      return {script: 'replayChapter', from, headers, fields: checkpointOfRound(credentials, round)};
    },
    delays: [3, 5, 10],
    stood: (port, player, round) => slotIsAt(port, player, round, 5, 100 + round),
  })),
  {
    earlier: (player, round) => ({script: 'saveStartBook', fields: {
      ...player, storyId: '24', slotId: '1', bookId: String(10 + round), progress: paddedProgress(round, AUTOSAVE_BYTES),
    }}),
    later: (player, round) => {
      const {from, headers, player: credentials} = fromSecondDevice(player);
      return {script: 'replayBook', from, headers,
              fields: {...credentials, storyId: '24', slotId: '1', bookId: String(10 + round), chapterId: '1'}};
    },
    delays: [3, 5, 10],
    stood: async (port, player, round) => {
      const {Slot} = await readSlot(port, player, '1');
      return Slot.Book === 10 + round && roundOf(Slot.ProgressJson) === round;
    },
  },
  {
    earlier: (player, round) => ({script: 'migrateStartProgress', fields: {...player, migration: JSON.stringify({
      Stories: [], Slots: [], SlotsOnStartBook: [],
      SlotsOnStartChapter: [{SlotId: 1, StoryId: 24, Book: 5, Chapter: 100 + round, StoryStatus: 1,
                             ProgressJson: paddedProgress(round, AUTOSAVE_BYTES)}],
    })}}),
    later: (player, round) => {
      const {from, headers, player: credentials} = fromSecondDevice(player);
      return {script: 'replayChapter', from, headers, fields: checkpointOfRound(credentials, round)};
    },
    delays: [3, 5, 10],
    stood: (port, player, round) => slotIsAt(port, player, round, 5, 100 + round),
  },
];

/** The address that the player of the reset shares with another busy player, as behind one home router. */
const SHARED = '127.0.0.22';

/**
 * A reset of slot 1 from the player's device on the shared address, which takes away the slot's checkpoint of the
 * round's chapter, and a moment later a replay of that checkpoint from its second device: the replay finds none, and
 * the slot stays fresh.
 */
const RESET_THEN_REPLAY = [{
  before: async (port, player, round) => {
    const {status} = await post(port, '0211Php/progress/saveStartChapter.php',
                                checkpointOfRound(player, round, JSON.stringify({round})), SHARED);
    if (status !== 200) throw new Error(`the checkpoint failed with ${status}`);
  },
  earlier: ({playerId, OurId}) =>
    ({script: 'resetSlot', from: SHARED, fields: {playerId, OurId, storyId: '24', slotId: '1'}}),
  later: (player, round) => {
    const {from, headers, player: credentials} = fromSecondDevice(player);
    return {script: 'replayChapter', from, headers, fields: checkpointOfRound(credentials, round)};
  },
  delays: [5, 20, 50, 100],
  stood: async (port, player) => {
    const {Slot} = await readSlot(port, player, '1');
    return Slot.Book === 1 && Slot.Chapter === 1 && Slot.ProgressJson === '{}';
  },
}];

/**
 * A small write a few ms after a large one of the same slot: a rename after an autosave of 100 KiB that names the
 * slot, and a whole save of the slot after a repair of the migration that carries it. Both stand as sent.
 */
const SMALL_AFTER_LARGE = [
  {
    earlier: (player, round) => ({script: 'updateStoryProgress', fields: {
      ...chapterSave(player, paddedProgress(round, AUTOSAVE_BYTES)), slotId: '1', name: `saved ${round}`,
      activeSlot: '1', dataJson: `{"round":${round}}`,
    }}),
    later: (player, round) =>
      ({script: 'changeSlotName', fields: {...player, storyId: '24', slotId: '1', name: `renamed ${round}`}}),
    delays: [3, 4, 5],
    stood: async (port, player, round) => {
      const {Slot} = await readSlot(port, player, '1');
      return Slot.Name === `renamed ${round}` && roundOf(Slot.ProgressJson) === round;
    },
  },
  {
    earlier: (player, round) => ({script: 'migrateStartProgress', fields: {...player, migration: JSON.stringify({
      Stories: [], SlotsOnStartBook: [], SlotsOnStartChapter: [],
      Slots: [{SlotId: 1, StoryId: 24, Book: 3, Chapter: 4, StoryStatus: 1,
               ProgressJson: paddedProgress(round, AUTOSAVE_BYTES)}],
    })}}),
    later: (player, round) =>
      ({script: 'updateSlot', fields: {...chapterSave(player, JSON.stringify({round, later: true})), slotId: '1'}}),
    delays: [3, 4, 5],
    stood: async (port, player, round) => {
      const {Slot} = await readSlot(port, player, '1');
      return Slot.ProgressJson === JSON.stringify({round, later: true}) && Slot.Book === 1 && Slot.Chapter === 2;
    },
  },
];

/**
 * Rounds in which the player migrates `migrations` times `records` checkpoints of chapters that its slot 1 has none
 * of, and then resets the slot: gives the size of the database after each round, in MiB, and how long each reset took.
 */
async function migrationsAndResets(port, data, player, rounds, migrations, records) {
  const figures = {database_mb: [], reset_ms: [], statuses: {}};
  for (let round = 0; round < rounds; ++round) {
    for (let migration = 0; migration < migrations; ++migration) {
      const checkpoints = Array.from({length: records}, (_, index) => ({
        SlotId: 1, StoryId: 24, Book: 1 + migration + migrations * round, Chapter: index + 1, StoryStatus: 1,
        ProgressJson: '{}',
      }));
      const body = {Stories: [], Slots: [], SlotsOnStartBook: [], SlotsOnStartChapter: checkpoints};
      const {status} = await post(port, '0211Php/progress/migrateStartProgress.php',
                                  form({...player, migration: JSON.stringify(body)}), ORDERLY);
      count(figures.statuses, status);
    }
    const start = performance.now();
    const {status} = await post(port, '0211Php/progress/resetSlot.php', {...player, storyId: '24', slotId: '1'},
                                ORDERLY);
    count(figures.statuses, status);
    figures.reset_ms.push(Math.round(performance.now() - start));
    figures.database_mb.push(Math.round(statSync(join(data, 'server.db')).size / MiB * 10) / 10);
  }
  return figures;
}

/** The `share` quantile of the given times, in whole ms. */
const quantileMs = (times, share) => {
  const sorted = [...times].sort((a, b) => a - b);
  return Math.round(sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))]);
};

/** A number drawn evenly between `low` and `high`. */
const between = (low, high) => low + Math.random() * (high - low);

/** The address of the `index`th of many players, each of its own, away from those of the other cases. */
const ownAddress = (index) => `127.20.${Math.floor(index / 240)}.${10 + index % 240}`;

/**
 * The saves a second that the line of writes takes on this machine, from `writers` players that save `bytes` back to
 * back for `seconds`, each from an address of its own.
 */
async function paceOfWriteLine(port, {writers = 48, bytes = 110 << 10, seconds = 2} = {}) {
  const players = await Promise.all(Array.from({length: writers}, (_, index) =>
    register(port, `pacer-${index}`, `127.21.0.${10 + index}`)));
  const progress = 'p'.repeat(bytes);
  let saved = 0;
  const start = performance.now();
  const until = start + seconds * 1000;
  await Promise.all(players.map(async (player, index) => {
    while (performance.now() < until) {
      const {status} = await post(port, '0211Php/progress/updateSlot.php', form(chapterSave(player, progress)),
                                  `127.21.0.${10 + index}`);
      if (status === 200) ++saved;
    }
  }));
  return saved / ((performance.now() - start) / 1000);
}

/** Runs `work` on each of `items`, `width` at a time. */
async function eachAtOnce(items, width, work) {
  const results = new Array(items.length);
  let next = 0;
  await Promise.all(Array.from({length: width}, async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await work(items[index], index);
    }
  }));
  return results;
}

/**
 * One ordinary player until `until`, as the game plays: an autosave of `saveBytes` every 3 to 8 seconds, a change
 * of its balances about once a minute, a checkpoint of a new chapter every few minutes and a load of its version and
 * progress now and then. Each read's time goes to `figures.reads`, each save's status to `figures.saves`.
 */
async function ordinaryPlayer(port, {address, player}, until, progress, saveBytes, figures) {
  const read = async (path, fields) => {
    const start = performance.now();
    const {status} = await post(port, path, fields, address);
    const took = status === 200 ? performance.now() - start : Infinity;
    figures.reads.push(took);
    (figures.reads_of[path.split('/').pop()] ??= []).push(took);
  };
  const write = async (path, fields, statuses) => {
    const start = performance.now();
    const {status} = await post(port, path, form(fields), address);
    count(statuses, status);
    if (status === 200) figures.save_times.push(performance.now() - start);
  };
  // Players are in the middle of their stories, each at its own point between two saves.
  await sleep(between(0, 8000));
  let chapter = 100;
  while (performance.now() < until) {
    await write('0211Php/progress/updateSlot.php',
                chapterSave(player, progress.slice(0, Math.round(between(saveBytes.fewest, saveBytes.most)))), figures.saves);
    if (Math.random() < 5.5 / 60) {
      await write('0211Php/ZamenitDannnieour.php',
                  {id: player.playerId, OurId: player.OurId, bril: String(Math.round(between(0, 500))), Kluchi: '3'},
                  figures.others);
    }
    if (Math.random() < 5.5 / 180) {
      await write('0211Php/progress/saveStartChapter.php',
                  {...chapterSave(player, progress.slice(0, saveBytes.fewest)), chapterId: String(++chapter)}, figures.others);
    }
    if (Math.random() < 5.5 / 90) {
      await read('0211Php/LoadVersion.php', {id: player.playerId});
      await read('0211Php/progress/loadStoryProgress.php', {...player, storyId: '24', slotId: '0'});
      await read('0211Php/LoadBriliantiKey.php', {id: player.playerId, OurId: player.OurId});
    }
    await sleep(between(3000, 8000));
  }
}

/** A case of ordinary players past the line of writes' pace, whose saves are of `saveBytes`. */
const ordinaryPlayersPastTheLine = (saveBytes) => ({
  seconds: 14,
  setup: async ({port}) => {
    const pace = await paceOfWriteLine(port, {bytes: Math.round((saveBytes.fewest + saveBytes.most) / 2)});
    // A player saves every 5.5 seconds on average: a third as many saves again as the line takes.
    const many = Math.min(4000, Math.ceil(1.33 * pace * 5.5));
    const players = await eachAtOnce(Array.from({length: many}, (_, index) => ownAddress(index)), 64,
                                     async (address, index) => ({address, player: await register(port, `ordinary-${index}`, address)}));
    return {pace, players};
  },
  attack: async ({port, until, prepared: {pace, players}}) => {
    const progress = 'o'.repeat(saveBytes.most);
    const figures = {reads: [], reads_of: {}, save_times: [], saves: {}, others: {}};
    const start = performance.now();
    await Promise.all(players.map((player) => ordinaryPlayer(port, player, until, progress, saveBytes, figures)));
    const seconds = (performance.now() - start) / 1000;
    return {
      line_pace_per_s: Math.round(pace),
      players: players.length,
      saves_due_per_s: Math.round(players.length / 5.5),
      saves_per_s: Math.round((figures.saves[200] ?? 0) / seconds),
      saves: figures.saves,
      others: figures.others,
      save_p50_ms: quantileMs(figures.save_times, 0.5),
      reads: figures.reads.length,
      read_p50_ms: quantileMs(figures.reads, 0.5),
      read_p99_ms: quantileMs(figures.reads, 0.99),
      read_p99_ms_of: Object.fromEntries(Object.entries(figures.reads_of).map(([script, times]) =>
        [script, quantileMs(times, 0.99)])),
    };
  },
  expect: ({saves, reads, read_p99_ms}) => saves[200] > 0 && reads >= 200 && read_p99_ms < 100,
});

/** Where a player that loads its own progress plays from, beside the player that plays throughout. */
const PLAYER_OF_OWN = '127.0.0.40';

/** The reading of a player's progress at every start, and of one slot. */
const LOAD = '0211Php/progress/loadProgress.php';
const GET_SLOT = '0211Php/progress/getSlot.php';

/**
 * A player of the address's own with `saves` slots of 8 MiB, as large as a save may be: seven take most of its room.
 * Gives the fields that load its progress.
 */
async function fillProgress(port, address, saves) {
  const [player] = await registerEach(port, address);
  const progress = 'x'.repeat(8 * MiB - 1024);
  for (let save = 0; save < saves; ++save) {
    const fields = {...chapterSave(player, progress), storyId: String(1 + Math.floor(save / 3)),
                    slotId: String(save % 3)};
    const {status} = await post(port, '0211Php/progress/updateSlot.php', form(fields), address);
    if (status !== 200) throw new Error(`a save of 8 MiB failed with ${status}`);
  }
  return {...player, emei: player.OurId, storyId: '1', slotId: '0'};
}

/**
 * A POST whose reply is counted and not kept, since many replies of 56 MiB at once would fill this process: its
 * status, or 0 when it did not come whole. It waits longer than the server lets a request wait for its turn.
 */
function postCounted(port, path, fields, localAddress) {
  const body = Buffer.from(form(fields));
  return new Promise((resolve) => {
    const request = http.request(
      {host: '127.0.0.1', port, path: '/' + path, method: 'POST', localAddress, agent: false, timeout: 2 * PATIENCE_MS,
       headers: {'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': body.length}},
      (response) => {
        let bytes = 0;
        response.on('data', (chunk) => (bytes += chunk.length));
        response.on('end', () =>
          resolve({status: bytes === Number(response.headers['content-length']) ? response.statusCode : 0}));
        response.on('error', () => resolve({status: 0}));
      },
    );
    request.on('timeout', () => request.destroy());
    request.on('error', () => resolve({status: 0}));
    request.end(body);
  });
}

/** Readers of a script's reply, `count` from each address, that take one piece of it every `pauseMs`. */
const slowScriptReaders = (port, from, count, until, path, fieldsOf, pauseMs) =>
  keepConnections(port, from, count, until, (socket) => {
    const body = form(fieldsOf(socket.localAddress));
    socket.write(head(path, Buffer.byteLength(body)) + body);
    socket.on('data', () => {
      socket.pause();
      setTimeout(() => socket.resume(), pauseMs);
    });
  });

/**
 * Readers of a script's reply, `count` from each address, that take it at `bytesPerSecond`, more slowly than a phone
 * would. Gives the most that the server's files of long replies held meanwhile, in MiB, on the disk and in memory.
 */
async function pacedScriptReaders(port, pid, from, count, until, path, fieldsOf, bytesPerSecond) {
  const peak = {disk: 0, memory: 0};
  const watching = setInterval(() => {
    const held = unnamedFilesMb(pid);
    peak.disk = Math.max(peak.disk, held.disk);
    peak.memory = Math.max(peak.memory, held.memory);
  }, 200);
  await keepConnections(port, from, count, until, (socket) => {
    const body = form(fieldsOf(socket.localAddress));
    socket.write(head(path, Buffer.byteLength(body)) + body);
    socket.on('data', (chunk) => {
      socket.pause();
      setTimeout(() => socket.resume(), 1000 * chunk.length / bytesPerSecond);
    });
  });
  clearInterval(watching);
  return {reply_files_mb: Math.round(peak.disk), replies_in_memory_mb: Math.round(peak.memory)};
}

/**
 * Readers of a script's reply, `count` from each address, that take `bytes` of it every `everyMs`, 4 KiB at a time, as
 * a client with a small receive buffer does. Each that the server lets go asks again at once.
 */
const tricklingScriptReaders = (port, from, count, until, path, fieldsOf, {bytes, everyMs}) =>
  keepConnections(port, from, count, until, (socket) => {
    const body = form(fieldsOf(socket.localAddress));
    socket.write(head(path, Buffer.byteLength(body)) + body);
  }, {
    readInto: (socketOf) => {
      let taken = 0;
      return {
        buffer: Buffer.alloc(4096),
        callback: (read) => {
          taken += read;
          if (taken < bytes) return true;
          taken = 0;
          setTimeout(() => socketOf().resume(), everyMs);
          return false;
        },
      };
    },
  });

/**
 * A phone on a slow network that loads a script's reply until `until`, 4 KiB at a time at `bytesPerSecond`, and
 * takes nothing for `silentMs` once it has read for `silentAfterMs`, as in a tunnel: whether the server cut it off.
 */
function phoneReader(port, localAddress, path, fields, until, {bytesPerSecond, silentAfterMs = 0, silentMs = 0}) {
  return new Promise((resolve) => {
    let socket = null;
    let taken = 0;
    let begun = null;
    let silenced = 0;
    let isOver = false;
    const end = setTimeout(() => {
      isOver = true;
      socket.destroy();
      resolve(false);
    }, until - performance.now());
    socket = net.connect({
      host: '127.0.0.1', port, localAddress,
      onread: {
        buffer: Buffer.alloc(4096),
        callback: (read) => {
          const now = performance.now();
          begun ??= now;
          taken += read;
          let wait = begun + silenced + 1000 * taken / bytesPerSecond - now;
          if (silentMs > silenced && now - begun >= silentAfterMs) {
            silenced = silentMs;
            wait = silentMs;
          }
          if (wait <= 0) return true;
          setTimeout(() => socket.resume(), wait);
          return false;
        },
      },
    });
    socket.on('error', () => {});
    socket.on('close', () => {
      clearTimeout(end);
      if (!isOver) resolve(true);
    });
    const body = form(fields);
    socket.write(head(path, Buffer.byteLength(body)) + body);
  });
}

/**
 * Requests for a script's reply that hang up as soon as they are sent, on `lanes` connections at a time from each
 * address, until `until`; meanwhile a player of its own on `PLAYER_OF_OWN` loads its own progress of `ownBytes`, and
 * the times of its loads are given.
 */
async function loadsBesideHangUps(port, from, lanes, until, path, fields, own) {
  const times = [];
  const hangingUp = Promise.all(addresses(from).flatMap((localAddress) =>
    Array.from({length: lanes}, async () => {
      const body = form(fields);
      while (performance.now() < until) {
        const socket = net.connect({host: '127.0.0.1', port, localAddress});
        socket.on('error', () => {});
        await new Promise((resolve) => socket.on('connect', resolve).on('close', resolve));
        socket.end(head(path, Buffer.byteLength(body)) + body);
        socket.destroy();
        await sleep(20);
      }
    })));
  while (performance.now() < until) {
    const start = performance.now();
    const {status} = await postCounted(port, LOAD, own, PLAYER_OF_OWN);
    times.push(status === 200 ? performance.now() - start : Infinity);
    await sleep(100);
  }
  await hangingUp;
  times.sort((a, b) => a - b);
  return {own_loads: times.length, own_load_median_ms: Math.round(times[times.length >> 1]),
          own_load_worst_ms: Math.round(times[times.length - 1])};
}

/**
 * A player of its own on `PLAYER_OF_OWN` that saves progress of each of `sizes` in turn and loads it back, until
 * `until`: the times of its loads, and their statuses.
 */
async function ownLoadsOfEachSize(port, until, own, sizes) {
  const times = [];
  const statuses = {};
  while (performance.now() < until) {
    for (const bytes of sizes) {
      const saved = await post(port, '0211Php/progress/updateSlot.php', chapterSave(own, 'o'.repeat(bytes)),
                               PLAYER_OF_OWN);
      if (saved.status !== 200) throw new Error(`a save of ${bytes} bytes failed with ${saved.status}`);
      const start = performance.now();
      const {status} = await postCounted(port, LOAD, {...own, emei: own.OurId}, PLAYER_OF_OWN);
      statuses[status] = (statuses[status] ?? 0) + 1;
      times.push(status === 200 ? performance.now() - start : Infinity);
    }
  }
  times.sort((a, b) => a - b);
  return {own_loads: times.length, own_load_statuses: statuses,
          own_load_median_ms: Math.round(times[times.length >> 1]),
          own_load_worst_ms: Math.round(times[times.length - 1])};
}

/** Less than the largest save takes in the database's log. */
const FILE_SIZE_LIMIT_BYTES = 8 * MiB;
/** The slots that a player of `writesUnderAFileSizeLimit` saves at once, one write at a time each. */
const LIMITED_LANES = [['24', '0'], ['24', '1'], ['24', '2'], ['1', '0']];
/** The full-disk refusal, as the server words it. */
const FULL_DISK = "the server's disk is full: it takes no changes for now";

/** The round that a slot of the player holds, or null for none. */
async function storedRound(port, player, address, storyId, slotId) {
  const reply = await post(port, '0211Php/progress/loadStoryProgress.php', {...player, storyId, slotId}, address);
  if (reply.status !== 200) return `read ${reply.status}`;
  const {Slot} = JSON.parse(reply.body);
  return Slot?.ProgressJson ? roundOf(Slot.ProgressJson) : null;
}

/**
 * The players' saves, from an address each, until `until`, under the server's limit on file size; then a save of each
 * once the writes have stopped, and the largest save once the limit is lifted. Counts the writes by status, those that
 * got no answer and those answered 200 whose slot holds an earlier round.
 */
async function writesUnderAFileSizeLimit(port, pid, until, players) {
  const statuses = {};
  let unanswered = 0;
  let round = 0;
  const taken = new Map();
  const send = async (address, fields) => {
    const {status, body} = await post(port, '0211Php/progress/updateSlot.php', form(fields), address);
    if (status === 0) ++unanswered;
    count(statuses, status === 503 && !body.includes(FULL_DISK) ? '503 busy' : status);
    return status;
  };
  const lanes = players.flatMap((player, index) => LIMITED_LANES.map(([storyId, slotId]) =>
    ({player, address: addresses(20)[index], storyId, slotId})));
  const save = async ({player, address, storyId, slotId}) => {
    const mine = ++round;
    const bytes = (20 << 10) + Math.floor(Math.random() * (80 << 10));
    const fields = {...chapterSave(player, paddedProgress(mine, bytes)), storyId, slotId};
    if (await send(address, fields) === 200) taken.set(`${address} ${storyId} ${slotId}`, mine);
    return mine;
  };
  const largest = {...chapterSave(players[0], 'x'.repeat(LARGEST_SAVE_MB * MiB - 1024)), storyId: '1', slotId: '1'};
  const [, largestUnderLimit] = await Promise.all([
    Promise.all(lanes.map(async (lane) => {
      while (performance.now() < until) await save(lane);
    })),
    post(port, '0211Php/progress/updateSlot.php', form(largest), addresses(20)[0]),
  ]);
  // The log has been copied back by now, or is as a write finds it: each player's next save is taken, sent again
  // after a refusal as the game sends it.
  let laterTaken = 0;
  await Promise.all(lanes.filter(({slotId, storyId}) => storyId === '24' && slotId === '0').map(async (lane) => {
    for (let tries = 0; tries < 25; ++tries) {
      const mine = await save(lane);
      if (taken.get(`${lane.address} ${lane.storyId} ${lane.slotId}`) === mine) return ++laterTaken;
      await sleep(RETRY_MS);
    }
  }));
  const lost = (await Promise.all(lanes.map(async ({player, address, storyId, slotId}) =>
    await storedRound(port, player, address, storyId, slotId) !== (taken.get(`${address} ${storyId} ${slotId}`) ?? null))))
    .filter(Boolean).length;
  spawnSync('prlimit', ['--pid', String(pid), '--fsize=unlimited:unlimited']);
  const largestAfterLift = (await post(port, '0211Php/progress/updateSlot.php', form(largest), addresses(20)[0])).status;
  return {statuses, unanswered, lost, refused_largest: largestUnderLimit.status === 503 &&
          largestUnderLimit.body.includes(FULL_DISK), later_taken: laterTaken, largest_after_lift: largestAfterLift};
}

/** Less than the saves that the players of `writesThatFitUnderAHardLimit` send in the first seconds. */
const HARD_FILE_SIZE_LIMIT_BYTES = 10 * MiB;
/** The slots that each of those players fills with saves of a MiB, one after another. */
const GROWING_SLOTS = [['1', '0'], ['1', '1'], ['1', '2'], ['24', '1'], ['24', '2']];

/** The slot of each of those players that a small save writes over, again and again. */
const STORED_SLOT = ['24', '0'];

/**
 * Players that each, from an address of their own until `until`, save a MiB to slot after slot, and beside it save
 * 1 to 1.5 KiB over a slot that they have stored and change their balances, one write after another; under a hard
 * limit on file size smaller than what they send. Counts the large writes and the small ones by status, and keeps in
 * `kept` what each write answered 200 stored.
 */
async function writesThatFitUnderAHardLimit(port, until, {players, kept}) {
  const large = {};
  const small = {};
  let unanswered = 0;
  let round = 0;
  const send = async (statuses, address, path, fields) => {
    const {status, body} = await post(port, path, form(fields), address);
    if (status === 0) ++unanswered;
    count(statuses, status === 503 && !body.includes(FULL_DISK) ? '503 busy' : status);
    return status;
  };
  const save = async (statuses, {player, address}, [storyId, slotId], bytes) => {
    const mine = ++round;
    const fields = {...chapterSave(player, paddedProgress(mine, bytes)), storyId, slotId};
    const status = await send(statuses, address, '0211Php/progress/updateSlot.php', fields);
    if (status === 200) kept.slots.set(`${player.playerId} ${storyId} ${slotId}`, mine);
  };
  await Promise.all(players.flatMap((lane) => [
    (async () => {
      for (let n = 0; performance.now() < until; ++n) {
        await save(large, lane, GROWING_SLOTS[n % GROWING_SLOTS.length], MiB);
      }
    })(),
    (async () => {
      for (let n = 0; performance.now() < until; ++n) {
        await save(small, lane, STORED_SLOT, 1024 + (n * 37) % 512);
        const emeralds = String(1000 + ++round);
        const {playerId, OurId} = lane.player;
        const status = await send(small, lane.address, '0211Php/ZamenitDannnieour.php',
                                  {id: playerId, OurId, bril: emeralds, Kluchi: '7'});
        if (status === 200) kept.emeralds.set(playerId, emeralds);
      }
    })(),
  ]));
  return {large_statuses: large, small_statuses: small, unanswered};
}

/**
 * Starts the server again without its limit and counts the slots and balances that do not hold what a write answered
 * 200 stored; then a save of a MiB to a slot of its own.
 */
async function keptAfterARestart({prepared: {players, kept}, restart}) {
  const port = await restart();
  const address = players[0].address;
  const findPlayer = (playerId) => players.find(({player}) => player.playerId === playerId).player;
  let lost = 0;
  for (const [key, round] of kept.slots) {
    const [playerId, storyId, slotId] = key.split(' ');
    lost += await storedRound(port, findPlayer(playerId), address, storyId, slotId) === round ? 0 : 1;
  }
  for (const [playerId, emeralds] of kept.emeralds) {
    const {body} = await post(port, '0211Php/LoadBriliantiKey.php', {id: playerId, OurId: findPlayer(playerId).OurId},
                              address);
    lost += body.startsWith(`${emeralds}+`) ? 0 : 1;
  }
  const fields = {...chapterSave(players[0].player, paddedProgress(0, MiB)), storyId: '2', slotId: '0'};
  const {status} = await post(port, '0211Php/progress/updateSlot.php', form(fields), address);
  return {kept_slots: kept.slots.size, kept_balances: kept.emeralds.size, lost, large_after_restart: status};
}

/** Fills the disk of the data folder but for `freeBytes`, once the database's log has been cut back. */
async function fillDisk(data, freeBytes) {
  const wal = join(data, 'server.db-wal');
  for (let waited = 0; waited < 10000 && statSync(wal, {throwIfNoEntry: false})?.size > 17 * MiB; waited += 100) {
    await sleep(100);
  }
  const {bavail, bsize} = statfsSync(data);
  const filler = openSync(join(data, 'filler'), 'w');
  const block = Buffer.alloc(16 * MiB, 'f');
  try {
    for (let left = bavail * bsize - freeBytes; left > 0; left -= block.length) {
      writeSync(filler, block, 0, Math.min(left, block.length));
    }
  } catch {
    // Full already.
  } finally {
    closeSync(filler);
  }
}

/**
 * The case of `count` readers from each of `from` addresses that take a load of 56 MiB at 24 KiB a second, where the
 * files of long replies must stay within their bound of 1 GiB.
 */
const slowLoadReaders = (from, count) => ({
  seconds: 12,
  setup: ({port}) => fillProgress(port, '127.0.0.2', 7),
  attack: ({port, pid, until, prepared: owner}) =>
    pacedScriptReaders(port, pid, from, count, until, LOAD, () => owner, 24 << 10),
  expect: ({refused, reply_files_mb}) => refused === 0 && reply_files_mb <= 1024,
});

/**
 * How long the readers of `slowHolders` that take the last of the room have read before the player of its own loads
 * its progress: a few seconds longer than a reader must read before its pace counts.
 */
const HELD_FOR_MS = 19000;

/**
 * The case of readers far slower than any phone, each taking 12 KiB every 3.3 seconds, about 3.6 KiB a second: two
 * loads of 56 MiB from each of nine addresses and then one of 8 MiB from each of 20 more, which together want more
 * than all the files of long replies may hold. With `waiting`, each of eight more addresses keeps 16 loads of 8 MiB
 * waiting for room besides. Once they have read for a while, a player of its own that holds nothing loads its
 * progress of 4 MiB again and again, and each load is answered within a second. Its loads are timed on a thread of
 * their own: the waiting loads, read as fast as they come, keep this one's busy.
 */
const slowHolders = ({waiting}) => ({
  seconds: 32,
  setup: async ({port}) => {
    const large = await fillProgress(port, '127.0.0.2', 7);
    const small = await fillProgress(port, '127.0.0.3', 1);
    const [own] = await registerEach(port, PLAYER_OF_OWN);
    const {status} = await post(port, '0211Php/progress/updateSlot.php', chapterSave(own, 'o'.repeat(4 * MiB)),
                                PLAYER_OF_OWN);
    if (status !== 200) throw new Error(`a save of 4 MiB failed with ${status}`);
    return {large, small, own: {...own, emei: own.OurId}};
  },
  attack: async ({port, pid, until, prepared: {large, small, own}}) => {
    const pace = {bytes: 12 << 10, everyMs: 3333};
    let held = 0;
    const watching = setInterval(() => (held = Math.max(held, unnamedFilesMb(pid).disk)), 500);
    const fresh = Array.from({length: 20}, (_, index) => `127.0.2.${10 + index}`);
    const waiters = Array.from({length: 8}, (_, index) => `127.0.4.${10 + index}`);
    let freshRead = null;
    const freshReading = new Promise((resolve) => (freshRead = resolve));
    const [phones, , , waited, loads] = await Promise.all([
      // Phones on the slowest networks, one of which loses its signal for eight seconds, are never let go.
      Promise.all([{bytesPerSecond: 20 << 10}, {bytesPerSecond: 24 << 10, silentAfterMs: 4000, silentMs: 8000}]
        .map((pace, index) => phoneReader(port, `127.0.3.${10 + index}`, LOAD, large, until, pace))),
      tricklingScriptReaders(port, 9, 2, until, LOAD, () => large, pace),
      // Once the long loads are made, the short ones take the rest of the room, the room kept for addresses that hold
      // nothing too.
      (async () => {
        for (const start = performance.now(); held < 900 && performance.now() - start < 10000;) await sleep(200);
        freshRead(performance.now());
        await tricklingScriptReaders(port, fresh, 1, until, LOAD, () => small, pace);
      })(),
      // Once the room is held; while the loads that take the room that readers give up are read at once, the server's
      // memory grows with them under the sanitizers.
      waiting ? freshReading.then((at) => sleep(at + 10000 - performance.now()))
                  .then(() => repeat(waiters, 16, until, (address) => postCounted(port, LOAD, small, address)))
              : null,
      freshReading.then((at) => sleep(at + HELD_FOR_MS - performance.now()))
        .then(() => ownLoadsApart(port, own, until - performance.now())),
    ]);
    clearInterval(watching);
    return {reply_files_mb: Math.round(held), phones_cut: phones.filter((isCut) => isCut).length, ...loads,
            ...(waited ? {waiting_loads: waited} : {})};
  },
  expect: ({own_loads, own_load_statuses, own_load_worst_ms, phones_cut}) =>
    own_loads >= 5 && own_load_statuses[200] === own_loads && own_load_worst_ms < 1000 && phones_cut === 0,
});

/** What the player may suffer under any abuse. */
export const LIMITS = {worst_ms: 1000, peak_memory_mb: 300};

/**
 * Each abuse: `setup` prepares it, as long as that takes, and gives what `attack` is handed as `prepared`; then
 * `attack` runs until `until` and may give figures of its own, which `expect` judges beyond `LIMITS`. `seconds` is
 * how long it runs, counted from the end of its setup, `server` the server's further arguments and `via` how the
 * player reaches it. A case with `diskMb` runs on a disk of that many MiB of its own, and is skipped where none can
 * be mounted. A case with `fileSizeBytes` runs under that limit on file size, a soft one unless `isLimitHard`. Where
 * `playerWritesWait`, the player's writes go to a line of writes that is full, and only its reads count in its slowest
 * request. `afterwards`, once the player has stopped, may give figures of its own too, and `restart()` the server on
 * its data without its limits.
 */
export const CASES = {
  // Bodies that declare the largest size and then come a byte a second.
  slow_bodies: {
    attack: ({port, until}) => tricklingBodies(port, 1, 3, until, '0211Php/progress/migrate.php', 32 * MiB),
  },

  // Connections that never send a byte.
  idle_connections: {attack: ({port, until}) => keepConnections(port, 1, 1000, until, () => {})},

  // Request heads that come a line at a time.
  header_tricklers: {
    attack: ({port, until}) =>
      keepConnections(port, 1, 400, until, (socket) => {
        socket.write('POST /0211Php/LoadVersion.php HTTP/1.1\r\n');
        const timer = setInterval(() => socket.write('X-Slow: 1\r\n'), 300);
        socket.on('close', () => clearInterval(timer));
      }),
  },

  // A migration that is nothing but the start of ever deeper lists.
  malformed_migration: {
    setup: async ({port}) => {
      const [abuser] = await registerEach(port, 1);
      return {body: `${form(abuser)}&migration=${'['.repeat(30 * MiB)}`};
    },
    attack: async ({until, port, prepared: {body}}) => {
      const statuses = await repeat(1, 1, until, (address) =>
        post(port, '0211Php/progress/migrateStartProgress.php', body, address));
      return {statuses};
    },
    expect: ({statuses}) => statuses[400] > 0 && Object.keys(statuses).every((status) => status === '400'),
  },

  // Readers of the largest file that take a little of it each second.
  slow_readers: {attack: ({port, until}) => slowReaders(port, 1, 300, until, BUNDLE, 1000)},

  // Readers of the largest file that shut their sending side once their request is sent, as some clients and proxies
  // do, and then take a little of it each second. Waiting for them to read costs the server little.
  half_closed_readers: {
    attack: async ({port, until, cpuSeconds}) => {
      const before = cpuSeconds();
      await keepConnections(port, 1, 50, until, (socket) => {
        socket.end(`GET /${BUNDLE} HTTP/1.1\r\nHost: x\r\n\r\n`);
        socket.on('data', () => {
          socket.pause();
          setTimeout(() => socket.resume(), 1000);
        });
      });
      return {cpu_s: cpuSeconds() - before};
    },
    expect: ({cpu_s}) => cpu_s < ABUSE_S / 4,
  },

  // Requests for the whole file many times over in one answer, read as fast as it comes.
  range_amplification: {
    attack: async ({port, until}) => {
      const ranges = Array(1000).fill('0-').join(',');
      let largest = 0;
      await keepConnections(port, 1, 10, until, (socket) => {
        socket.write(`GET /${BUNDLE} HTTP/1.1\r\nHost: x\r\nRange: bytes=${ranges}\r\n\r\n`);
        let head = '';
        socket.on('data', (chunk) => {
          if (head.includes('\r\n\r\n')) return;
          head += chunk.toString('latin1', 0, 4096);
          const length = head.match(/Content-Length: (\d+)/i);
          if (length) largest = Math.max(largest, Number(length[1]));
        });
      });
      return {largest_answer_mb: largest / MiB};
    },
    expect: ({largest_answer_mb}) => largest_answer_mb <= BUNDLE_BYTES / MiB,
  },

  // The largest saves that the server takes, on many connections at once.
  large_saves: {
    setup: async ({port}) => {
      const [abuser] = await registerEach(port, 1);
      return {save: form(chapterSave(abuser, 'x'.repeat(8 * MiB - 1024)))};
    },
    attack: async ({port, until, prepared: {save}}) => {
      return {statuses: await repeat(1, 12, until, (address) =>
        post(port, '0211Php/progress/updateSlot.php', save, address))};
    },
    expect: ({statuses}) => statuses[200] > 0,
  },

  // Saves and checkpoints of the largest size, in ever new slots and chapters of stories that are and are not offered.
  disk: {
    attack: async ({port, until, folder}) => {
      const [abuser] = await registerEach(port, 1);
      const progress = 'x'.repeat(8 * MiB - 1024);
      const stories = ['1', '13', '16', '17', '19', '20', '22', '23', '24', '1000'];
      let write = 0;
      const statuses = await repeat(1, 2, until, (address) => {
        const n = write++;
        const script = n % 2 ? 'saveStartChapter' : 'updateSlot';
        const fields = {...chapterSave(abuser, progress), storyId: stories[n % stories.length],
                        slotId: String((n >> 1) % 5), chapterId: String(n)};
        return post(port, `0211Php/progress/${script}.php`, form(fields), address);
      });
      return {statuses, ...storedMb(folder)};
    },
    // What stays is the player's room and the save that a write replaces, which is freed once the new one is in.
    expect: ({database_mb, log_mb, statuses}) =>
      database_mb < ROOM_MB + 2 * LARGEST_SAVE_MB && log_mb < MOST_LOG_MB && statuses[413] > 0 && statuses[404] > 0,
  },

  // 20 players saving 20 to 100 KiB back to back, four slots at a time each, and one the largest save, under a limit
  // of 8 MiB on the size of the files that the server writes, as a service manager may set: more than its log may
  // hold of them. Every write is answered, taken or refused as on a full disk, and none that was taken is lost; once
  // the log is copied back, each player's write is taken again, and once the limit is lifted, the largest save too.
  file_size_limit: {
    seconds: 3,
    fileSizeBytes: FILE_SIZE_LIMIT_BYTES,
    server: ['--min-free-disk', '0'],
    setup: ({port}) => Promise.all(addresses(20).map((address) => register(port, `limited-${address}`, address))),
    attack: ({port, pid, until, prepared: players}) => writesUnderAFileSizeLimit(port, pid, until, players),
    expect: ({statuses, unanswered, lost, refused_largest, later_taken, largest_after_lift}) =>
      unanswered === 0 && lost === 0 && Object.keys(statuses).every((status) => ['200', '503'].includes(status)) &&
      statuses[200] > 0 && refused_largest && later_taken === 20 && largest_after_lift === 200,
  },

  // Six players saving a MiB to slot after slot, one save at a time each, and beside it small saves over a slot that
  // they have stored and changes of their balances, under a hard limit of 10 MiB on the size of the files that the
  // server writes: less than the saves that they send. The saves that the data cannot hold are refused as on a full
  // disk, the small writes are all taken throughout, and once the server is started again without the limit, each
  // write answered 200 holds as it was sent, and a large save is taken.
  writes_that_fit_under_a_hard_file_size_limit: {
    seconds: 6,
    fileSizeBytes: HARD_FILE_SIZE_LIMIT_BYTES,
    isLimitHard: true,
    server: ['--min-free-disk', '0'],
    setup: async ({port}) => {
      const players = await Promise.all(addresses(6).map(async (address) =>
        ({player: await register(port, `fitting-${address}`, address), address})));
      for (const {player, address} of players) {
        const [storyId, slotId] = STORED_SLOT;
        const fields = {...chapterSave(player, paddedProgress(0, 1024)), storyId, slotId};
        const {status} = await post(port, '0211Php/progress/updateSlot.php', form(fields), address);
        if (status !== 200) throw new Error(`a first small save failed with ${status}`);
      }
      return {players, kept: {slots: new Map(), emeralds: new Map()}};
    },
    attack: ({port, until, prepared}) => writesThatFitUnderAHardLimit(port, until, prepared),
    afterwards: keptAfterARestart,
    expect: ({large_statuses, small_statuses, unanswered, lost, large_after_restart}) =>
      unanswered === 0 && lost === 0 && large_statuses[200] > 0 && large_statuses[503] > 0 &&
      Object.keys(large_statuses).every((status) => ['200', '503'].includes(status)) &&
      Object.keys(small_statuses).every((status) => status === '200') && small_statuses[200] > 0 &&
      large_after_restart === 200,
  },

  // End-of-chapter statistics as fast as they are answered.
  statistics: {
    attack: async ({port, until}) => {
      let chapter = 0;
      const statuses = await repeat(1, 4, until, (address) =>
        post(port, 'VeskaPhp/SendEndChapterStatistic.php', {Story: '24', Book: '1', Seria: String(++chapter % 1000)},
             address));
      return {statuses, statistics_per_s: (statuses[200] ?? 0) / ABUSE_S};
    },
    expect: ({statuses}) => (statuses[200] ?? 0) <= 60 && statuses[429] > 0,
  },

  // The proxy's own address named as the client of one of its requests; the player plays through the proxy.
  proxy_names_itself: {
    seconds: 3,
    server: ['--proxy', PROXY],
    via: {from: PROXY, headers: {'X-Forwarded-For': PLAYER}},
    attack: async ({port, until}) => {
      const {status} = await post(port, '0211Php/LoadVersion.php', {id: '1'}, PROXY, {'X-Forwarded-For': PROXY});
      while (performance.now() < until) await sleep(100);
      return {named_itself: status};
    },
    expect: ({named_itself}) => named_itself === 200,
  },

  // A proxy on this machine, through which the player's own requests name this machine.
  proxy_on_loopback: {
    seconds: 3,
    server: ['--proxy', PLAYER],
    via: {from: PLAYER, headers: {'X-Forwarded-For': PLAYER}},
    attack: ({until}) => sleep(until - performance.now()),
  },

  // Migration bodies whose chunk-size line never ends, on 16 connections from each of two addresses.
  endless_chunk_line: {
    attack: ({port, until}) => {
      const line = Buffer.concat([Buffer.from('1;x='), Buffer.alloc(60 * MiB, 'a')]);
      return keepConnections(port, 2, 16, until, (socket) => {
        socket.write(chunkedHead('0211Php/progress/migrate.php'));
        socket.write(line);
      });
    },
  },

  // The largest migration bodies but for their last byte, one from each of three addresses: together as much as the
  // pool of bodies holds.
  unfinished_bodies: {
    attack: ({port, until}) => {
      const body = Buffer.alloc(32 * MiB - 1, 'x');
      return keepConnections(port, 3, 1, until, (socket) => {
        socket.write(head('0211Php/progress/migrate.php', 32 * MiB));
        socket.write(body);
      });
    },
  },

  // Readers of the largest jigsaw's bundle, 16 from each of ten addresses, that take 64 KiB of it every 3 seconds.
  slow_readers_from_10: {
    seconds: 20,
    attack: ({port, until}) => slowReaders(port, 10, 16, until, JIGSAW, 3000),
  },

  // Small bodies that come a byte a second, on 16 connections from each of 12 and of 30 addresses.
  slow_bodies_from_12: {
    seconds: 8,
    attack: ({port, until}) => tricklingBodies(port, 12, 16, until, '0211Php/LoadVersion.php', 60000),
  },
  slow_bodies_from_30: {
    seconds: 8,
    attack: ({port, until}) => tricklingBodies(port, 30, 16, until, '0211Php/LoadVersion.php', 60000),
  },

  // The largest saves, one at a time from each of 12 addresses. Ten seconds, so that the player meets the longest
  // queue of writes more than once.
  large_saves_from_12: {
    seconds: 10,
    setup: ({port}) => largeSavesOf(port, 12),
    attack: async ({port, until, prepared}) => ({statuses: await largeSavesOfOthers(port, 12, until, prepared)}),
  },

  // Three players on each of twelve addresses, each saving 8 MiB again and again on two connections of its own: six
  // saves at a time from each address, all of them legitimate. The server's memory stays within its bound.
  large_saves_of_players_from_12: {
    seconds: 10,
    setup: async ({port}) => {
      const players = await Promise.all(addresses(12).flatMap((address) =>
        [0, 1, 2].map((index) => register(port, `saver-${address}-${index}`, address))));
      const progress = 'x'.repeat(8 * MiB - 1024);
      return players.map((player, index) => ({address: addresses(12)[Math.floor(index / 3)],
                                              body: form(chapterSave(player, progress))}));
    },
    attack: async ({port, until, prepared: savers}) => {
      const statuses = {};
      await Promise.all(savers.flatMap(({address, body}) => [0, 1].map(async () => {
        while (performance.now() < until) {
          const {status} = await post(port, '0211Php/progress/updateSlot.php', body, address);
          statuses[status] = (statuses[status] ?? 0) + 1;
        }
      })));
      return {statuses};
    },
    expect: ({statuses}) => statuses[200] > 0,
  },

  // Players on 70 addresses, three on each, each saving 100 KiB again and again: more writes than the line of writes
  // takes, which wait for their turn. Players of their own on other addresses read beside them, as the game does at
  // its start, and each read is answered as quickly as without the writers.
  reads_beside_a_full_write_line: {
    seconds: 8,
    setup: async ({port}) => {
      const writers = addresses(Array.from({length: 70}, (_, index) => `127.0.1.${10 + index}`));
      const players = await Promise.all(writers.flatMap((address) =>
        [0, 1, 2].map(async (index) => ({address, player: await register(port, `writer-${address}-${index}`, address)}))));
      const progress = 'w'.repeat(100 << 10);
      const readers = await Promise.all(READERS.map((address) => register(port, `reader-${address}`, address)));
      return {saves: players.map(({address, player}) => ({address, body: form(chapterSave(player, progress))})),
              readers};
    },
    attack: async ({port, until, prepared: {saves, readers}}) => {
      const statuses = {};
      const times = [];
      await Promise.all([
        ...saves.map(async ({address, body}) => {
          while (performance.now() < until) {
            const {status} = await post(port, '0211Php/progress/updateSlot.php', body, address);
            statuses[status] = (statuses[status] ?? 0) + 1;
          }
        }),
        ...readers.map(async (reader, index) => {
          await sleep(1000);  // Until the writers fill the line.
          while (performance.now() < until) {
            for (const [path, fields] of [['0211Php/LoadVersion.php', {id: reader.playerId}],
                                          ['0211Php/progress/loadStoryProgress.php',
                                           {...reader, storyId: '24', slotId: '0'}]]) {
              const start = performance.now();
              const {status} = await post(port, path, fields, READERS[index]);
              times.push(status === 200 ? performance.now() - start : Infinity);
            }
            await sleep(20);
          }
        }),
      ]);
      times.sort((a, b) => a - b);
      return {saves: statuses, reads: times.length, read_p99_ms: Math.round(times[Math.floor(times.length * 0.99)])};
    },
    expect: ({saves, reads, read_p99_ms}) => saves[200] > 0 && reads >= 100 && read_p99_ms < 100,
  },

  // Ordinary players, each from an address of its own, a third as many again as the line of writes takes on this
  // machine: their saves wait for their turn, while every read is answered as quickly as beside a line that keeps up.
  ordinary_players_past_the_write_line: ordinaryPlayersPastTheLine({fewest: 20 << 10, most: 200 << 10}),
  // The same with saves of 60 KiB at most, which are small writes: those that wait for their turn hold up no read.
  // The player's own save and registration are writes of the same size in the same line, and wait as theirs do.
  small_savers_past_the_write_line:
    {...ordinaryPlayersPastTheLine({fewest: 20 << 10, most: 60 << 10}), playerWritesWait: true},

  // One player's save of 100 KiB waits its turn behind others' saves of 8 MiB, and its small save of the same slot
  // follows: the later one stands, sent from the same device or from a second device of the player with its token.
  later_save_stands: {
    seconds: 3,
    attack: ({port, until}) => laterWritesStand(port, until, (player, index) =>
      twoSavesOfASlot(port, player, index,
                      {from: ORDERLY, headers: {}, credentials: {playerId: player.playerId, OurId: player.OurId}})),
    expect: ({rounds, earlier_stood}) => rounds >= 3 && earlier_stood === 0,
  },
  later_save_from_second_device_stands: {
    seconds: 3,
    attack: ({port, until}) => laterWritesStand(port, until, (player, index) =>
      twoSavesOfASlot(port, player, index, {
        from: SECOND_DEVICE,
        headers: {Authorization: `Bearer ${player.token}`},
        credentials: {playerId: player.playerId},
      })),
    expect: ({rounds, earlier_stood}) => rounds >= 3 && earlier_stood === 0,
  },

  // The game's own order: an autosave of 100 KiB in the active slot 0 under way, and then the player moves to slot 1.
  slot_change_stands: {
    seconds: 3,
    attack: ({port, until}) => laterWritesStand(port, until, async (player, index) => {
      const {playerId, OurId} = player;
      const story = {playerId, OurId, storyId: '24'};
      const autosave = post(port, '0211Php/progress/updateStoryProgress.php', {
        ...chapterSave({playerId, OurId}, JSON.stringify({round: index, pad: 'a'.repeat(LARGER_SAVE_BYTES)})),
        activeSlot: '0',
        dataJson: '{}',
      }, ORDERLY);
      await sleep(LATER_MS);
      const change = await post(port, '0211Php/progress/changeActiveSlot.php', {...story, newActiveSlot: '1'},
                                ORDERLY);
      if ((await autosave).status !== 200 || change.status !== 200) return null;
      const read = await post(port, '0211Php/progress/loadStoryProgress.php', {...story, slotId: '1'}, ORDERLY);
      return JSON.parse(read.body).StoryData.ActiveSlot === 1;
    }),
    expect: ({rounds, earlier_stood}) => rounds >= 3 && earlier_stood === 0,
  },

  // Saves of 70 KiB that name the player with a device id not its own, on four connections from each of eight
  // addresses, while twelve others make saves of 8 MiB of their own: each is refused, and holds up none of the
  // player's saves.
  forged_saves_name_the_player: {
    seconds: 10,
    setup: ({port}) => forgeries(port, (fields) => form(chapterSave(fields, 'f'.repeat(70 * 1024)))),
    attack: async ({port, until, prepared}) => {
      const [forged, others, saves] = await Promise.all([
        repeat(FORGERS, 4, until, async (address) => {
          const refused = await post(port, '0211Php/progress/updateSlot.php', prepared.forged, address);
          await sleep(FORGERY_PAUSE_MS);
          return refused;
        }),
        largeSavesOfOthers(port, 12, until, prepared.saves),
        savesOfNamedAndUnnamed(port, until, prepared),
      ]);
      return {forgeries: forged, others, ...saves};
    },
    expect: (figures) => figures.forgeries[403] > 0 &&
      Object.keys(figures.forgeries).every((status) => status === '403') && savesAsUnnamed(figures),
  },

  // Migrations of 27 MiB that name the player with a device id not its own, one at a time from each of three
  // addresses, while twelve others make saves of 8 MiB of their own.
  forged_migrations_name_the_player: {
    seconds: 10,
    setup: ({port}) => forgeries(port, (fields) => migrationBody(fields, 2000, 27 * MiB)),
    attack: async ({port, until, prepared}) => {
      const [forged, others, saves] = await Promise.all([
        repeat(FORGERS.slice(0, 3), 1, until, (address) =>
          post(port, '0211Php/progress/migrate.php', prepared.forged, address)),
        largeSavesOfOthers(port, 12, until, prepared.saves),
        savesOfNamedAndUnnamed(port, until, prepared),
      ]);
      return {forgeries: forged, others, ...saves};
    },
    expect: (figures) => figures.forgeries[403] > 0 &&
      Object.keys(figures.forgeries).every((status) => ['403', '503'].includes(status)) && savesAsUnnamed(figures),
  },

  // A save of the player, large, arrives whole a moment before a small save of the same slot from another connection:
  // however long the large one takes to read and prepare, the small one stands every time.
  later_save_stands_after_a_large_one: {
    seconds: 3,
    setup: ({port}) => register(port, 'orderly', ORDERLY),
    attack: async ({port, prepared: player}) => {
      const figures = {rounds: 0, earlier_stood: 0, earlier_statuses: {}, later_statuses: {}};
      for (const [bytes, laterMs] of LARGE_THEN_SMALL) {
        for (let round = 0; round < ROUNDS_OF_EACH; ++round) {
          const earlier = form({...chapterSave(player, 'e'.repeat(bytes)), slotId: '1'});
          const laterProgress = JSON.stringify({bytes, laterMs, round});
          const [earlierStatus, laterStatus] =
            await largeThenSmall(port, earlier, laterMs, {...chapterSave(player, laterProgress), slotId: '1'});
          figures.earlier_statuses[earlierStatus] = (figures.earlier_statuses[earlierStatus] ?? 0) + 1;
          figures.later_statuses[laterStatus] = (figures.later_statuses[laterStatus] ?? 0) + 1;
          const read = await post(port, GET_SLOT, {...player, storyId: '24', slotId: '1'}, ORDERLY);
          ++figures.rounds;
          if (JSON.parse(read.body).Slot.ProgressJson !== laterProgress) ++figures.earlier_stood;
        }
      }
      return figures;
    },
    expect: ({rounds, earlier_stood, earlier_statuses, later_statuses}) =>
      rounds === LARGE_THEN_SMALL.length * ROUNDS_OF_EACH && earlier_stood === 0 &&
      earlier_statuses[200] === rounds && later_statuses[200] === rounds,
  },

  // On a busy server, one of the order cases of `pairsOnABusyServer`: a player who starts over with 100 KiB of its old
  // save, and a moment later sets its balances from another connection, which have no stamps to order them.
  busy_balances_after_a_start_over: {
    seconds: 3,
    setup: async ({port}) => ({savers: await busySavers(port)}),
    attack: ({port, data, prepared: {savers}}) => pairsOnABusyServer(port, null, savers, startOverThenBalances(data), 2),
    expect: bothStood(startOverThenBalances(''), 2),
  },
  busy_replay_after_a_checkpoint: {
    seconds: 3,
    setup: async ({port}) => ({savers: await busySavers(port), player: await playerWithToken(port, 'orderly', ORDERLY)}),
    attack: ({port, prepared: {savers, player}}) => pairsOnABusyServer(port, player, savers, CHECKPOINT_THEN_REPLAY, 2),
    expect: bothStood(CHECKPOINT_THEN_REPLAY, 2),
  },
  // The player's first device shares its address with two other players, who have 24 small saves under way.
  busy_replay_after_a_reset: {
    seconds: 3,
    setup: async ({port}) => ({
      savers: await busySavers(port),
      player: await playerWithToken(port, 'orderly', SHARED),
      neighbours: await Promise.all(['neighbour', 'lodger'].map(async (device) =>
        ({address: SHARED, body: form(chapterSave(await register(port, device, SHARED), 'n'.repeat(60 << 10)))}))),
    }),
    attack: ({port, prepared: {savers, player, neighbours}}) =>
      pairsOnABusyServer(port, player, savers, RESET_THEN_REPLAY, 3, [{savers: neighbours, lanes: 12}]),
    expect: bothStood(RESET_THEN_REPLAY, 3),
  },
  busy_small_write_after_a_large_one: {
    seconds: 3,
    setup: async ({port}) => ({savers: await busySavers(port), player: await register(port, 'orderly', ORDERLY)}),
    attack: ({port, prepared: {savers, player}}) => pairsOnABusyServer(port, player, savers, SMALL_AFTER_LARGE, 4),
    expect: bothStood(SMALL_AFTER_LARGE, 4),
  },

  // A write that changes part of a slot or of its story arrives a moment after a large save of the same records: a
  // change of the slot's name, or of the story's active slot. Both changes stand every time.
  partial_write_keeps_a_large_save: {
    seconds: 3,
    setup: ({port}) => register(port, 'orderly', ORDERLY),
    attack: ({port, prepared: player}) => pairsOfWrites(port, player, PARTIAL_AFTER_LARGE, ROUNDS_OF_EACH),
    expect: bothStood(PARTIAL_AFTER_LARGE, ROUNDS_OF_EACH),
  },

  // A checkpoint of 8 MiB arrives a moment before a reset of its slot, of a chapter that the slot has a checkpoint of
  // and of one it has none of: after both, the slot has none every time.
  reset_keeps_out_an_earlier_checkpoint: {
    seconds: 3,
    setup: ({port}) => register(port, 'orderly', ORDERLY),
    attack: ({port, prepared: player}) => pairsOfWrites(port, player, CHECKPOINT_THEN_RESET, 2),
    expect: bothStood(CHECKPOINT_THEN_RESET, 2),
  },

  // One player migrates 20 times 2,000 checkpoints of new chapters and then resets their slot, ten times over: the
  // database stays within a few MiB, and the last reset is as fast as the first.
  resets_leave_nothing_behind: {
    seconds: 3,
    setup: ({port}) => register(port, 'orderly', ORDERLY),
    attack: ({port, data, prepared: player}) => migrationsAndResets(port, data, player, 10, 20, 2000),
    expect: ({database_mb, reset_ms, statuses}) => {
      const mean = (times) => times.reduce((sum, time) => sum + time, 0) / times.length;
      return Object.keys(statuses).every((status) => status === '200') && Math.max(...database_mb) <= 8 &&
        mean(reset_ms.slice(-3)) <= 1.5 * mean(reset_ms.slice(0, 3)) + 20;
    },
  },

  // Migrations of 2,000 records and 28 MiB, one at a time from each of three addresses.
  large_migrations_from_3: {
    setup: async ({port}) => {
      const players = await registerEach(port, 3);
      return {bodies: new Map(players.map((player, index) =>
        [addresses(3)[index], migrationBody(player, 2000, 28 * MiB)]))};
    },
    attack: async ({port, until, prepared: {bodies}}) => {
      return {statuses: await repeat(3, 1, until, (address) =>
        post(port, '0211Php/progress/migrateStartProgress.php', bodies.get(address), address))};
    },
  },

  // One address that registers player after player, each filling its room with the largest saves.
  registrations: {
    seconds: 40,
    attack: async ({port, until, folder}) => {
      const progress = 'x'.repeat(8 * MiB - 1024);
      const stories = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'];
      let tries = 0;
      let players = 0;
      const statuses = await repeat(1, 2, until, async (address) => {
        const device = `filler-${++tries}`;
        const joined = await post(port, '0211Php/AllInsertNewPlayerWhitoutemail.php', registration(device), address);
        if (joined.status !== 200) {
          await sleep(20);
          return joined;
        }
        const player = {playerId: String(JSON.parse(joined.body).PlayerId), OurId: device};
        ++players;
        for (let slot = 0; performance.now() < until; ++slot) {
          const fields = {...chapterSave(player, progress), storyId: stories[Math.floor(slot / 3) % stories.length],
                          slotId: String(slot % 3)};
          const {status} = await post(port, '0211Php/progress/updateSlot.php', form(fields), address);
          if (status !== 200) return {status};
        }
        return {status: 200};
      });
      return {statuses, players, ...storedMb(folder)};
    },
    expect: ({players, database_mb, log_mb}) =>
      players <= 3 && database_mb < players * ROOM_MB + 2 * LARGEST_SAVE_MB && log_mb < MOST_LOG_MB,
  },

  // One player's 56 MiB of progress loaded 16 at a time from one address, each reply read as fast as it comes: every
  // load is answered whole. From each of three addresses, more than the server makes at once: each is answered
  // whole, or refused as busy once it has waited its time.
  parallel_loads: {
    setup: ({port}) => fillProgress(port, '127.0.0.2', 7),
    attack: async ({port, until, prepared: owner}) => {
      return {statuses: await repeat(1, 16, until, (address) => postCounted(port, LOAD, owner, address))};
    },
    expect: ({statuses}) => statuses[200] >= 16 && Object.keys(statuses).every((status) => status === '200'),
  },
  parallel_loads_from_3: {
    // Short: under the sanitizers, the memory that many large records read one after another leave behind grows
    // steadily, where a release build's stays flat.
    seconds: 3,
    setup: ({port}) => fillProgress(port, '127.0.0.2', 7),
    attack: async ({port, until, prepared: owner}) => {
      return {statuses: await repeat(3, 16, until, (address) => postCounted(port, LOAD, owner, address))};
    },
    expect: ({statuses}) =>
      statuses[200] >= 16 && Object.keys(statuses).every((status) => ['200', '503'].includes(status)),
  },

  // Three connections of one address that read a load of 56 MiB of progress, a piece a second.
  slow_load_readers: {
    setup: ({port}) => fillProgress(port, '127.0.0.2', 7),
    attack: async ({port, until, prepared: owner}) => {
      await slowScriptReaders(port, '127.0.0.2', 3, until, LOAD, () => owner, 1000);
    },
    expect: ({refused}) => refused === 0,
  },

  // 16 readers of a slot of 8 MiB from each of two addresses, a piece a second.
  slow_slot_readers_from_2: {
    setup: ({port}) => Promise.all(addresses(2).map((address) => fillProgress(port, address, 1))),
    attack: async ({port, until, prepared: owners}) => {
      const ownerOf = new Map(addresses(2).map((address, index) => [address, owners[index]]));
      await slowScriptReaders(port, 2, 16, until, GET_SLOT, (address) => ownerOf.get(address), 1000);
    },
    expect: ({refused}) => refused === 0,
  },

  // 512 connections that never send a byte from each of 40 addresses: more than the server may hold in all. Each
  // request of the player has arrived, and goes before a connection that has sent nothing. They are opened over two
  // seconds, since 20,000 at once would fill the system's backlog of new connections, which no server can empty as
  // fast, and the system would drop the player's connection too.
  idle_from_40: {
    seconds: 8,
    attack: ({port, until}) => keepIdleInProcesses(port, 40, 512, until, 2000),
    expect: ({refused}) => refused === 0,
  },

  // 24 readers of a load of 56 MiB of progress that take it at 24 KiB a second, more slowly than a phone would: six
  // from each of four addresses, and three from each of eight. The player's requests, whose replies are short, do not
  // wait for the files of long replies, which hold no more than their bound.
  slow_load_readers_from_4: slowLoadReaders(4, 6),
  slow_load_readers_from_8: slowLoadReaders(8, 3),

  // The same slow readers, eight from each of three addresses, with the data folder on a disk of 300 MiB that has 1 MiB
  // free: their replies are made in memory, within a bound, and the server's memory, those replies' included, stays
  // within the limit.
  slow_load_readers_on_full_disk: {
    seconds: 12,
    diskMb: 300,
    countsFilesInMemory: true,
    server: ['--min-free-disk', '0'],
    setup: async ({port, data}) => {
      const owner = await fillProgress(port, '127.0.0.2', 7);
      await fillDisk(data, MiB);
      return owner;
    },
    attack: ({port, pid, until, prepared: owner}) =>
      pacedScriptReaders(port, pid, 3, 8, until, LOAD, () => owner, 24 << 10),
    expect: ({refused, replies_in_memory_mb}) => refused === 0 && replies_in_memory_mb <= 128,
  },

  // Two loads of 56 MiB of progress from each of nine addresses, each read at 170 KiB a second, as a phone may: their
  // files would pass the total. A player of its own that holds none loads its progress of 30 KiB to 1 MiB meanwhile, and
  // each load is answered within a second.
  loads_beside_nine_holders: {
    seconds: 12,
    setup: async ({port}) => {
      const owner = await fillProgress(port, '127.0.0.2', 7);
      const [own] = await registerEach(port, PLAYER_OF_OWN);
      return {owner, own};
    },
    attack: async ({port, pid, until, prepared: {owner, own}}) => {
      const [held, loads] = await Promise.all([
        pacedScriptReaders(port, pid, 9, 2, until, LOAD, () => owner, 170 << 10),
        (async () => {
          await sleep(2000);  // Until the others' files are made.
          return ownLoadsOfEachSize(port, until, own, [30 << 10, 100 << 10, 200 << 10, 1 << 20]);
        })(),
      ]);
      return {...held, ...loads};
    },
    expect: ({own_loads, own_load_statuses, own_load_worst_ms, reply_files_mb}) =>
      own_loads >= 8 && own_load_statuses[200] === own_loads && own_load_worst_ms < 1000 && reply_files_mb > 800,
  },

  // Readers far slower than a phone that want more room than all the files of long replies hold: the slowest are let
  // go for a player's own load, and phones on the slowest networks are not. And the same with 16 loads from each of
  // eight more addresses waiting for room, which hold no thread while they wait, so that the player's version and
  // saves are answered at once.
  slow_holders_make_room: slowHolders({waiting: false}),
  loads_waiting_for_room_hold_no_thread: slowHolders({waiting: true}),

  // Loads of 56 MiB of progress from 20 addresses, four at a time from each, that hang up as soon as they are sent: no
  // reply is made for them, and a player's own load of 200 KiB is answered as quickly as ever.
  hung_up_loads_from_20: {
    setup: async ({port}) => {
      const owner = await fillProgress(port, '127.0.0.2', 7);
      const [own] = await registerEach(port, PLAYER_OF_OWN);
      const {status} = await post(port, '0211Php/progress/updateSlot.php',
                                  chapterSave(own, 'o'.repeat(200 << 10)), PLAYER_OF_OWN);
      if (status !== 200) throw new Error(`a save of 200 KiB failed with ${status}`);
      return {owner, own: {...own, emei: own.OurId}};
    },
    attack: ({port, until, prepared: {owner, own}}) => loadsBesideHangUps(port, 20, 4, until, LOAD, owner, own),
    expect: ({own_loads, own_load_worst_ms}) => own_loads >= 5 && own_load_worst_ms < 1000,
  },
};

/**
 * The saves of 78 KiB a second that the server sustains while every one is answered within a second at p99: saves of
 * players each from an address of its own, sent at a steady rate that grows by `step` a second until p99 passes a
 * second or a save is refused. Gives the last rate that held, and the data folder's disk, where its store commits.
 */
/**
 * A worker of `sustainedSaves`: for each `{rate, seconds}` that it is told, sends its `saves` in turn at that rate for
 * that long, and answers with the time of each, Infinity for one refused.
 */
function sendSavesAsTold({port, saves}) {
  parentPort.on('message', async ({rate, seconds}) => {
    const times = [];
    const sending = [];
    const start = performance.now();
    for (let sent = 0; sent < rate * seconds; ++sent) {
      const due = start + (1000 * sent) / rate;
      if (due > performance.now()) await sleep(due - performance.now());
      const {address, body} = saves[sent % saves.length];
      const begun = performance.now();
      sending.push(post(port, '0211Php/progress/updateSlot.php', body, address).then(({status}) =>
        times.push(status === 200 ? performance.now() - begun : Infinity)));
    }
    await Promise.all(sending);
    parentPort.postMessage(times);
  });
}

/**
 * A worker of `ownLoadsApart`: once told for how many ms, loads the progress of `own` from `PLAYER_OF_OWN` every 300 ms
 * for that long, and answers with how many loads it made, their statuses and the slowest.
 */
function loadOwnProgressAsTold({port, own}) {
  parentPort.once('message', async ({forMs}) => {
    const until = performance.now() + forMs;
    const times = [];
    const statuses = {};
    while (performance.now() < until) {
      const start = performance.now();
      const {status} = await postCounted(port, LOAD, own, PLAYER_OF_OWN);
      count(statuses, status);
      times.push(status === 200 ? performance.now() - start : Infinity);
      await sleep(300);
    }
    parentPort.postMessage({own_loads: times.length, own_load_statuses: statuses,
                            own_load_worst_ms: Math.round(Math.max(...times))});
  });
}

/**
 * The loads of a player of its own that holds nothing, as `loadOwnProgressAsTold` makes them for `forMs`, timed on a
 * thread of their own, which the attack's readers do not keep busy.
 */
async function ownLoadsApart(port, own, forMs) {
  const loading = new Worker(new URL(import.meta.url), {workerData: {port, own}});
  try {
    const loaded = new Promise((resolve, reject) => loading.once('message', resolve).once('error', reject));
    loading.postMessage({forMs});
    return await loaded;
  } finally {
    await loading.terminate();
  }
}

/** The threads that send the saves of `sustainedSaves`: one alone could not send them as fast as the server takes them. */
const SENDERS = 4;

export async function sustainedSaves(binary, {step = 50, secondsEach = 3} = {}) {
  const server = await startServer(binary, []);
  const senders = [];
  try {
    const players = await Promise.all(Array.from({length: 300}, (_, index) => {
      const address = `127.0.3.${10 + Math.floor(index / 3)}`;
      return register(server.port, `steady-${index}`, address).then((player) => ({address, player}));
    }));
    const progress = 's'.repeat(78 << 10);
    const saves = players.map(({address, player}) => ({address, body: form(chapterSave(player, progress))}));
    for (let index = 0; index < SENDERS; ++index) {
      senders.push(new Worker(new URL(import.meta.url), {
        workerData: {port: server.port, saves: saves.filter((_, save) => save % SENDERS === index)},
      }));
    }
    let held = 0;
    for (let rate = step; ; rate += step) {
      const times = (await Promise.all(senders.map((sender) => {
        const told = new Promise((resolve) => sender.once('message', resolve));
        sender.postMessage({rate: rate / SENDERS, seconds: secondsEach});
        return told;
      }))).flat();
      times.sort((a, b) => a - b);
      if (!(times[Math.floor(times.length * 0.99)] < 1000)) break;
      held = rate;
    }
    return {saves_per_second: held, data: server.data};
  } finally {
    await Promise.all(senders.map((sender) => sender.terminate()));
    server.child.kill('SIGKILL');
    rmSync(server.folder, {recursive: true, force: true});
  }
}

/** Runs one case on a fresh server: the player's slowest request in ms, the peak memory in MB, and the case's own. */
export async function measure(binary, name) {
  const {setup, attack, afterwards, seconds = ABUSE_S, server: serverArguments = [], via = PLAYS_DIRECTLY, diskMb = 0,
         fileSizeBytes = 0, isLimitHard = false, countsFilesInMemory = false, playerWritesWait = false} = CASES[name];
  if (diskMb && !canMountSmallDisk()) return {skipped: 'this machine gives the server no disk of its own'};
  const server = await startServer(binary, serverArguments, {diskMb, fileSizeBytes, isLimitHard, countsFilesInMemory});
  let restarted = null;
  /** Kills the server and starts it again on its data, without the limits that it ran under; gives its port. */
  const restart = async () => {
    const running = restarted ?? server;
    const ended = new Promise((resolve) => running.child.once('exit', resolve));
    running.child.kill('SIGKILL');
    await ended;
    restarted = await startServer(binary, serverArguments, {folder: server.folder});
    return restarted.port;
  };
  let playing = null;
  try {
    const player = await register(server.port, 'player', via.from, via.headers);
    const given = {port: server.port, pid: server.child.pid, folder: server.folder, data: server.data,
                   cpuSeconds: server.cpuSeconds};
    const prepared = setup ? await setup(given) : undefined;
    playing = new Worker(new URL(import.meta.url), {workerData: {port: server.port, player, via}});
    const played = new Promise((resolve) => playing.once('message', resolve));
    await sleep(300);
    const until = performance.now() + seconds * 1000;
    const figures = (await attack({...given, until, prepared})) ?? {};
    playing.postMessage('stop');
    const {slowest, refused, failures} = await played;
    if (server.ended !== null) failures.push(`the server ended with ${server.ended}`);
    if (afterwards) Object.assign(figures, await afterwards({...given, prepared, figures, restart}));
    return {
      worst_ms: Math.max(...Object.entries(slowest).filter(([kind]) => !playerWritesWait || kind === 'version')
        .map(([, ms]) => ms)),
      peak_memory_mb: server.readPeakMemory(),
      failures,
      slowest_ms: Object.fromEntries(Object.entries(slowest).map(([kind, ms]) => [kind, Math.round(ms)])),
      refused,
      ...figures,
    };
  } catch (error) {
    // The server failed the player's first request, or the attack's own.
    return {worst_ms: NaN, peak_memory_mb: server.readPeakMemory(), failures: [error.message]};
  } finally {
    await playing?.terminate();
    server.child.kill('SIGKILL');
    restarted?.child.kill('SIGKILL');
    rmSync(server.folder, {recursive: true, force: true});
  }
}
