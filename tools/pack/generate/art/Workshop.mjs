import {faceRoom} from './CutSceneView.mjs';
import {Figures} from './Figures.mjs';
import {Scenes} from './Scenes.mjs';
import {Studio} from './Studio.mjs';

/** The tools of an art generator; `save` emits a drawing at an address. */
export function openWorkshop({source, emit}) {
  const studio = new Studio(source);
  const figures = new Figures(studio, source);
  const room = faceRoom(source);
  const save = (address, drawing, format) =>
    emit.text(`${address}.svg`, studio.document(drawing, format));
  return {studio, figures, scenes: new Scenes(studio, figures, room), faceRoom: room, save};
}
