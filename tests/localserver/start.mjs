// node tests/localserver/start.mjs SERVER-BINARY: how the built server starts from its command line, or why it does not.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, rmSync} from 'node:fs';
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
