// First stage of the content build: runs every module of tools/pack/generate/ and writes what they
// emit into a tree that overlays content/. See docs/content.md.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';

import {cached, run} from './frame/Cache.mjs';
import {ContentError, describeFailure} from './frame/ContentError.mjs';
import {filesUnder} from './frame/Files.mjs';
import {Overlay} from './frame/Overlay.mjs';
import {Source} from './frame/Source.mjs';
import {Stamp} from './frame/Stamp.mjs';
import {checkServerRows, loadShelf, loadStories} from './frame/Stories.mjs';

const toolFolder = path.dirname(fileURLToPath(import.meta.url));
const moduleFolder = path.join(toolFolder, 'generate');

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

function moduleNames() {
  const files = fs.existsSync(moduleFolder) ? fs.readdirSync(moduleFolder) : [];
  return files.filter((file) => file.endsWith('.mjs')).map((file) => path.basename(file, '.mjs'));
}

/** Returns the module's failure, told for the author, or nothing. One that fails keeps the files of its last good run. */
async function runModule(name, context, overlay) {
  try {
    const module = await import(pathToFileURL(path.join(moduleFolder, `${name}.mjs`)));
    await module.default({...context, emit: overlay.emitterFor(name)});
    return undefined;
  } catch (failure) {
    overlay.keepFilesOf(name);
    return describeFailure(failure, name);
  }
}

async function generate({content, out, only}) {
  const stamp = new Stamp(`${out}.stamp.json`);
  if (!only && fs.existsSync(out) && stamp.isFresh()) return true;
  stamp.discard();
  stamp.watch(toolFolder);
  stamp.watchAll(filesUnder(toolFolder, {withFolders: true}), toolFolder);

  const source = new Source(content, stamp);
  const stories = loadStories(source);
  checkServerRows(source);
  const context = {stories, ...loadShelf(source, stories), source, cached, run, ContentError};
  const overlay = new Overlay(out);
  const names = moduleNames();
  const isChosen = (name) => !only || only === name;
  names.filter((name) => !isChosen(name)).forEach((name) => overlay.keepFilesOf(name));

  const failures = await Promise.all(
    names.filter(isChosen).map((name) => runModule(name, context, overlay)),
  );
  // Modules that draw the same source meet the same fault in it; the author hears of it once.
  for (const failure of new Set(failures.filter(Boolean))) console.error(failure);
  const {written, removed} = overlay.finish();
  if (written + removed > 0) console.log(`generate: ${written} files written, ${removed} removed`);

  const succeeded = failures.every((failure) => !failure);
  if (succeeded && !only) stamp.save();
  return succeeded;
}

try {
  process.exitCode = (await generate(readOptions())) ? 0 : 1;
} catch (failure) {
  console.error(describeFailure(failure, 'generate'));
  process.exitCode = 1;
}
