import path from 'node:path';

import {ContentError} from './ContentError.mjs';

const UPCOMING = 'stories/_upcoming.yaml';
const OPTIONAL_LISTS = {melodies: [], shops: []};

function loadStory(source, file) {
  const folder = path.posix.dirname(file);
  const id = Number.parseInt(path.posix.basename(folder), 10);
  if (Number.isNaN(id)) {
    throw new ContentError("a story's folder name must start with its number", file);
  }
  const story = {...OPTIONAL_LISTS, ...source.yaml(file), id, folder, file};
  if (story.number !== id) throw new ContentError(`the number must be ${id}, as in the folder's name`, file);
  return story;
}

/** Every story.yaml, by ascending number, each with its `id`, `folder` and `file` added. */
export function loadStories(source) {
  return source
    .folders('stories')
    .map((folder) => `stories/${folder}/story.yaml`)
    .filter((file) => source.exists(file))
    .map((file) => loadStory(source, file))
    .sort((a, b) => a.id - b.id);
}

/** `announced` are the stories that have no folder yet; `shelf` is both kinds, from number 1 without a gap. */
export function loadShelf(source, stories) {
  const announced = source.yaml(UPCOMING).stories.filter(({number}) => !stories.some(({id}) => id === number));
  const shelf = [...stories, ...announced].sort((a, b) => a.number - b.number);
  const gap = shelf.findIndex((story, index) => story.number !== index + 1);
  if (gap >= 0) throw new ContentError(`there must be exactly one story ${gap + 1}`, UPCOMING);
  return {announced, shelf};
}
