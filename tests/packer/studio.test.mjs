import assert from 'node:assert/strict';
import test from 'node:test';

import {Source} from '../../tools/pack/frame/Source.mjs';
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
  ];
  for (const [drawing, says] of broken) assert.throws(() => draw(drawing), says, drawing);
  assert.ok(draw(layer('<g opacity="0.5">{{ shape("M0 0Z", "#fff") }}</g>')).far.includes('<g opacity="0.5">'));
});
