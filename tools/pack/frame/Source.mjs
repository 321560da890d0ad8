import fs from 'node:fs';
import path from 'node:path';
import YAML from 'yaml';

import {ContentError} from './ContentError.mjs';
import {filesUnder} from './Files.mjs';
import {decodeUtf8} from './Utf8.mjs';

/** Where the first alias in the document stands. */
function firstAliasOffset(document) {
  let offset = 0;
  YAML.visit(document, {
    Alias(_, node) {
      offset = node.range[0];
      return YAML.visit.BREAK;
    },
  });
  return offset;
}

/** Where the key or entry at `keys` begins, or as near to it as the file goes. Aliases and merge keys are followed. */
function offsetOf(document, keys) {
  let node = document.contents;
  let offset = node?.range?.[0] ?? 0;
  const resolve = (candidate) => (YAML.isAlias(candidate) ? candidate.resolve(document) : candidate);
  const pairIn = (map, key) => {
    for (const pair of map.items) {
      if (YAML.isScalar(pair.key) && pair.key.value === '<<') {
        const sources = resolve(pair.value);
        for (const merged of YAML.isSeq(sources) ? sources.items : [sources]) {
          const found = YAML.isMap(resolve(merged)) && pairIn(resolve(merged), key);
          if (found) return found;
        }
      } else if (String(YAML.isScalar(pair.key) ? pair.key.value : pair.key) === String(key)) {
        return pair;
      }
    }
    return undefined;
  };
  for (const key of keys) {
    node = resolve(node);
    if (YAML.isMap(node)) {
      const pair = pairIn(node, key);
      if (!pair) break;
      offset = pair.key?.range?.[0] ?? offset;
      node = pair.value;
    } else if (YAML.isSeq(node) && node.items[key] !== undefined) {
      node = node.items[key];
      offset = node?.range?.[0] ?? offset;
    } else {
      break;
    }
  }
  return offset;
}

/** Reads authored files by their path under content/. A change to one reruns the generators. */
export class Source {
  #root;
  #stamp;

  constructor(root, stamp) {
    this.#root = root;
    this.#stamp = stamp;
  }

  /** The absolute path, for a tool that opens the file itself. */
  path(file) {
    const absolute = path.join(this.#root, file);
    this.#stamp.watch(absolute);
    return absolute;
  }

  exists(file) {
    return fs.existsSync(this.path(file));
  }

  text(file) {
    if (!this.exists(file)) throw new ContentError('no such file', file);
    return decodeUtf8(fs.readFileSync(this.path(file)), file);
  }

  yaml(file) {
    return this.document(file).value;
  }

  /** A YAML file's value, and `lineOf(path)`: the line of the key or entry that a path of keys and indexes reaches. */
  document(file) {
    const lines = new YAML.LineCounter();
    const document = YAML.parseDocument(this.text(file), {merge: true, lineCounter: lines});
    const [error] = document.errors;
    if (error) throw new ContentError(error.message.split('\n')[0], file, error.linePos?.[0].line);
    const lineOf = (keys) => lines.linePos(offsetOf(document, keys)).line;
    try {
      return {value: document.toJS(), lineOf};
    } catch (failure) {
      if (!(failure instanceof ReferenceError)) throw failure;
      // The library's limit on aliases keeps a few lines from standing for more values than memory holds.
      const line = lines.linePos(firstAliasOffset(document)).line;
      throw new ContentError('its aliases stand for too many values; write the repeated part out', file, line);
    }
  }

  /** Sorted names of the folders right in `folder`. They depend on `folder` alone, not on what lies in them. */
  folders(folder) {
    const root = this.path(folder);
    const entries = fs.existsSync(root) ? fs.readdirSync(root, {withFileTypes: true}) : [];
    return entries.filter((entry) => entry.isDirectory()).map((entry) => entry.name).sort();
  }

  /**
   * Sorted paths (under content/) of the files below `folder` whose names end in `suffix`. The list depends on those
   * files and on the folders, whose times change when a file comes or goes, not on the other files.
   */
  list(folder, suffix = '') {
    const root = this.path(folder);
    const files = filesUnder(root);
    const listed = files.filter((file) => file.endsWith(suffix));
    const isFile = new Set(files);
    const folders = filesUnder(root, {withFolders: true}).filter((entry) => !isFile.has(entry));
    this.#stamp.watchAll([...folders, ...listed], root);
    return listed.map((file) => path.posix.join(folder, file));
  }
}
