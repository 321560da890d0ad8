// node tests/localserver/start.mjs SERVER-BINARY: how the built server starts from its command line, or why it does not.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, test} from 'node:test';

const [binary] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), 'fablewick-start-'));
/** Hosted files outside the build, with no folder of first rows beside them. */
const content = join(folder, 'host');
mkdirSync(content);
after(() => rmSync(folder, {recursive: true, force: true}));

/** Runs the server until it ends or serves; one that serves is stopped. Gives whether it served, and what it said. */
function start(...args) {
  return new Promise((resolve) => {
    const child = spawn(binary, args, {stdio: ['ignore', 'pipe', 'pipe']});
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (text) => {
      stdout += text;
      if (stdout.includes('Serving')) child.kill('SIGTERM');
    });
    child.stderr.on('data', (text) => (stderr += text));
    child.on('exit', (code) => resolve({served: stdout.includes('Serving'), code, stdout, stderr}));
  });
}

const data = ['--data', join(folder, 'data'), '--port', '0'];

test('the help gives the default folders', async () => {
  const {stdout} = await start('--help');
  assert.match(stdout, /--content.*content\/host/s);
  assert.match(stdout, /--seed[^\n]*default: the folder server beside the --content folder/);
});

test('a missing folder of first rows is named with the option that sets it', async () => {
  const byDefault = await start(...data, '--content', content);
  assert.equal(byDefault.served, false);
  assert.notEqual(byDefault.code, 0);
  assert.match(byDefault.stderr, /--seed/);
  assert.ok(byDefault.stderr.includes(join(folder, 'server')), byDefault.stderr);
  assert.doesNotMatch(byDefault.stderr, /filesystem error/);

  const given = await start(...data, '--content', content, '--seed', join(folder, 'missing'));
  assert.equal(given.served, false);
  assert.match(given.stderr, /--seed/);

  assert.equal((await start(...data, '--content', content, '--seed', 'content/_server')).served, true);
});

test('a floor of free disk that does not fit in bytes is refused at the start', async () => {
  for (const [mib, serves] of [['17592186044415', true], ['17592186044416', false], ['18446744073709551615', false],
                               ['-1', false]]) {
    const {served, stderr} = await start(...data, '--content', content, '--seed', 'content/_server',
                                         '--min-free-disk', mib);
    assert.equal(served, serves, `${mib}: ${stderr}`);
    if (!serves) assert.match(stderr, /--min-free-disk/, mib);
  }
});

/** A server that serves until it is killed, and its port. */
function serve(...args) {
  const child = spawn(binary, args, {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let stdout = '';
    child.stdout.on('data', (text) => {
      stdout += text;
      const served = stdout.match(/Serving http:\/\/[\d.]+:(\d+)\//);
      if (served) resolve({child, port: Number(served[1])});
    });
    child.on('exit', (code) => reject(new Error(`the server ended with ${code} before it served`)));
  });
}

const ask = (port, script, fields) =>
  fetch(`http://127.0.0.1:${port}/0211Php/${script}.php`, {
    method: 'POST',
    headers: {'Content-Type': 'application/x-www-form-urlencoded'},
    body: new URLSearchParams(fields),
  });

test('a server killed while it makes long replies leaves none of their files, nor does one that was killed before', async () => {
  const dataFolder = join(folder, 'killed');
  const args = ['--data', dataFolder, '--port', '0', '--content', content, '--seed', 'content/_server',
                '--min-free-disk', '0'];
  const leftFiles = () => readdirSync(dataFolder).filter((name) => name.startsWith('.reply-'));
  let server = await serve(...args);
  const device = 'killed-device';
  const joined = await ask(server.port, 'AllInsertNewPlayerWhitoutemail', {OurId: device, accountType: '1', accountId: device});
  const player = {playerId: String((await joined.json()).PlayerId), OurId: device};
  for (const slotId of ['0', '1', '2']) {
    const saved = await ask(server.port, 'progress/updateSlot', {...player, storyId: '1', slotId, bookId: '1',
                                                                 chapterId: '1', storyStatus: '1',
                                                                 progress: 'p'.repeat(2 << 20)});
    assert.equal(saved.status, 200);
  }
  // As a server killed between naming a file and unlinking it leaves one.
  writeFileSync(join(dataFolder, '.reply-Ab12Cd'), '');
  for (let round = 0; round < 5; ++round) {
    server.child.kill('SIGKILL');
    await new Promise((resolve) => server.child.once('exit', resolve));
    server = await serve(...args);
    assert.deepEqual(leftFiles(), [], `after ${round} kills`);
    for (let load = 0; load < 8; ++load) {
      // Cut short by the kill.
      ask(server.port, 'progress/loadProgress', {...player, emei: device})
        .then((reply) => reply.arrayBuffer())
        .catch(() => null);
    }
    await new Promise((resolve) => setTimeout(resolve, 30 + 20 * round));
    assert.deepEqual(leftFiles(), [], 'while they are made');
  }
  server.child.kill('SIGKILL');
});
