import assert from 'node:assert/strict';
import test from 'node:test';

import {cached, run} from '../../tools/pack/frame/Cache.mjs';
import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import makeMovingArt, {bareEdgeOf} from '../../tools/pack/generate/MovingArt.mjs';

const FRAME = [24, 12];

/** A layer of one alpha all over, reaching `[x, y]` pixels past the frame on every side, or with its margin clear. */
function layer(swing, reach = swing, {alpha = 255, clearMargin = false} = {}) {
  const [width, height] = FRAME.map((side, k) => side + 2 * reach[k]);
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const inFrame = x >= reach[0] && x < width - reach[0] && y >= reach[1] && y < height - reach[1];
      rgba[(y * width + x) * 4 + 3] = clearMargin && !inFrame ? 0 : alpha;
    }
  }
  return {swing, size: [width, height], rgba};
}

test('a video covers the edges of its frame only while each layer that swings reaches past them as far', () => {
  const cases = [
    ['a layer as wide as the frame, swung sideways', [layer([3, 0], [0, 0])], true],
    ['a layer as tall as the frame, swung up', [layer([0, 2], [0, 0])], true],
    ['a layer that reaches past the frame as far as it swings', [layer([3, 2])], false],
    ['a layer that is drawn only within the frame', [layer([3, 0], [3, 0], {clearMargin: true})], true],
    ['a layer that lets what lies under it show through', [layer([3, 0], [3, 0], {alpha: 200})], true],
    ['a layer as wide as the frame, over one that covers it', [layer([1, 0]), layer([4, 0], [0, 0])], false],
  ];
  for (const [what, layers, isBare] of cases) assert.equal(bareEdgeOf(layers, FRAME) !== undefined, isBare, what);
  // As wide as the frame, a layer covers it at the start of the loop, and bares its left edge as it swings right.
  assert.deepEqual(bareEdgeOf([layer([3, 0], [0, 0])], FRAME), {seconds: 1 / 24, edge: 'left'});
});

/** The real content, with story 24's fairground, which its lantern night films, drawn as `drawing`. */
class WithFairground extends Source {
  constructor(drawing) {
    super('content', {watch() {}, watchAll() {}});
    this.drawing = drawing;
  }

  text(file) {
    return file.endsWith('24-borrowed-hour/_places/fairground.svg.njk') ? this.drawing : super.text(file);
  }
}

async function filmFairground(far) {
  const drawing = ['far', 'mid', 'moving', 'fireworks', 'near']
    .map((name) => `{% call layer("${name}") %}${name === 'far' ? far : ''}{% endcall %}`)
    .join('\n');
  const source = new WithFairground(drawing);
  const [story] = loadStories(source, {only: 24});
  const emitted = [];
  const emit = {copy: (address) => emitted.push(address), json() {}, text() {}};
  await makeMovingArt({stories: [{...story, skeletons: []}], source, emit, cached, run});
  return emitted;
}

test("a place that a video swings is drawn past its sides, or the content build stops at the story's video", async () => {
  await assert.rejects(
    filmFairground('<rect width="1728" height="2400" fill="#33226a"/>'),
    /content\/stories\/24-borrowed-hour\/story\.yaml:\d+: error: the video "lantern_night" leaves the (left|right) edge of its frame bare [\d.]+ s into its loop: the place "fairground" must be drawn past its edges as far as its layers swing$/,
  );
  const reaching = await filmFairground('<rect x="-20" y="-20" width="1768" height="2440" fill="#33226a"/>');
  assert.deepEqual(reaching, ['host/videos/24/lantern_night.mp4']);
});
