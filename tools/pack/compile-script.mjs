// Compiles any Ink file as if it were a story's script, with that story's places, cast and sound,
// and prints the JSON. Playtests run their small scripts through this.
//
//   node tools/pack/compile-script.mjs STORY_NUMBER LANGUAGE FILE.ink
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {ContentError, describeFailure} from './frame/ContentError.mjs';
import {Source} from './frame/Source.mjs';
import {loadStories} from './frame/Stories.mjs';
import {compileScript} from './generate/story/InkScript.mjs';

const content = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../content');
const noStamp = {watch() {}, watchAll() {}};

async function compile([number, language, file]) {
  if (!file) throw new ContentError('usage: compile-script.mjs STORY_NUMBER LANGUAGE FILE.ink');
  const source = new Source(content, noStamp);
  // Only this story's own faults stand in the way of its script.
  const [story] = loadStories(source, {only: Number(number)});
  if (!story) throw new ContentError(`there is no story ${number}`);
  const {json} = await compileScript({source, story, language, file: path.relative(content, path.resolve(file))});
  return json;
}

try {
  process.stdout.write(await compile(process.argv.slice(2)));
} catch (failure) {
  console.error(describeFailure(failure, 'compile-script'));
  process.exitCode = 1;
}
