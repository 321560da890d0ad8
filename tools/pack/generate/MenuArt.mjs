// Loading screens, wallpapers, profile pictures, banners and the effects that stories share.
import {FORMATS} from './art/Formats.mjs';
import {PICTURES} from './art/Scenes.mjs';
import {SHARED_ART} from './art/Studio.mjs';
import {openWorkshop} from './art/Workshop.mjs';

const WALLPAPER_DIMMING = 0.6;
const WHOLE_PLACE_SCALE = 1080 / 1728;

export default function generate(context) {
  const {studio, figures, scenes, save} = openWorkshop(context);
  const menu = context.source.yaml(`${SHARED_ART}/menu.yaml`);
  const storyOf = (entry) => context.stories.find(({id}) => id === entry.story);
  const placeOf = (entry) => scenes.flat(storyOf(entry), entry.place);
  const picture = (name, parameters) => studio.draw(`${PICTURES}/${name}`, parameters).main;

  /** Entries of a list are numbered from 1; entries of a map go by their keys. */
  function drawAll(entries, folder, format, draw) {
    for (const [key, entry] of Object.entries(entries)) {
      const id = Array.isArray(entries) ? Number(key) + 1 : key;
      save(`art/${folder}/${id}`, draw(entry, format), format);
    }
  }

  drawAll(menu.loading, 'menu/loading', FORMATS.sharpScreen, (entry, {size}) =>
    scenes.framed(picture('village', entry), {size}),
  );
  drawAll(menu.wallpapers, 'menu/wallpapers', FORMATS.softScreen, (entry, {size}) =>
    scenes.framed(placeOf(entry), {size, dim: WALLPAPER_DIMMING}),
  );
  drawAll(menu.profileCovers, 'menu/profile_covers', FORMATS.profileCover, (entry, {size}) =>
    scenes.framed(placeOf(entry), {size, view: {y: entry.top, scale: WHOLE_PLACE_SCALE}}),
  );
  drawAll(menu.avatars, 'menu/avatars', FORMATS.headPreview, (entry) =>
    picture('avatar', {...entry, figure: figures.named(storyOf(entry), entry.figure, entry)}),
  );
  drawAll(menu.banners, 'menu/banners', FORMATS.menuBanner, (entry) => picture('banner', entry));

  const {main, ...effects} = studio.draw(`${PICTURES}/effects`);
  drawAll(effects, 'effects', FORMATS.effect, (drawing) => drawing);
}
