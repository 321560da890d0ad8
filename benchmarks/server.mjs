// Puts the server under each kind of abuse that its load tests know, and prints the slowest of a player's requests
// meanwhile and the server's peak memory, one `name value unit` line for each.
import {CASES, measure} from '../tests/localserver/load/abuse.mjs';

const SERVER = 'build/release/bin/fablewick-server';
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
