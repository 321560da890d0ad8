// The names that the player types: the hero's, which is number 0, and those of story.yaml's `names`. See docs/shops.md.
import {ContentError} from '../../frame/ContentError.mjs';
import {LANGUAGES, calledVariable, lookVariable, speakerVariable, speakersOf} from './Tables.mjs';

const HERO_CAPTION = {en: 'What is your name?', ru: 'Как вас зовут?'};
const ASKING_KNOT = 'ask_name';

const byLanguage = (texts) => LANGUAGES.map((language) => texts[language]);

export function namedCharactersOf(story) {
  return (story.names ?? []).map(({character: id, caption}) => {
    const character = story.cast.find((candidate) => candidate.id === id);
    if (!character) throw new ContentError(`names lists "${id}", who is not in the cast`, story.file);
    return {character, caption};
  });
}

/** The level table's cast. A named character with a single look gets a spare entry, which will bear the name. */
export function castEntriesOf(story) {
  const speakers = speakersOf(story);
  const spares = namedCharactersOf(story)
    .filter(({character}) => character.looks.length === 1)
    .map(({character}) => speakers.find((speaker) => speaker.character === character))
    .map((speaker) => ({...speaker, isSpare: true, name: (language) => `${speaker.name(language)}_unnamed`}));
  return [...speakers, ...spares];
}

/** For each name, the positions in `castEntriesOf` that bear it. The hero has none, but still needs one. */
export function actorIndexesOf(story) {
  const bears = (entry, character) => entry.character === character && (entry.isSpare || character.looks.length > 1);
  const indexesOf = ({character}) => castEntriesOf(story).flatMap((entry, index) => (bears(entry, character) ? [index] : []));
  return [[0], ...namedCharactersOf(story).map(indexesOf)];
}

/** The `InputName`s of the shop catalogue. */
export function nameInputs(story) {
  const hero = {variablesStateNameInInk: 'Gven', standartName: byLanguage(story.hero.name), LanguagePodpis: byLanguage(HERO_CAPTION)};
  const characters = namedCharactersOf(story).map(({character, caption}) => ({
    variablesStateNameInInk: speakerVariable(character),
    variablesStateNameInTextInInk: calledVariable(character),
    UzelInInk: ASKING_KNOT,
    NumberFromInk: {variablesStateNameInInk: character.looks.map((look) => lookVariable(character, look))},
    standartName: byLanguage(character.name),
    LanguagePodpis: byLanguage(caption),
  }));
  return [hero, ...characters];
}
