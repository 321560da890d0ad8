// The pictures of a story's extras panels, drawn from the templates in its `_extras` folder. `_extras/pictures.yaml`
// lists them: each with its `name` (under `extras/art/`), `template`, `size`, optional `view` and `resolution`, the parameters
// `with`, the `figures` it shows, and the `address` by which code loads it, if any.
import {openWorkshop} from './art/Workshop.mjs';

/**
 * A figure of the rig for a template, which places it with `at(x, y, scale)`: a member of the story's cast or its hero
 * (`figure`, with `outfit` and `hair` for the hero), or somebody the cast does not hold (`person` in `dress`).
 */
function figureOf(story, figures, {figure, person, dress, emotion = 'neutral', x = 0, y = 0, scale = 1, ...pose}) {
  const drawing = person ? figures.whole(person, dress, emotion) : figures.named(story, figure, {...pose, emotion});
  return {drawing, x, y, scale};
}

export default function generate(context) {
  const {stories, source, emit} = context;
  const {studio, figures} = openWorkshop(context);
  for (const story of stories) {
    const list = `${story.folder}/_extras/pictures.yaml`;
    if (!source.exists(list)) continue;
    for (const picture of source.yaml(list)) {
      const {name, template, size, view, resolution = 1, address} = picture;
      const shown = (picture.figures ?? []).map((entry) => figureOf(story, figures, entry));
      const drawing = studio.draw(`${story.folder}/_extras/${template}`, {...picture.with, figures: shown}).main;
      let svg = studio.document(drawing, {size, view, resolution});
      if (address) svg = svg.replace('<svg ', `<svg data-address="${address}" `);
      emit.text(`${story.folder}/extras/art/${name}.svg`, svg);
    }
  }
}
