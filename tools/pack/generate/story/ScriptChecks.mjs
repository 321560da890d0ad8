// What the Ink compiler accepts but the game cannot play: an external function with no Ink body, a variable that the
// game reads and the script lacks, and an end of chapter that leads to no chapter. Also warns of a line too long for
// its text box.
import {ContentError} from '../../frame/ContentError.mjs';

/** docs/authoring.md asks for about 170 characters a line; a few more still fit the box. */
export const LONGEST_LINE = 180;

const GLOSSARY_CATEGORIES = 6;

/**
 * The variables that the game reads in a story with a feature beyond the prelude, which declares the rest. The names
 * are the game's, in src/game/extras: `PhoneVar` and `InkVar` for the phone, `Glosari` for the glossary; the packer's
 * tests fail when the two part.
 */
const FEATURE_VARIABLES = [
  {
    feature: 'the phone',
    has: ({story}) => Boolean(story.phone),
    variables: [
      'PhoneTurnOn', 'CallPhone', 'SmsPhone', 'CallResult', 'WhenGGCall', 'NumberRingtone', 'NumberRingtoneSms',
      'NumberWallpapers', 'NameCall', 'WhatDataSmsGet', 'TimeInMobile', 'NamesInContacts', 'WhoCalledEarlier',
    ],
  },
  {
    feature: 'the glossary',
    has: ({components}) => components.has('Glosari'),
    variables: Array.from({length: GLOSSARY_CATEGORIES}, (_, index) => `itemCurrentNumberItem${index + 1}`),
  },
];

const USE = /^\s*(?:-\s*)?use:\s*\[?([^\]\n#]+)/gm;
const COMPONENT = /^\s*([A-Z]\w*)(?:#\w+)?:/gm;

/** The components that a story's extras templates place, following their `use`. */
function extrasComponents(source, story) {
  const components = new Set();
  const seen = new Set();
  const visit = (address) => {
    const file = `${address.trim().replace(/^["']|["']$/g, '')}.yaml`;
    if (seen.has(file) || !source.exists(file)) return;
    seen.add(file);
    const text = source.text(file);
    for (const [, name] of text.matchAll(COMPONENT)) components.add(name);
    for (const [, list] of text.matchAll(USE)) list.split(',').forEach(visit);
  };
  for (const extra of story.extras ?? []) visit(extra.template);
  return components;
}

const lineOf = (text, offset) => 1 + (text.slice(0, offset).match(/\n/g)?.length ?? 0);

/** Each match of `pattern` in `sources`, with its file and line. */
function matchesIn(sources, pattern) {
  return sources.flatMap(({file, text}) =>
    [...text.matchAll(pattern)].map((match) => ({file, line: lineOf(text, match.index), match})),
  );
}

const declaredIn = (json, name) => json.includes(`{"VAR=":"${name}"`);

/** The game gives no external function a body of its own, so each must have its Ink fallback. */
function checkExternals(sources) {
  const bodies = new Set(matchesIn(sources, /^\s*={2,}\s*(?:function\s+)?(\w+)/gm).map(({match}) => match[1]));
  for (const {file, line, match} of matchesIn(sources, /^\s*EXTERNAL\s+(\w+)/gm)) {
    const name = match[1];
    if (bodies.has(name)) continue;
    throw new ContentError(
      `the game provides no external function "${name}": give it an Ink body, "=== function ${name}(...) ==="`,
      file,
      line,
    );
  }
}

function checkGameReads(context, json, sources) {
  const components = extrasComponents(context.source, context.story);
  for (const {feature, has, variables} of FEATURE_VARIABLES) {
    if (!has({...context, components})) continue;
    const missing = variables.filter((name) => !declaredIn(json, name));
    if (missing.length === 0) continue;
    // The declarations of its other variables are where the missing one belongs.
    const sibling = variables.find((name) => declaredIn(json, name));
    const [near] = sibling ? matchesIn(sources, new RegExp(`^\\s*VAR\\s+${sibling}\\b`, 'gm')) : [];
    throw new ContentError(
      `${feature} reads the Ink variable "${missing[0]}", which the script does not declare: add "VAR ${missing[0]} = ..."`,
      near?.file ?? sources[0].file,
      near?.line ?? 1,
    );
  }
}

function checkChapterEnds(story, sources) {
  const books = story.books ?? [];
  for (const {file, line, match} of matchesIn(sources, /\bend_chapter\(\s*(\d+)\s*,\s*(\d+)\s*\)/g)) {
    const [book, chapter] = [Number(match[1]), Number(match[2])];
    if (book >= 1 && chapter >= 1 && chapter <= (books[book - 1]?.chapters?.length ?? 0)) continue;
    const has = books.map((each, index) => `book ${index + 1} has ${each.chapters?.length ?? 0}`).join(', ');
    throw new ContentError(
      `${match[0]} leads to no chapter: story.yaml lists ${books.length} books, and ${has}`,
      file,
      line,
    );
  }
}

/** A line that stands in a text box: not a choice, a divert, logic, a declaration or a comment. */
const SHOWN_LINE = /^(?!\s*(?:[~*+=#{}|]|->|<-|\/\/|\/\*|VAR\b|CONST\b|LIST\b|INCLUDE\b|EXTERNAL\b))\s*(?:-\s*)*(.*)$/;

/** Returns a warning for each line longer than a text box holds. */
export function longLines(sources) {
  return sources.flatMap(({file, text}) =>
    text.split('\n').flatMap((line, index) => {
      const shown = SHOWN_LINE.exec(line)?.[1].replace(/\s*(?:\/\/.*|->.*)$/, '').trim() ?? '';
      const length = [...shown].length;
      if (length <= LONGEST_LINE) return [];
      return [`content/${file}:${index + 1}: warning: a line of ${length} characters runs out of its text box; keep it under about 170`];
    }),
  );
}

/** Takes what `compileScript` returns. */
export function checkScript({story, source}, {json, sources, prelude}) {
  checkExternals([...prelude, ...sources]);
  checkChapterEnds(story, sources);
  checkGameReads({story, source}, json, sources);
}
