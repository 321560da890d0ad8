// First stage of the content build: runs every module of tools/pack/generate/ and writes what they
// emit into a tree that overlays content/. See docs/content.md.
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';

import {describeFailure} from './frame/ContentError.mjs';
import {generate} from './frame/Generators.mjs';

const toolFolder = path.dirname(fileURLToPath(import.meta.url));

function readOptions() {
  const {values} = parseArgs({
    options: {
      content: {type: 'string', default: path.join(toolFolder, '../../content')},
      out: {type: 'string', default: path.join(toolFolder, '../../build/dev/content/generated')},
      only: {type: 'string'},
    },
  });
  return {content: path.resolve(values.content), out: path.resolve(values.out), only: values.only};
}

try {
  const moduleFolder = path.join(toolFolder, 'generate');
  process.exitCode = (await generate({...readOptions(), toolFolder, moduleFolder})) ? 0 : 1;
} catch (failure) {
  console.error(describeFailure(failure, 'generate'));
  process.exitCode = 1;
}
