// The numbers and addresses by which a story's script, level table and templates name the same things.

export const LANGUAGES = ['en', 'ru'];

const NUMBER_WORDS = ['', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight'];

export const releasedStories = (stories) => stories.filter((story) => story.released);

/** Where a story's generated assets live. No address has a "-": Ink packs them into "1-address". */
export function addressesOf({id}) {
  const root = `stories/${id}`;
  const sceneName = `History${NUMBER_WORDS[id - 1] ?? id}`;
  return {
    root,
    storyScene: `${sceneName}Scene`,
    wardrobeScene: `${sceneName}Garderob`,
    loadingScene: `${sceneName}Promezhutoc`,
    script: (language) => `ink/${id}/${language}.json`,
    location: (place) => `${root}/locations/${place}/Location`,
    cutscene: (cutscene) => `${root}/cutscenes/${cutscene}/CutScene`,
    figure: (character, look) => `${root}/cast/${character}/${look}`,
    variant: (variant, faceAndEyes) => `${root}/wardrobe/variants/${variant}_${faceAndEyes}`,
    face: (faceAndEyes) => `${root}/wardrobe/faces/${faceAndEyes}`,
    jewellery: (item) => `${root}/wardrobe/jewellery/${item}`,
    accessory: (item) => `${root}/wardrobe/accessories/${item}`,
    outfit: (outfit) => `${root}/wardrobe/outfits/${outfit}`,
    hair: (styleAndColour) => `${root}/wardrobe/hair/${styleAndColour}`,
  };
}

/** A look after a character's first is a speaker of its own: "Lucan_1". The game shows "Lucan". */
export function speakersOf(story) {
  return story.cast.flatMap((character) =>
    character.looks.map((look, index) => ({
      character,
      look,
      address: addressesOf(story).figure(character.id, look.id),
      name: (language) => character.name[language] + (index > 0 ? `_${index}` : ''),
    })),
  );
}

/** The Ink variable that holds a character's speaker name; name inputs and look shops rewrite it. */
export const speakerVariable = (character) => `speaker_${character.id}`;

/** The one that holds the speaker name in one look, for `change_look`. */
export const lookVariable = (character, look) => `speaker_${character.id}_${look.id}`;

/** The one that holds the name that the player gave the character, for use inside lines. */
export const calledVariable = (character) => `called_${character.id}`;

/** The Ink variable that holds a stat's gain in this chapter, as "+2". */
export const gainVariable = (stat) => `${stat.variable}_gain`;

/** What a stat-gated choice calls the stat. The oldest stories have fixed numbers. */
export const statNumber = (stat, index) => stat.number ?? index + 1;

export const idsOf = (entries = []) => entries.map((entry) => entry.id);

// Entry 0 of these lists stands for "none".
export const melodyIdsOf = (story) => ['silence', ...story.melodies];
export const cutsceneIdsOf = (story) => ['none', ...idsOf(story.cutscenes)];

export const outfitIdsOf = (story) => story.hero.wardrobes.flatMap((wardrobe) => idsOf(wardrobe.outfits));

export function hairIdsOf({hero}) {
  return hero.hairstyles.flatMap((style) => hero.hairColours.map((colour) => `${style.id}_${colour.id}`));
}
