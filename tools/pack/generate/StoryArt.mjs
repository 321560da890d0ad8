// Every story's places, covers, cut-scenes, gifts and stat icons.
import {ContentError} from '../frame/ContentError.mjs';
import {lineIn} from '../frame/Stories.mjs';
import {saveCover} from './art/Covers.mjs';
import {reachOut} from './art/CutSceneView.mjs';
import {FORMATS} from './art/Formats.mjs';
import {PICTURES} from './art/Scenes.mjs';
import {openWorkshop} from './art/Workshop.mjs';

function drawPlaces(story, {scenes, save}) {
  for (const {id} of story.places ?? []) {
    for (const [name, drawing] of Object.entries(scenes.layers(story, id))) {
      const format = name === 'mid' ? FORMATS.sharpLayer : FORMATS.softLayer;
      save(`stories/${story.id}/art/places/${id}/${name}`, drawing, format);
    }
  }
}

function drawCovers(story, workshop) {
  const {scenes, save} = workshop;
  story.books.forEach(({cover}, i) =>
    saveCover(workshop, {
      story: story.id,
      book: i + 1,
      title: story.title,
      cover: scenes.staged(story, cover, 'cover'),
      screenFormat: FORMATS.sharpScreen,
    }),
  );
  const {drawing: backdrop} = scenes.widened(story, story.books[0].cover, 'cover');
  save(`stories/${story.id}/menu/covers/backdrop_1`, backdrop, FORMATS.sharpLayer);
  const banner = scenes.staged(story, story.books[0].cover, 'banner');
  save(`stories/${story.id}/menu/covers/banner`, banner, FORMATS.storyBanner);
}

// A cut-scene is drawn across its place's whole width, so that it fills a screen wider than the phone's. Its pivot
// is the middle of what the phone shows, which is off its centre where the cut-scene has a `focus` of its own.
function drawCutscenes(story, {scenes, save, faceRoom}) {
  checkFaces(story, scenes, faceRoom);
  for (const {id, art} of story.cutscenes ?? []) {
    const {drawing, left, width} = scenes.widened(story, art, 'cutscene');
    const middle = left + FORMATS.sharpScreen.size[0] / 2;
    save(`stories/${story.id}/art/cutscenes/${id}`, drawing, {...FORMATS.sharpLayer, pivot: [middle / width, 0.5]});
    save(`stories/${story.id}/menu/gallery/${id}`, drawing, shifted(FORMATS.galleryCard, left));
  }
}

// The figures are made smaller until their faces fit side by side; one too tall still reaches out above or below.
function checkFaces(story, scenes, room) {
  const errors = (story.cutscenes ?? []).flatMap(({art}, i) =>
    scenes.faces(story, art, 'cutscene').flatMap((face) => {
      const by = Math.round(reachOut(face, room));
      if (by < 1) return [];
      const message = `cutscenes[${i}]: the face of "${face.name}" reaches ${by} px out of what the narrowest screen shows at the push-in's end, with room about it`;
      return [new ContentError(message, story.file, lineIn(story, ['cutscenes', i]))];
    }),
  );
  if (errors.length) throw ContentError.all(errors);
}

const shifted = (format, x) => ({...format, view: [format.view[0] + x, ...format.view.slice(1)]});

function drawIcons(story, {studio, save}) {
  const drawAll = (entries, kind, folder) =>
    entries?.forEach(({id, art}) =>
      save(
        `stories/${story.id}/${folder}/${id}`,
        studio.draw(`${PICTURES}/${kind}`, art).main,
        FORMATS[kind],
      ),
    );
  drawAll(story.gifts, 'gift', 'art/gifts');
  drawAll(story.stats, 'stat', 'menu/stats');
  drawAll(story.achievements, 'stat', 'menu/achievements');
}

function drawAnnouncement({number, title, cover: {motif, land, palette}}, workshop) {
  const parameters = {number, emblemName: motif, landscape: land, palette};
  const cover = workshop.studio.draw(`${PICTURES}/announced`, parameters).main;
  saveCover(workshop, {story: number, book: 1, title, cover, screenFormat: FORMATS.softScreen});
}

export default function generate(context) {
  const {stories, announced} = context;
  const workshop = openWorkshop(context);
  for (const story of stories) {
    [drawPlaces, drawCovers, drawCutscenes, drawIcons].forEach((draw) => draw(story, workshop));
  }
  announced.forEach((announcement) => drawAnnouncement(announcement, workshop));
}
