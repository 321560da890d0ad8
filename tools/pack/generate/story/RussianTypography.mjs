// Faults of Russian typography that a reader sees on screen and that no compiler minds.
import YAML from 'yaml';

const CYRILLIC = /\p{Script=Cyrillic}/u;
const WORD = /[\p{L}\p{M}-]+/gu;
const INK_COMMENT = /\/\/.*/;

/**
 * A full stop closes the sentence outside the quote: «…глаза». Only the stop of an initial or of a cut word, as in
 * «Целую, О.», stays inside.
 */
const STOP_INSIDE_QUOTE = /(?<!(?:^|[^\p{L}])\p{L})\.[»“]/u;
/** A line in straight quotes is shown in «»; its full stop belongs after them: "…глаза". */
const STOP_INSIDE_QUOTED_LINE = /^\s*(?:[*+-]\s*)*".*\."\s*$/;

/** Pairs that are two words, not one word spelled two ways. */
const TWO_WORDS = new Set(['все', 'всем', 'чем', 'сестры', 'небо', 'осел', 'мел', 'лен', 'слез', 'берет', 'узнаем']);

/**
 * Every Russian text of `files` ({file, text}, a file's path under content/ and its contents) in lines: for an Ink
 * file each line outside comments, for YAML each text with Cyrillic letters, at the line where it starts.
 */
export function russianLines(files) {
  return files.flatMap(({file, text}) => (file.endsWith('.ink') ? inkLines(file, text) : yamlLines(file, text)));
}

function inkLines(file, text) {
  return text
    .split('\n')
    .map((line, index) => ({file, line: index + 1, text: line.replace(INK_COMMENT, '')}))
    .filter(({text}) => CYRILLIC.test(text));
}

function yamlLines(file, text) {
  const lineCounter = new YAML.LineCounter();
  const document = YAML.parseDocument(text, {lineCounter});
  const found = [];
  YAML.visit(document, {
    Scalar(key, node) {
      if (typeof node.value !== 'string' || !CYRILLIC.test(node.value) || !node.range) return;
      found.push({file, line: lineCounter.linePos(node.range[0]).line, text: node.value});
    },
  });
  return found;
}

/**
 * The warnings ({file, line, message}) for `lines`, the Russian lines of one body of text. `withYo` also compares the
 * spellings of its words with and without ё, which only the lines of one story keep alike.
 */
export function typographyWarnings(lines, {withYo = true} = {}) {
  const warnings = [];
  const warn = ({file, line}, message) => warnings.push({file, line, message});
  for (const line of lines) {
    if (line.text.includes('...')) warn(line, 'three dots stand where an ellipsis "…" belongs');
    if (STOP_INSIDE_QUOTE.test(line.text) || STOP_INSIDE_QUOTED_LINE.test(line.text)) {
      warn(line, 'a full stop stands inside the closing quote; in Russian it follows the quote');
    }
  }
  return withYo ? [...warnings, ...yoWarnings(lines)] : warnings;
}

/** A word written with ё in one place and with е in another, as «остриё» and «острие». */
function yoWarnings(lines) {
  const words = lines.map((line) => ({line, words: line.text.toLowerCase().match(WORD) ?? []}));
  const spelledWithYo = new Map();
  for (const {line, words: found} of words) {
    for (const word of found.filter((word) => word.includes('ё'))) {
      const plain = word.replaceAll('ё', 'е');
      if (!spelledWithYo.has(plain)) spelledWithYo.set(plain, {word, where: `${line.file}:${line.line}`});
    }
  }
  const warnings = [];
  for (const {line, words: found} of words) {
    for (const word of found.filter((word) => spelledWithYo.has(word) && !TWO_WORDS.has(word))) {
      const {word: spelling, where} = spelledWithYo.get(word);
      warnings.push({file: line.file, line: line.line, message: `"${word}" is spelled "${spelling}" at content/${where}`});
    }
  }
  return warnings;
}
