// Compiles each story's ink/<language>/main.ink into the file that the game downloads, refusing a script that the game
// could not play through. The playtests' own scripts skip those checks, so that they can try the game on such a script.
import {checkSameStructure} from './story/InkChecks.mjs';
import {compileScript} from './story/InkScript.mjs';
import {checkScript, longLines} from './story/ScriptChecks.mjs';
import {LANGUAGES, addressesOf, releasedStories} from './story/Tables.mjs';

export default async function generate({stories, source, emit}) {
  for (const story of releasedStories(stories)) {
    let original;
    for (const language of LANGUAGES) {
      const script = await compileScript({source, story, language, file: `${story.folder}/ink/${language}/main.ink`});
      checkScript({story, source}, script);
      longLines(script.sources).forEach((warning) => console.warn(warning));
      if (original) checkSameStructure(original, script);
      original ??= script;
      emit.text(`host/${addressesOf(story).script(language)}`, script.json);
    }
  }
}
