import assert from 'node:assert/strict';
import test from 'node:test';

import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import generateStoryArt from '../../tools/pack/generate/StoryArt.mjs';
import {FACE_MARGIN, faceIn, fitAcross, narrowestView, reachOut} from '../../tools/pack/generate/art/CutSceneView.mjs';
import {openWorkshop} from '../../tools/pack/generate/art/Workshop.mjs';

const unwatched = {watch() {}, watchAll() {}};

/** The real content, with the cut-scene's template changed. */
class WithTemplate extends Source {
  constructor(change) {
    super('content', unwatched);
    this.change = change;
  }

  text(file) {
    const text = super.text(file);
    return file === 'story/_CutScene.yaml' ? this.change(text) : text;
  }
}

test("every cut-scene's faces stand whole, with room, in what the narrowest screen shows at the push-in's end", () => {
  const source = new Source('content', unwatched);
  const {scenes} = openWorkshop({source, emit: {}});
  const {
    pushedIn: [halfWidth, halfHeight],
  } = narrowestView(source);
  // Measured afresh from the view about the picture's middle, not from the room the figures were fitted to.
  const view = {left: 540 - halfWidth, right: 540 + halfWidth, top: 1200 - halfHeight, bottom: 1200 + halfHeight};
  const room = {left: view.left + FACE_MARGIN, right: view.right - FACE_MARGIN, top: view.top + FACE_MARGIN, bottom: view.bottom - FACE_MARGIN};
  const outside = [];
  let faces = 0;
  for (const story of loadStories(source)) {
    for (const {id, art} of story.cutscenes ?? []) {
      for (const face of scenes.faces(story, art, 'cutscene')) {
        faces += 1;
        const by = Math.round(reachOut(face, room));
        if (by >= 1) outside.push(`story ${story.id}, ${id}: ${face.name} by ${by} px`);
      }
    }
  }
  assert.deepEqual(outside, []);
  assert.ok(faces >= 20, `only ${faces} faces were looked at`);
});

test('the view follows the push-in of the cut-scene template and the narrowest screen', () => {
  const today = narrowestView(new Source('content', unwatched));
  // A foldable's outer screen, 904 x 2316, shows 3.9 of the camera's 10 units across.
  assert.equal(Math.round(today.arrival[0] * 2), Math.round((1000 * 904) / 2316 / 0.42));
  assert.equal(Math.round(today.pushedIn[0] * 2), Math.round((1000 * 904) / 2316 / 0.46));
  const nearer = narrowestView(new WithTemplate((text) => text.replace('9: 0.46}', '9: 0.5}')));
  assert.equal(Math.round(nearer.pushedIn[0] * 2), Math.round((1000 * 904) / 2316 / 0.5));
  assert.throws(
    () => narrowestView(new WithTemplate((text) => text.replace('scale: 0.42', 'scale: big'))),
    /_CutScene\.yaml:1: error: found no scale of the node "Picture"/,
  );
});

test('a group of figures is made smaller about its foot and moved aside only as far as its faces need', () => {
  const box = {left: -200, right: 200, top: 200, bottom: 600};
  const at = (x, y, scale) => ({x, y, scale});
  const room = [100, 980];
  const cases = [
    {name: 'within the room', figures: [at(400, 800, 1), at(700, 800, 1)], size: 1, aside: 0},
    {name: 'too wide', figures: [at(200, 800, 1), at(880, 800, 1)], size: 880 / 1080, aside: 0},
    {name: 'off to one side', figures: [at(340, 800, 1), at(820, 800, 1)], size: 1, aside: -40},
  ];
  for (const {name, figures, size, aside} of cases) {
    const fitted = fitAcross(figures, [box, box], room, [540, 2400]);
    fitted.forEach((figure, i) => {
      const was = figures[i];
      assert.ok(Math.abs(figure.scale - was.scale * size) < 1e-9, name);
      assert.ok(Math.abs(figure.x - (540 + (was.x - 540) * size + aside)) < 1e-9, name);
      // Its foot stays on the picture's lower edge.
      assert.ok(Math.abs(figure.y + 1800 * figure.scale - (2400 + (was.y + 1800 * was.scale - 2400) * size)) < 1e-9, name);
      const face = faceIn(figure, box);
      assert.ok(face.left >= room[0] - 1e-9 && face.right <= room[1] + 1e-9, name);
    });
  }
});

test('the content build refuses a cut-scene whose face no group size brings within the view', () => {
  // Pushed in so far that the view is shorter than the faces stand tall.
  const source = new WithTemplate((text) => text.replace('9: 0.46}', '9: 3}'));
  const stories = loadStories(source, {only: 24});
  const written = [];
  assert.throws(
    () => generateStoryArt({source, stories, announced: [], emit: {text: (file) => written.push(file)}}),
    /story\.yaml:\d+: error: cutscenes\[4\]: the face of "lucan" reaches \d+ px out of what the narrowest screen shows at the push-in's end/,
  );
});
