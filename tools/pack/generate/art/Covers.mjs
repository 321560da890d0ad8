import {FORMATS} from './Formats.mjs';
import {PICTURES} from './Scenes.mjs';

const ONE_LINE_LETTERS = 12;
const LARGEST_TITLE = 132;
const TITLE_WIDTH = 1440; // Font size times the letters of the longest line.

/** Breaks a long title at the blank that makes its two lines most even. */
function titleLines(title) {
  const words = title.split(' ');
  if (title.length <= ONE_LINE_LETTERS || words.length === 1) return [title];
  const breaks = words.map((_, i) => [words.slice(0, i).join(' '), words.slice(i).join(' ')]);
  return breaks.reduce((best, lines) => (longest(lines) < longest(best) ? lines : best));
}

const longest = (lines) => Math.max(...lines.map((line) => line.length));

/** Saves a book's cover as a full screen, a bare card and a titled card for each language. */
export function saveCover({studio, save}, {story, book, title, cover, screenFormat}) {
  const folder = `stories/${story}/menu/covers`;
  save(`${folder}/book_${book}`, cover, screenFormat);
  save(`${folder}/card_${book}`, cover, FORMATS.card);
  for (const [language, text] of Object.entries(title)) {
    const lines = titleLines(text);
    const size = Math.min(LARGEST_TITLE, TITLE_WIDTH / longest(lines));
    const card = studio.draw(`${PICTURES}/titled`, {cover, lines, size}).main;
    save(`${folder}/card_${book}_${language}`, card, FORMATS.titledCard);
  }
}
