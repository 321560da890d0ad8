// An additive synthesiser with a small room.
export const SAMPLE_RATE = 44100;

const VIBRATO_HERTZ = 5.2;
const ECHO_SECONDS = [0.0431, 0.0533, 0.0619, 0.0727, 0.0839, 0.0971];
const ECHO_DAMPING = 0.35;
const ROOM_LEVEL = 0.16;
const STEREO_SPREAD = 0.037; // The right wall is this much farther away than the left.
const EDGE_SECONDS = 0.003; // The encoder is inexact at a file's ends, so both ends meet at zero.
const PEAK_LIMIT = 0.8;
const AUDIBLE_SHARE_OF_PEAK = 0.03;

const samplesIn = (seconds) => Math.round(seconds * SAMPLE_RATE);

function playNote({partials, attack, release, vibrato = 0}, pitch, seconds) {
  const samples = new Float32Array(samplesIn(seconds + release));
  const hertz = 440 * 2 ** ((pitch - 69) / 12);
  for (const [ratio, level, decay = Infinity] of partials) {
    if (hertz * ratio * 2 >= SAMPLE_RATE) continue;
    for (let i = 0; i < samples.length; i++) {
      const t = i / SAMPLE_RATE;
      const wobble =
        vibrato && (vibrato * Math.sin(2 * Math.PI * VIBRATO_HERTZ * t)) / VIBRATO_HERTZ;
      const envelope =
        Math.min(t / attack, 1) * Math.min((seconds + release - t) / release, 1) ** 2;
      samples[i] +=
        level *
        envelope *
        Math.exp(-t / decay) *
        Math.sin(hertz * ratio * (2 * Math.PI * t + wobble));
    }
  }
  return samples;
}

/** Sound that runs past the end comes in again at the start, so that a loop has no seam. */
function mixNotes(notes, instruments, length) {
  const channels = [new Float32Array(length), new Float32Array(length)];
  const played = new Map();
  for (const {
    voice: {instrument, level = 1, pan = 0},
    pitch,
    start,
    seconds,
  } of notes) {
    if (!instruments[instrument]) throw new Error(`there is no instrument "${instrument}"`);
    const key = `${instrument} ${pitch} ${seconds}`;
    if (!played.has(key)) played.set(key, playNote(instruments[instrument], pitch, seconds));
    const offset = samplesIn(start);
    channels.forEach((channel, side) => {
      const gain = level * Math.sqrt((1 + (side ? pan : -pan)) / 2);
      played.get(key).forEach((sample, i) => (channel[(offset + i) % length] += sample * gain));
    });
  }
  return channels;
}

/** A loop is sent through twice, so that its start already carries the echo of its end. */
function addRoom(dry, {roomSeconds, stretch, passes}) {
  const wet = dry.slice();
  for (const seconds of ECHO_SECONDS) {
    const line = new Float32Array(samplesIn(seconds * stretch));
    const feedback = 0.001 ** (seconds / roomSeconds);
    let smoothed = 0;
    for (let i = 0; i < dry.length * passes; i++) {
      const [at, slot] = [i % dry.length, i % line.length];
      smoothed += (line[slot] - smoothed) * (1 - ECHO_DAMPING);
      line[slot] = dry[at] + smoothed * feedback;
      if (i >= dry.length * (passes - 1)) wet[at] += smoothed * feedback * ROOM_LEVEL;
    }
  }
  return wet;
}

function gainFor(samples, decibels) {
  const peak = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  if (peak === 0) return 0;
  const audible = samples.filter((sample) => Math.abs(sample) > peak * AUDIBLE_SHARE_OF_PEAK);
  const power = audible.reduce((sum, sample) => sum + sample * sample, 0) / audible.length;
  return Math.min(10 ** (decibels / 20) / Math.sqrt(power), PEAK_LIMIT / peak);
}

/** Interleaved stereo samples whose audible part has an average level of `decibels`. */
export function perform({notes, seconds}, instruments, {isLoop, decibels, roomSeconds}) {
  const ends = notes.map(
    (note) => note.start + note.seconds + (instruments[note.voice.instrument]?.release ?? 0),
  );
  const length = samplesIn(isLoop ? seconds : Math.max(...ends) + roomSeconds);
  const channels = mixNotes(notes, instruments, length).map((channel, side) =>
    addRoom(channel, {roomSeconds, stretch: 1 + side * STEREO_SPREAD, passes: isLoop ? 2 : 1}),
  );
  const samples = new Float32Array(length * 2).map((_, i) => channels[i % 2][i >> 1]);
  const gain = gainFor(samples, decibels);
  const edge = samplesIn(EDGE_SECONDS) * 2;
  return samples.map(
    (sample, i) => sample * gain * Math.min(i / edge, (samples.length - i) / edge, 1),
  );
}
