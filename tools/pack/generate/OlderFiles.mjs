// The single files that the older file loaders fetch from the content host, under host/Sprites/Location/: two
// location pictures, two figure pictures and a short tune. content/story/fixtures/older-files.yaml asks for them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const sky = (top, bottom) => `<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
  <rect width="864" height="1200" fill="url(#sky)"/>`;

const PICTURES = {
  '0/Location/harbour_dusk': `<svg xmlns="http://www.w3.org/2000/svg" width="864" height="1200">
  ${sky('#2a2352', '#e8897d')}
  <circle cx="610" cy="420" r="120" fill="#f6d9a8" opacity="0.9"/>
  <path d="M0 820 Q220 760 430 800 T864 780 V1200 H0Z" fill="#3b2f5e"/>
  <path d="M0 930 Q300 880 520 920 T864 900 V1200 H0Z" fill="#262045"/>
  <rect x="140" y="640" width="14" height="230" fill="#17142b"/><path d="M154 650 L260 800 H154Z" fill="#f6eedd" opacity="0.8"/>
</svg>`,
  '0/Location/big_top': `<svg xmlns="http://www.w3.org/2000/svg" width="864" height="1200">
  ${sky('#17142b', '#4a3a7a')}
  <path d="M432 300 L760 820 H104Z" fill="#e8697d"/><path d="M432 300 L540 820 H324Z" fill="#f6eedd"/>
  <rect x="104" y="820" width="656" height="180" fill="#b8324c"/><rect x="380" y="860" width="104" height="140" rx="52" fill="#f2b24c"/>
  <rect y="1000" width="864" height="200" fill="#262045"/>
</svg>`,
  '0/Players/kyle': `<svg xmlns="http://www.w3.org/2000/svg" width="600" height="900">
  <ellipse cx="300" cy="260" rx="120" ry="140" fill="#8a5a3c"/><path d="M190 210 Q300 80 410 210 Q300 160 190 210Z" fill="#2a1d18"/>
  <path d="M80 900 Q100 470 300 440 Q500 470 520 900Z" fill="#14795f"/><path d="M240 440 L300 560 L360 440Z" fill="#f2b24c"/>
</svg>`,
  '0/Players/kristina': `<svg xmlns="http://www.w3.org/2000/svg" width="600" height="900">
  <path d="M150 300 Q150 90 300 90 Q450 90 450 300 L470 560 H130Z" fill="#d9652f"/>
  <ellipse cx="300" cy="270" rx="115" ry="135" fill="#f1c9a5"/>
  <path d="M90 900 Q110 480 300 450 Q490 480 510 900Z" fill="#f2b24c"/><circle cx="300" cy="600" r="22" fill="#14795f"/>
</svg>`,
};

/** Three bars of a waltz on a soft plucked string, quiet, with the last note let ring. */
const TUNE = ['C4', 'E4', 'G4', 'A3', 'C4', 'E4', 'F3', 'A3', 'C4', 'G3', 'B3', 'D4'];

async function renderPicture(svg, {cached, run}) {
  return cached('png', [svg], async (out) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'older-'));
    try {
      const source = path.join(folder, 'picture.svg');
      fs.writeFileSync(source, svg);
      await run('rsvg-convert', ['-o', out, source]);
    } finally {
      fs.rmSync(folder, {recursive: true});
    }
  });
}

async function renderTune({cached, run}) {
  const lastNote = TUNE.length - 1;
  const notes = TUNE.flatMap((note, index) => [
    ...['synth', index === lastNote ? 1.2 : 0.33, 'pluck', note, 'vol', 0.3],
    ...(index === lastNote ? [] : [':']),
  ]);
  return cached('ogg', [TUNE], (out) => run('sox', ['-n', '-r', 44100, '-c', 2, '-C', 3, out, ...notes]));
}

export default async function generate(context) {
  for (const [name, svg] of Object.entries(PICTURES)) {
    context.emit.copy(`host/Sprites/Location/${name}.png`, await renderPicture(svg, context));
  }
  context.emit.copy('host/Sprites/Location/1/Music/waltz.ogg', await renderTune(context));
}
