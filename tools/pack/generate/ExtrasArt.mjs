// The pictures of a story's extras panels, drawn from the templates in its `_extras` folder. `_extras/pictures.yaml`
// lists them: each with its `name` (under `extras/art/`), `template`, `size`, optional `view` and `resolution`, the parameters
// `with`, and the `address` by which code loads it, if any.
import {openWorkshop} from './art/Workshop.mjs';

export default function generate(context) {
  const {stories, source, emit} = context;
  const {studio} = openWorkshop(context);
  for (const story of stories) {
    const list = `${story.folder}/_extras/pictures.yaml`;
    if (!source.exists(list)) continue;
    for (const picture of source.yaml(list)) {
      const {name, template, size, view, resolution = 1, address} = picture;
      const drawing = studio.draw(`${story.folder}/_extras/${template}`, picture.with ?? {}).main;
      let svg = studio.document(drawing, {size, view, resolution});
      if (address) svg = svg.replace('<svg ', `<svg data-address="${address}" `);
      emit.text(`${story.folder}/extras/art/${name}.svg`, svg);
    }
  }
}
