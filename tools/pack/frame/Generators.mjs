// Runs the modules of a folder of generators, each only when what it read last time has changed.
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {cached, run} from './Cache.mjs';
import {ContentError, describeFailure} from './ContentError.mjs';
import {filesUnder} from './Files.mjs';
import {Overlay} from './Overlay.mjs';
import {Source} from './Source.mjs';
import {Stamp} from './Stamp.mjs';
import {checkSharedFiles, loadShelf, loadStories} from './Stories.mjs';

function moduleNames(moduleFolder) {
  const files = fs.existsSync(moduleFolder) ? fs.readdirSync(moduleFolder) : [];
  return files.filter((file) => file.endsWith('.mjs')).map((file) => path.basename(file, '.mjs'));
}

/** Returns the module's failure, told for the author, or nothing. One that fails keeps the files of its last good run. */
async function runModule(file, name, context, overlay) {
  try {
    const module = await import(pathToFileURL(file));
    await module.default({...context, emit: overlay.emitterFor(name)});
    return undefined;
  } catch (failure) {
    overlay.keepFilesOf(name);
    return describeFailure(failure, name);
  }
}

/** What every module is given besides its source: the stories, checked against their rules, and the shelf. */
function loadContent(source) {
  const stories = loadStories(source);
  checkSharedFiles(source);
  return {stories, ...loadShelf(source, stories)};
}

/**
 * Runs the modules of `moduleFolder` over `content`, or only the one named `only`, and writes what they emit into
 * `out`. A module whose files are as they were when it last succeeded, and whose output is all there, keeps its files
 * and does not run; a change to anything in `toolFolder` runs them all. Returns whether every module that ran
 * succeeded.
 */
export async function generate({content, out, only, toolFolder, moduleFolder, load = loadContent}) {
  const stamp = new Stamp(`${out}.stamp.json`, {content});
  const names = moduleNames(moduleFolder);
  const hasRun = fs.existsSync(out);
  const withLostFiles = Overlay.ownersWithLostFiles(out);
  const isDue = (name) => (only ? only === name : !hasRun || !stamp.isFresh(name) || withLostFiles.has(name));
  if (!names.some(isDue)) {
    console.log('generate: up to date');
    return true;
  }

  stamp.shared.watch(toolFolder);
  stamp.shared.watchAll(filesUnder(toolFolder, {withFolders: true}), toolFolder);
  const shared = new Source(content, stamp.shared);
  const context = {...load(shared), cached, run, ContentError};
  const overlay = new Overlay(out);
  names.filter((name) => !isDue(name)).forEach((name) => overlay.keepFilesOf(name));

  const due = names.filter(isDue);
  const failures = await Promise.all(
    due.map((name) => {
      const source = new Source(content, stamp.readsOf(name));
      return runModule(path.join(moduleFolder, `${name}.mjs`), name, {...context, source}, overlay);
    }),
  );
  // Modules that draw the same source meet the same fault in it; the author hears of it once.
  for (const failure of new Set(failures.filter(Boolean))) console.error(failure);
  const {written, removed} = overlay.finish();
  if (written + removed > 0) console.log(`generate: ${written} files written, ${removed} removed`);

  stamp.save(due.filter((name, index) => !failures[index]));
  return failures.every((failure) => !failure);
}
