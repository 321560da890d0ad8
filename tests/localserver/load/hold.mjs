// node hold.mjs PORT COUNT MS ADDRESS...: keeps COUNT idle connections from each address to the server on PORT for MS
// milliseconds, for a load case whose connections are more than one process may open. Each that the server closes is
// opened again at once, so that the server stays as full as it lets itself be.
import {keepConnections} from './abuse.mjs';

const [port, count, ms, ...from] = process.argv.slice(2);
const until = performance.now() + Number(ms);
await Promise.all(from.map((address) => keepConnections(Number(port), address, Number(count), until, () => {}, 0)));
