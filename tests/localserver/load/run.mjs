// node tests/localserver/load/run.mjs SERVER-BINARY [CASE...]: runs each case, or all, prints its figures, and fails
// when the player was kept waiting too long, the server's memory grew too large or the abuse achieved its end.
import {CASES, LIMITS, measure} from './abuse.mjs';

const [binary, ...names] = process.argv.slice(2);
let failed = false;
for (const name of names.length ? names : Object.keys(CASES)) {
  const figures = await measure(binary, name);
  const problems = Object.entries(LIMITS)
    .filter(([figure, limit]) => !(figures[figure] < limit))
    .map(([figure, limit]) => `${figure} is not below ${limit}`);
  if (figures.failures.length) problems.push(`the player's requests failed: ${figures.failures.join(', ')}`);
  if (CASES[name].expect && !CASES[name].expect(figures)) problems.push('the abuse had its way');
  console.log(name, JSON.stringify(figures));
  for (const problem of problems) console.log(`  ${name}: ${problem}`);
  failed ||= problems.length > 0;
}
process.exitCode = failed ? 1 : 0;
