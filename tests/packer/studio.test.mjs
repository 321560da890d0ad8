import assert from 'node:assert/strict';
import test from 'node:test';

import {Source} from '../../tools/pack/frame/Source.mjs';
import {loadStories} from '../../tools/pack/frame/Stories.mjs';
import {Figures} from '../../tools/pack/generate/art/Figures.mjs';
import {Studio} from '../../tools/pack/generate/art/Studio.mjs';

const TEMPLATE = 'stories/24-borrowed-hour/_places/test';

/** The real content, with one more drawing. */
class WithDrawing extends Source {
  constructor(drawing) {
    super('content', {watch() {}, watchAll() {}});
    this.drawing = drawing;
  }

  text(file) {
    return file === `${TEMPLATE}.svg.njk` ? this.drawing : super.text(file);
  }
}

const draw = (drawing) => new Studio(new WithDrawing(drawing)).draw(TEMPLATE);
const layer = (body) => `{% call layer("far") %}\n{{ backdrop("#2a1436") }}\n${body}\n{% endcall %}\n`;

test('a broken tag in a drawing is told at the line of its template, not in the SVG files made from it', () => {
  const broken = [
    [layer('<path d="M0 0Z" fill="#fff"'), /test\.svg\.njk:3: error: a broken tag in layer "far": <path d="M0 0Z"/],
    [layer('<g transform="scale(2)"><path d="M0 0Z"/>'), /test\.svg\.njk:3: error: <g> is never closed in layer "far"/],
    [`<rect width="9" height="9"/>\n</g>`, /test\.svg\.njk:2: error: <\/g> closes nothing: <\/g>/],
    [layer('<g>{{ shape("M0 0Z", "#fff") }}</rect>'), /test\.svg\.njk:3: error: <\/rect> closes <g> in layer "far"/],
    // A bare tag that stands in the template beside another like it, far down a drawing.
    [
      layer(`${'{{ shape("M0 0Z", "#fff") }}\n'.repeat(20)}<g>{{ shape("M1 1Z", "#fff") }}</g>\n<g>{{ shape("M2 2Z", "#fff") }}`),
      /test\.svg\.njk:24: error: <g> is never closed in layer "far": <g><path d="M2 2Z"/,
    ],
    [layer('{{ shape("M0 0Z", shade(missing, 0.2)) }}'), /content\/\S+test\.svg\.njk:3: error: expected a colour such as "#f2b24c", not nothing$/],
  ];
  for (const [drawing, says] of broken) assert.throws(() => draw(drawing), says, drawing);
  assert.ok(draw(layer('<g opacity="0.5">{{ shape("M0 0Z", "#fff") }}</g>')).far.includes('<g opacity="0.5">'));
});

test("a template that fails on an entry's parameters is told at the entry of story.yaml", () => {
  class WithoutShirt extends Source {
    text(file) {
      const text = super.text(file);
      return file.endsWith('24-borrowed-hour/story.yaml') ? text.replace('trim: "#f2b24c", shirt: "#f6eedd"}}', 'trim: "#f2b24c"}}') : text;
    }
  }
  const source = new WithoutShirt('content', {watch() {}, watchAll() {}});
  const [story] = loadStories(source, {only: 24});
  const [lucan] = story.cast;
  const figures = new Figures(new Studio(source), source);
  assert.throws(
    () => figures.whole(lucan.art, lucan.looks[1].art, 'joy'),
    /content\/stories\/24-borrowed-hour\/story\.yaml:\d+: error: cast\[0\]\.looks\[1\]\.art: expected a colour such as "#f2b24c", not nothing \(content\/art\/_source\/figure\/outfits\/tailcoat\.svg\.njk:\d+\)$/,
  );
});
