// node tests/localserver/load/run.mjs SERVER-BINARY [CASE...]: runs each case, or all, prints its figures, and fails
// when the player was kept waiting too long, the server's memory grew too large or the abuse achieved its end. A case
// that cannot run on this machine is skipped.
import {CASES, LIMITS, measure} from './abuse.mjs';

const [binary, ...names] = process.argv.slice(2);
let failed = false;
let ran = 0;
for (const name of names.length ? names : Object.keys(CASES)) {
  const figures = await measure(binary, name);
  if (figures.skipped) {
    console.log(`${name} skipped: ${figures.skipped}`);
    continue;
  }
  ++ran;
  const problems = Object.entries(LIMITS)
    .filter(([figure, limit]) => !(figures[figure] < limit))
    .map(([figure, limit]) => `${figure} is not below ${limit}`);
  if (figures.failures.length) problems.push(`the player's requests failed: ${figures.failures.join(', ')}`);
  if (CASES[name].expect && !CASES[name].expect(figures)) problems.push('the abuse had its way');
  console.log(name, JSON.stringify(figures));
  for (const problem of problems) console.log(`  ${name}: ${problem}`);
  failed ||= problems.length > 0;
}
// 77 tells the test runner that nothing could run here.
process.exitCode = failed ? 1 : ran === 0 ? 77 : 0;
