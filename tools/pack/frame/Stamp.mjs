import fs from 'node:fs';
import path from 'node:path';

import {readJsonOr, writeFile} from './Files.mjs';

/** A file's time and size; a link that cannot be followed, as one in a loop, by why. */
function versionOf(file) {
  try {
    const status = fs.statSync(file, {throwIfNoEntry: false});
    return status ? `${status.mtimeMs}:${status.size}` : 'absent';
  } catch (failure) {
    return failure.code ?? 'unreadable';
  }
}

const isFresh = (versions) => !!versions && Object.entries(versions).every(([file, was]) => versionOf(file) === was);

/** Notes the versions of the files and folders that one reader depends on. */
class Reads {
  versions = {};

  watch(file) {
    this.versions[file] ??= versionOf(file);
  }

  watchAll(files, root) {
    files.forEach((file) => this.watch(path.join(root, file)));
  }
}

/**
 * Remembers which files and folders each generator read, and what all of them read, so that the next run skips the
 * generators whose files are unchanged. A run with other `settings` (as another content folder) skips none.
 */
export class Stamp {
  #file;
  #settings;
  #before;
  #shared = new Reads();
  #owners = new Map();

  constructor(file, settings) {
    this.#file = file;
    this.#settings = JSON.stringify(settings);
    const before = readJsonOr(file, null);
    const isAlike = before?.settings === this.#settings && isFresh(before.shared);
    this.#before = isAlike ? before.owners : {};
  }

  /** Where to note what every generator depends on: the tools and the stories' descriptions. */
  get shared() {
    return this.#shared;
  }

  /** Where to note what `owner` reads. */
  readsOf(owner) {
    if (!this.#owners.has(owner)) this.#owners.set(owner, new Reads());
    return this.#owners.get(owner);
  }

  /** Whether `owner` read only files that are as they were when it last succeeded. */
  isFresh(owner) {
    return isFresh(this.#before[owner]);
  }

  /** Keeps what `succeeded` read, forgets the others that ran, and keeps the record of those that did not run. */
  save(succeeded) {
    const owners = {...this.#before};
    for (const [owner, reads] of this.#owners) {
      if (succeeded.includes(owner)) owners[owner] = reads.versions;
      else delete owners[owner];
    }
    writeFile(this.#file, JSON.stringify({settings: this.#settings, shared: this.#shared.versions, owners}));
  }
}
