// node hold.mjs PORT COUNT MS OPEN-MS ADDRESS...: keeps COUNT idle connections from each address to the server on PORT
// for MS milliseconds, for a load case whose connections are more than one process may open. The first are opened
// over OPEN-MS milliseconds; each that the server closes is opened again at once, so that the server stays as full as
// it lets itself be.
import {keepConnections} from './abuse.mjs';

const [port, count, ms, openMs, ...from] = process.argv.slice(2);
const until = performance.now() + Number(ms);
await Promise.all(from.map((address) => keepConnections(Number(port), address, Number(count), until, () => {},
                                                       {reopenMs: 0, openOverMs: Number(openMs)})));
