import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import {parse} from 'yaml';

/** Every value of a `picture` key in a document, with the id of the card that holds it. */
function* pictures(value, card = '') {
  if (Array.isArray(value)) {
    for (const item of value) yield* pictures(item, card);
  } else if (value && typeof value === 'object') {
    const id = value.id ?? card;
    for (const [key, inner] of Object.entries(value)) {
      if (key === 'picture' && typeof inner === 'string') yield {id, picture: inner};
      else yield* pictures(inner, id);
    }
  }
}

test("a story's extras show pictures of their own, not the interface's icons", () => {
  const icons = [];
  for (const story of readdirSync('content/stories', {withFileTypes: true}).filter((entry) => entry.isDirectory())) {
    const folder = path.join('content/stories', story.name, 'extras');
    let files = [];
    try {
      files = readdirSync(folder).filter((file) => file.endsWith('.yaml'));
    } catch {
      continue; // A story without extras.
    }
    for (const file of files) {
      for (const {id, picture} of pictures(parse(readFileSync(path.join(folder, file), 'utf8')))) {
        if (picture.startsWith('ui/icons/')) icons.push(`${folder}/${file}: ${id} shows ${picture}`);
      }
    }
  }
  assert.deepEqual(icons, []);
});
