// Puts the server under each kind of abuse that its load tests know, and prints the slowest of a player's requests
// meanwhile and the server's peak memory, one `name value unit` line for each.
import {spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {CASES, measure, sustainedSaves} from '../tests/localserver/load/abuse.mjs';

const SERVER = 'build/release/bin/fablewick-server';
const COMMITS = 'build/release/bin/commit-bench';
const report = (name, value, unit) => console.log(`${name} ${Number(value.toPrecision(3))} ${unit}`);

for (const name of Object.keys(CASES)) {
  const {worst_ms: worst, peak_memory_mb: peak, cpu_s: cpu, own_load_worst_ms: ownLoad, skipped} =
    await measure(SERVER, name);
  // A case that needs what this machine cannot give, such as a disk of its own.
  if (skipped) continue;
  report(`server_${name}_worst_request`, worst, 'ms');
  report(`server_${name}_peak_memory`, peak, 'MB');
  if (cpu !== undefined) report(`server_${name}_processor_time`, cpu, 's');
  if (ownLoad !== undefined) report(`server_${name}_own_load`, ownLoad, 'ms');
}

// The saves a second that the server sustains with p99 under a second, beside what SQLite itself commits a second on
// the same disk, with the server's settings: the line of writes can go no faster than its store.
const {saves_per_second: saves} = await sustainedSaves(SERVER);
const folder = mkdtempSync(join(tmpdir(), 'fablewick-commits-'));
const commits = JSON.parse(spawnSync(COMMITS, [folder], {encoding: 'utf8'}).stdout).commits_per_second;
rmSync(folder, {recursive: true, force: true});
report('server_sustained_saves', saves, '/s');
report('server_store_commits', commits, '/s');
report('server_sustained_saves_of_commits', saves / commits, 'ratio');
