// Warns of faults in the Russian text that the reader sees and the build would let through.
import {warn} from '../frame/ContentError.mjs';
import {russianLines, typographyWarnings} from './story/RussianTypography.mjs';

function storyFiles(source, {folder, file}) {
  const below = (part, suffix) => source.list(`${folder}/${part}`, suffix);
  return [file, ...below('extras', '.yaml'), ...below('ink/ru', '.ink')];
}

export default async function generate({stories, source}) {
  const check = (files, options) => {
    const lines = russianLines(files.map((file) => ({file, text: source.text(file)})));
    for (const {file, line, message} of typographyWarnings(lines, options)) warn(message, file, line);
  };
  stories.forEach((story) => check(storyFiles(source, story)));
  // The interface keeps some spellings without ё that the game's screens are known by.
  check(source.list('strings', '.yaml'), {withYo: false});
}
