import {createHash} from 'node:crypto';
import nunjucks from 'nunjucks';

import {ContentError} from '../../frame/ContentError.mjs';
import {originOf} from '../../frame/Stories.mjs';
import * as colour from './Colour.mjs';
import * as geometry from './Geometry.mjs';

export const SHARED_ART = 'art/_source';

const TAG = /<(\/?)([A-Za-z][\w:.-]*)((?:\s+[\w:.-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/y;

/** The first fault of a drawing's markup, as where it stands and what it is; undefined if there is none. */
export function markupFault(svg) {
  const open = [];
  for (let at = svg.indexOf('<'); at >= 0; at = svg.indexOf('<', at)) {
    TAG.lastIndex = at;
    const match = TAG.exec(svg);
    if (!match) return {at, why: 'a broken tag'};
    const [whole, closing, name, , selfClosing] = match;
    if (closing) {
      const last = open.pop();
      if (last?.name !== name) return {at, why: last ? `</${name}> closes <${last.name}>` : `</${name}> closes nothing`};
    } else if (!selfClosing) {
      open.push({name, at});
    }
    at += whole.length;
  }
  const unclosed = open.at(-1);
  return unclosed && {at: unclosed.at, why: `<${unclosed.name}> is never closed`};
}

/** The line of `source` that holds the longest start of `fragment`, as an author would look for it; else 1. */
function lineOfFragment(source, fragment) {
  const lines = source.split('\n').map((line) => line.replace(/\s{2,}/g, ' '));
  for (let length = Math.min(fragment.length, 60); length >= 4; --length) {
    const index = lines.findIndex((line) => line.includes(fragment.slice(0, length)));
    if (index >= 0) return index + 1;
  }
  return 1;
}

/** Nunjucks tells a fault as "(file) [Line 4, Column 43]" and the error on a line of its own; the author gets one line. */
function templateFault(failure, file) {
  const [, shownFile, line] = /^\((.+?)\) \[Line (\d+)/.exec(failure.message) ?? [];
  const reason = failure.message.split('\n').at(-1).trim().replace(/^(Template render )?(Type)?Error: /, '');
  return new ContentError(reason, shownFile ?? file, line ? Number(line) + 1 : 1); // Nunjucks counts lines from 0.
}

/**
 * The line of a template that a fault of its drawing comes from. The template's own markup, with its Nunjucks tags
 * blanked out, is balanced in every sound drawing, so a fault in it stands where the author wrote it; a tag that a
 * macro or a value brings in is looked for by the text around it.
 */
function lineOfMarkupFault(template, fragment) {
  const markup = template.replace(/{{[\s\S]*?}}|{%[\s\S]*?%}|{#[\s\S]*?#}/g, (tag) => tag.replace(/[^\n]/g, ' '));
  const fault = markupFault(markup);
  return fault ? markup.slice(0, fault.at).split('\n').length : lineOfFragment(template, fragment);
}

const compact = (svg) => svg.replace(/(\.\d{3})\d+/g, '$1').replace(/\s{2,}/g, ' ');

/** Gradient stops, evenly spaced unless written as `[offset, colour]`. */
function stopsOf(colours) {
  const stops = colours.map((stop, i) =>
    Array.isArray(stop) ? stop : [i / (colours.length - 1), stop],
  );
  return stops
    .map(([offset, paint]) => `<stop offset="${offset}" stop-color="${paint}"/>`)
    .join('');
}

/**
 * Draws what an entry of story.yaml describes. A template that fails on the entry's parameters is told at the entry,
 * with the template's own line beside it.
 */
export function drawingOf(entry, draw) {
  try {
    return draw();
  } catch (failure) {
    const origin = originOf(entry);
    if (!origin || !(failure instanceof ContentError) || failure.traced) throw failure;
    const traced = new ContentError(`${origin.name}: ${failure.reason} (${failure.where})`, origin.file, origin.line);
    traced.traced = true;
    throw traced;
  }
}

/** Draws the art templates (Nunjucks over SVG) and wraps drawings into SVG files. */
export class Studio {
  #environment;
  #definitions = new Map();
  #ids = new Map();
  #drawings = new Map();
  #layers;

  #source;

  constructor(source) {
    this.#source = source;
    const loader = {getSource: (file) => ({src: source.text(file), path: file})};
    this.#environment = new nunjucks.Environment(loader, {
      autoescape: false,
      throwOnUndefined: true,
    });
    this.#addGlobals({...colour, ...geometry, ...this.#paints(), ...this.#blocks()});
    for (const file of source.list(`${SHARED_ART}/kit`, '.njk')) {
      this.#environment.getTemplate(file).getExported((error, macros) => {
        if (error) throw new ContentError(error.message, file);
        this.#addGlobals(macros);
      });
    }
  }

  /** Returns a template's `layer` blocks by name, and whatever stands outside them as `main`. */
  draw(template, parameters = {}) {
    const key = template + JSON.stringify(parameters);
    if (!this.#drawings.has(key)) this.#drawings.set(key, this.#render(template, parameters));
    return this.#drawings.get(key);
  }

  #render(template, parameters) {
    const file = `${template}.svg.njk`;
    const layers = (this.#layers = {});
    try {
      layers.main = compact(this.#environment.render(file, parameters));
    } catch (failure) {
      throw failure instanceof ContentError ? failure : templateFault(failure, file);
    }
    for (const [name, drawing] of Object.entries(layers)) this.#checkMarkup(file, name, drawing);
    return layers;
  }

  /** A broken tag would show only in the SVG files made from the drawing, so it is told here, at the template. */
  #checkMarkup(file, layer, drawing) {
    const fault = markupFault(drawing);
    if (!fault) return;
    const fragment = drawing.slice(fault.at, fault.at + 60);
    const where = layer === 'main' ? '' : ` in layer "${layer}"`;
    throw new ContentError(`${fault.why}${where}: ${fragment}`, file, lineOfMarkupFault(this.#source.text(file), fragment));
  }

  /** A whole SVG file, with just those gradients, clips and patterns that the drawing uses. */
  document(drawing, {size: [width, height], view = [0, 0, width, height], resolution = 1, wrap, pivot}) {
    const settings =
      `data-resolution="${resolution}"${wrap ? ` data-wrap="${wrap}"` : ''}` +
      `${pivot ? ` data-pivot="${pivot.join(' ')}"` : ''}`;
    return (
      `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
      `viewBox="${view.join(' ')}" ${settings}><defs>${this.#definitionsFor(drawing)}</defs>` +
      `${drawing}</svg>\n`
    );
  }

  /** A value for `clip-path` that keeps what lies inside the path data `d`. */
  clip(d) {
    return this.#define('clipPath', '', `<path d="${d}"/>`);
  }

  #addGlobals(globals) {
    Object.entries(globals).forEach(([name, value]) => this.#environment.addGlobal(name, value));
  }

  #define(element, attributes, body) {
    const text = element + attributes + body;
    if (!this.#ids.has(text))
      this.#ids.set(text, `d${createHash('sha1').update(text).digest('hex').slice(0, 10)}`);
    const id = this.#ids.get(text);
    this.#definitions.set(id, `<${element} id="${id}" ${attributes}>${body}</${element}>`);
    return `url(#${id})`;
  }

  #definitionsFor(drawing) {
    const idsIn = (svg) => [...svg.matchAll(/url\(#(d\w{10})\)/g)].map(([, id]) => id);
    const used = new Set(idsIn(drawing));
    for (const id of used) idsIn(this.#definitions.get(id)).forEach((nested) => used.add(nested));
    return [...used].map((id) => this.#definitions.get(id)).join('');
  }

  #paints() {
    const linear = (axis, colours) => this.#define('linearGradient', axis, stopsOf(colours));
    const inPicture = 'gradientUnits="userSpaceOnUse"';
    return {
      down: (...colours) => linear('x2="0" y2="1"', colours),
      across: (...colours) => linear('', colours),
      sweep: (x1, y1, x2, y2, ...colours) =>
        linear(`${inPicture} x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}"`, colours),
      radial: (...colours) => this.#define('radialGradient', '', stopsOf(colours)),
      clip: (d) => this.clip(d),
      tile: (width, height, body) =>
        this.#define(
          'pattern',
          `patternUnits="userSpaceOnUse" width="${width}" height="${height}"`,
          body,
        ),
    };
  }

  /** Functions for `{% call %}`, which passes the block as `caller` in a last argument. */
  #blocks() {
    return {
      layer: (name, {caller}) => {
        this.#layers[name] = compact(String(caller()));
        return '';
      },
      mirror: ({caller}) => `${caller()}<g transform="scale(-1 1)">${caller()}</g>`,
    };
  }
}
