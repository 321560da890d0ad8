// Compiles a script behind the prelude and its story's lookups.
import fs from 'node:fs';
import path from 'node:path';

import {compileInk} from '../../CompileInk.mjs';
import {cached} from '../../frame/Cache.mjs';
import {ContentError} from '../../frame/ContentError.mjs';
import {checkNames, namingCalls} from './InkChecks.mjs';
import {inkLookups} from './InkLookups.mjs';
import {checkNumbers} from './InkNumbers.mjs';

const PRELUDE = 'ink/prelude.ink';
const INDEXED_WARDROBE = 'ink/prelude/indexed-wardrobe.ink';
const PLAIN_WARDROBE = 'ink/prelude/plain-wardrobe.ink';
const LOOKUPS = 'story-lookups.ink';
const ROOT = 'story-root.ink';
const INCLUDE = /^\s*INCLUDE\s+(\S+)/gm;

/** `file` and all that it includes, each with the `name` that INCLUDE knows it by. */
function withIncludes(source, file, folder = path.posix.dirname(file)) {
  const text = source.text(file);
  const included = [...text.matchAll(INCLUDE)].map(([, name]) => path.posix.join(folder, name));
  const own = {file, text, name: path.posix.relative(folder, file)};
  return [own, ...included.flatMap((other) => withIncludes(source, other, folder))];
}

const COMPILER_FAULT = /^(.+?):(\d+): (.*)$/s;

/**
 * Compiles the sources as the files of one folder. `files` gives the file under content/ of each source by the name
 * that INCLUDE knows it by, so that the compiler's faults are told at the author's files; one of a source that the
 * build writes itself is told at `file`, the script.
 */
function compile(folder, texts, files, file) {
  try {
    return compileInk(path.join(folder, ROOT), {read: (name) => texts[path.relative(folder, name)]});
  } catch (failure) {
    // The compiler may tell one fault twice.
    const faults = [...new Set(failure.message.split('\n'))].map((fault) => {
      const [, name, line, message] = COMPILER_FAULT.exec(fault) ?? [];
      const authored = name && files[path.relative(folder, name)];
      if (authored) return new ContentError(message, authored, Number(line));
      return new ContentError(fault.replaceAll(folder + path.sep, ''), file);
    });
    throw ContentError.all(faults);
  }
}

/**
 * Ink prints the space in `* [Go] -> knot` and in `{flag: -> knot}`. Where the knot begins with a helper, that space
 * becomes a line of its own, which the game would show as an empty box.
 */
const withoutBlankLines = (json) => json.replaceAll('["^ ",{"->"', '["nop",{"->"');

/**
 * Returns the script's compiled `json`, its `sources`, its naming `calls` and the `prelude` files that it was compiled
 * behind. `file` is under content/.
 */
export async function compileScript({source, story, language, file}) {
  const sources = withIncludes(source, file);
  const calls = namingCalls(sources);
  checkNames(story, calls);
  checkNumbers(story, sources);

  const firstName = (helper) => calls.find((call) => call.helper === helper)?.names[0];
  const prelude = withIncludes(source, PRELUDE);
  const [wardrobeForm] = withIncludes(source, story.hero.wardrobes.length > 1 ? INDEXED_WARDROBE : PLAIN_WARDROBE);
  const authored = [...prelude, wardrobeForm, ...sources];
  const texts = {
    ...Object.fromEntries(authored.map(({name, text}) => [name, text])),
    [LOOKUPS]: inkLookups(story, language, {place: firstName('place'), track: firstName('play')}),
    [ROOT]: [LOOKUPS, prelude[0].name, wardrobeForm.name, sources[0].name].map((name) => `INCLUDE ${name}\n`).join(''),
  };
  const files = Object.fromEntries(authored.map((script) => [script.name, script.file]));
  const folder = path.dirname(source.path(file));
  const compiled = await cached('ink.json', [texts, compileInk.toString()], (out) =>
    fs.writeFileSync(out, compile(folder, texts, files, file)),
  );
  const json = withoutBlankLines(fs.readFileSync(compiled, 'utf8'));
  return {json, sources, calls, prelude: [...prelude, wardrobeForm]};
}
