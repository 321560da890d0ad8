// Reads the notation of content/sound/_scores, which docs/art.md describes.
const SEMITONES = {C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11};
const ACCIDENTALS = {'': 0, '#': 1, b: -1};
const CHORD_STEPS = {'': [0, 4, 7], m: [0, 3, 7], 7: [0, 4, 10], dim: [0, 3, 6], sus: [0, 5, 7]};
const OCTAVE = 12;

function pitchOf(name) {
  const [, letter, accidental, octave] = name.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  if (!letter) throw new Error(`"${name}" is not a note`);
  return SEMITONES[letter] + ACCIDENTALS[accidental] + OCTAVE * (Number(octave) + 1);
}

/** Tone 0 is the chord's root in `octave`, 1 and 2 its other notes, 3 the root an octave up... */
function chordTone(chord, octave, tone) {
  const [, root, kind] = chord.match(/^([A-G][#b]?)(.*)$/) ?? [];
  const steps = CHORD_STEPS[kind];
  if (!steps) throw new Error(`"${chord}" is not a chord`);
  return (
    pitchOf(root + octave) + steps[tone % steps.length] + OCTAVE * Math.floor(tone / steps.length)
  );
}

function readBar(text, start, {step = 1}, pitchFor) {
  const notes = [];
  let beats = 0;
  for (const token of text.trim().split(/\s+/)) {
    const [names, length = step] = token.split(':');
    if (names !== '-') {
      notes.push(
        ...names
          .split('+')
          .map((name) => ({pitch: pitchFor(name), beat: start + beats, length: Number(length)})),
      );
    }
    beats += Number(length);
  }
  return {notes, beats};
}

function barsOf(voice, chords) {
  if (voice.notes) return voice.notes.split('|').map((text) => ({text, pitchFor: pitchOf}));
  return chords.map((chord) => ({
    text: voice.pattern,
    pitchFor: (tone) => chordTone(chord, voice.octave, Number(tone)),
  }));
}

function readVoice(voice, {chords = '', beatsPerBar}) {
  let beats = 0;
  const notes = barsOf(voice, chords.trim().split(/\s+/)).flatMap(({text, pitchFor}) => {
    const bar = readBar(text, beats, voice, pitchFor);
    if (beatsPerBar && bar.beats !== beatsPerBar) {
      throw new Error(`the bar "${text.trim()}" has ${bar.beats} beats, not ${beatsPerBar}`);
    }
    beats += bar.beats;
    return bar.notes;
  });
  return {notes, beats};
}

/** A score's length and its notes, each with its voice; times are in seconds. */
export function readScore(score) {
  const secondsPerBeat = 60 / score.tempo;
  const voices = score.voices.map((voice) => ({voice, ...readVoice(voice, score)}));
  return {
    seconds: Math.max(...voices.map(({beats}) => beats)) * secondsPerBeat,
    notes: voices.flatMap(({voice, notes}) =>
      notes.map(({pitch, beat, length}) => ({
        voice,
        pitch,
        start: beat * secondsPerBeat,
        seconds: length * secondsPerBeat,
      })),
    ),
  };
}
