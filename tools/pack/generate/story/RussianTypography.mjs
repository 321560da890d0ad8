// Faults of Russian typography that a reader sees on screen and that no compiler minds.
import YAML from 'yaml';

const CYRILLIC = /\p{Script=Cyrillic}/u;
const WORD = /[\p{L}\p{M}-]+/gu;
const INK_COMMENT = /\/\/.*/;

/** A full stop before a closing quote: «…глаза.», „…глаза.“, “…глаза.”. */
const STOP_BEFORE_QUOTE = /([\p{L}\p{M}]*)\.[»“”]/gu;
/** A line in straight quotes is shown in «»; its full stop belongs after them: "…глаза". */
const QUOTED_LINE = /^\s*(?:[*+-]\s*)*"(.*)"\s*$/;
const STOP_AT_END = /([\p{L}\p{M}]*)\.$/u;

/**
 * The one-letter word that ends a sentence, as in «Это я.». Any other single letter before a stop is an initial or cut
 * short, as in «и т. д.» and «и. о.»: the others are prepositions and conjunctions, which never end one.
 */
const ONE_LETTER_WORDS = new Set(['я']);
/** Cut words that keep their stop inside the quote: «…и др.», «…сто руб.». */
const ABBREVIATIONS = new Set([
  'др', 'пр', 'руб', 'коп', 'тыс', 'млн', 'млрд', 'гг', 'вв', 'см', 'ср', 'стр', 'ул', 'пер', 'просп', 'обл', 'проф',
  'акад', 'св', 'напр', 'гл', 'кв', 'долл', 'экз', 'ст',
]);

/**
 * Whether the stop after `word` ends a sentence, and so belongs after the quote. Only an initial, «Целую, О.», or a
 * cut word, «и т. д.», «и др.», keeps it inside.
 */
function endsSentence(word) {
  if ([...word].length === 1) return ONE_LETTER_WORDS.has(word);
  return !ABBREVIATIONS.has(word.toLowerCase());
}

function stopInsideQuote(text) {
  if ([...text.matchAll(STOP_BEFORE_QUOTE)].some(([, word]) => endsSentence(word))) return true;
  const quoted = QUOTED_LINE.exec(text)?.[1];
  const last = quoted && STOP_AT_END.exec(quoted);
  return Boolean(last) && endsSentence(last[1]);
}

/**
 * Pairs that are two words or two forms, not one word spelled two ways: «все» and «всё», «слезы» (of a tear) and
 * «слёзы», «совершенный» and «совершённый».
 */
const TWO_WORDS = new Set([
  'все', 'всем', 'чем', 'сестры', 'небо', 'неба', 'осел', 'мел', 'лен', 'слез', 'слезы', 'берет', 'берете', 'узнаем',
  'узнаете', 'поем', 'звезды', 'жены', 'колеса', 'стекла', 'ведра', 'падеж',
  ...['ый', 'ая', 'ое', 'ые', 'ого', 'ой', 'ому', 'ым', 'ыми', 'ых', 'ую'].map((ending) => `совершенн${ending}`),
]);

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
    if (stopInsideQuote(line.text)) {
      warn(line, 'a full stop stands inside the closing quote; in Russian it follows the quote');
    }
  }
  return withYo ? [...warnings, ...yoWarnings(lines)] : warnings;
}

/** The words of a text, each with its parts if it is hyphenated: «иссиня-чёрный» is also «чёрный». */
function wordsOf(text) {
  return (text.toLowerCase().match(WORD) ?? []).map((word) => {
    const parts = word.split('-').filter(Boolean);
    return parts.length > 1 ? [word, ...parts] : [word];
  });
}

/** A word written with ё in one place and with е in another, as «остриё» and «острие». */
function yoWarnings(lines) {
  const words = lines.map((line) => ({line, words: wordsOf(line.text)}));
  const spelledWithYo = new Map();
  for (const {line, words: found} of words) {
    for (const word of found.flat().filter((word) => word.includes('ё'))) {
      const plain = word.replaceAll('ё', 'е');
      if (!spelledWithYo.has(plain)) spelledWithYo.set(plain, {word, where: `${line.file}:${line.line}`});
    }
  }
  const misspelt = (word) => spelledWithYo.has(word) && !TWO_WORDS.has(word);
  const warnings = [];
  for (const {line, words: found} of words) {
    // A hyphenated word is told once: as a whole where it is spelled so elsewhere, or else by its part.
    const told = new Set(found.map((forms) => forms.find(misspelt)).filter(Boolean));
    for (const word of told) {
      const {word: spelling, where} = spelledWithYo.get(word);
      warnings.push({file: line.file, line: line.line, message: `"${word}" is spelled "${spelling}" at content/${where}`});
    }
  }
  return warnings;
}
