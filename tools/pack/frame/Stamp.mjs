import fs from 'node:fs';
import path from 'node:path';

import {readJsonOr, writeFile} from './Files.mjs';

function versionOf(file) {
  const status = fs.statSync(file, {throwIfNoEntry: false});
  return status ? `${status.mtimeMs}:${status.size}` : 'absent';
}

/** Remembers which files and folders a run depended on, so that the next one can be skipped. */
export class Stamp {
  #file;
  #versions = {};

  constructor(file) {
    this.#file = file;
  }

  isFresh() {
    const versions = readJsonOr(this.#file, null);
    return !!versions && Object.entries(versions).every(([file, was]) => versionOf(file) === was);
  }

  watch(file) {
    this.#versions[file] ??= versionOf(file);
  }

  watchAll(files, root) {
    files.forEach((file) => this.watch(path.join(root, file)));
  }

  discard() {
    fs.rmSync(this.#file, {force: true});
  }

  save() {
    writeFile(this.#file, JSON.stringify(this.#versions));
  }
}
