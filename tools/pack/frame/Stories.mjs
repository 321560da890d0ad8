import path from 'node:path';

import {ContentError} from './ContentError.mjs';

const STORY_FILE = /^stories\/[^/]+\/story\.yaml$/;

function loadStory(source, file) {
  const folder = path.posix.dirname(file);
  const id = Number.parseInt(path.posix.basename(folder), 10);
  if (Number.isNaN(id)) {
    throw new ContentError("a story's folder name must start with its number", file);
  }
  return {...source.yaml(file), id, folder, file};
}

/** Every story.yaml, by ascending number, each with its `id`, `folder` and `file` added. */
export function loadStories(source) {
  return source
    .list('stories')
    .filter((file) => STORY_FILE.test(file))
    .map((file) => loadStory(source, file))
    .sort((a, b) => a.id - b.id);
}
