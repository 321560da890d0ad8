import fs from 'node:fs';
import path from 'node:path';
import YAML from 'yaml';

import {ContentError} from './ContentError.mjs';
import {filesUnder, readJsonOr, writeFile} from './Files.mjs';

const YAML_STYLE = {aliasDuplicateObjects: false, lineWidth: 0};

/** The generated tree. Unchanged files keep their times, so that `pack` can skip them. */
export class Overlay {
  #root;
  #ownersFile;
  #formerOwners;
  #owners = new Map();
  #written = 0;

  /** The owners of whom a file emitted last time is no longer in the tree at `root`, as when it was deleted by hand. */
  static ownersWithLostFiles(root) {
    const owners = Object.entries(readJsonOr(`${root}.owners.json`, {}));
    return new Set(owners.filter(([file]) => !fs.existsSync(path.join(root, file))).map(([, owner]) => owner));
  }

  constructor(root) {
    this.#root = root;
    this.#ownersFile = `${root}.owners.json`;
    this.#formerOwners = readJsonOr(this.#ownersFile, {});
    fs.mkdirSync(root, {recursive: true});
  }

  emitterFor(owner) {
    const write = (file, bytes) => this.#write(owner, file, Buffer.from(bytes));
    return {
      text: write,
      yaml: (file, value) => write(file, YAML.stringify(value, YAML_STYLE)),
      json: (file, value) => write(file, JSON.stringify(value)),
      copy: (file, from) => write(file, fs.readFileSync(from)),
    };
  }

  keepFilesOf(owner) {
    for (const [file, formerOwner] of Object.entries(this.#formerOwners)) {
      if (formerOwner === owner && !this.#owners.has(file)) this.#owners.set(file, owner);
    }
  }

  /** Removes the files that nobody emitted this time. */
  finish() {
    const stale = filesUnder(this.#root).filter((file) => !this.#owners.has(file));
    stale.forEach((file) => fs.rmSync(path.join(this.#root, file)));
    writeFile(this.#ownersFile, JSON.stringify(Object.fromEntries(this.#owners)));
    return {written: this.#written, removed: stale.length};
  }

  #write(owner, file, bytes) {
    if (path.posix.normalize(file) !== file || /^(\/|\.\.\/)/.test(file)) {
      throw new ContentError(`${owner} emits "${file}", which is not a plain path under content/`);
    }
    if (this.#owners.has(file)) {
      throw new ContentError(`${owner} emits "${file}", as ${this.#owners.get(file)} already did`);
    }
    this.#owners.set(file, owner);

    const target = path.join(this.#root, file);
    if (fs.existsSync(target) && fs.readFileSync(target).equals(bytes)) return;
    writeFile(target, bytes);
    this.#written++;
  }
}
