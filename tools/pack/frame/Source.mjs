import fs from 'node:fs';
import path from 'node:path';
import YAML from 'yaml';

import {ContentError} from './ContentError.mjs';
import {filesUnder} from './Files.mjs';
import {decodeUtf8} from './Utf8.mjs';

/** The line of the first alias in `text`, which `document` was parsed from. */
function firstAliasLine(document, text) {
  let offset = 0;
  YAML.visit(document, {
    Alias(_, node) {
      offset = node.range[0];
      return YAML.visit.BREAK;
    },
  });
  return 1 + (text.slice(0, offset).match(/\n/g)?.length ?? 0);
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
    const text = this.text(file);
    const document = YAML.parseDocument(text, {merge: true});
    const [error] = document.errors;
    if (error) throw new ContentError(error.message.split('\n')[0], file, error.linePos?.[0].line);
    try {
      return document.toJS();
    } catch (failure) {
      if (!(failure instanceof ReferenceError)) throw failure;
      // The library's limit on aliases keeps a few lines from standing for more values than memory holds.
      throw new ContentError('its aliases stand for too many values; write the repeated part out', file, firstAliasLine(document, text));
    }
  }

  /** Sorted paths (under content/) of the files below `folder` whose names end in `suffix`. */
  list(folder, suffix = '') {
    const root = this.path(folder);
    this.#stamp.watchAll(filesUnder(root, {withFolders: true}), root);
    return filesUnder(root)
      .filter((file) => file.endsWith(suffix))
      .map((file) => path.posix.join(folder, file));
  }
}
