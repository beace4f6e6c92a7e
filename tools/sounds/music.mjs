// Renders the looping brass-band tune at 48 kHz into a stereo pair of Float32Arrays.
import { makeRng, midiToHz, svf, polyBlep, biquad, roomReverb, normalise } from './dsp.mjs';
import { SECTIONS, CHORDS, parseBar } from './score.mjs';

export const MUSIC_RATE = 48000;

// The loop is exactly 6201 MP3 frames of 1152 samples (148.824 s): 72 bars of 99216 samples,
// i.e. about 116 beats per minute. A decoder that does not remove lame's start delay
// (576 + 529 samples) and end padding plays those frames back to back, so the WAV leaves out
// the last LOOP_GAP samples of the bar grid; the coda's last bar rests there anyway.
const BAR = 99216;
const BEAT = BAR / 4;
const EIGHTH = BAR / 8;
const LOOP_GAP = 1652;

// Reseeded at the start of every render so the result never depends on earlier calls.
let rng = makeRng(7);

function makeStereoBus(length) {
  return { left: new Float32Array(length), right: new Float32Array(length), length };
}

// Adds a mono signal into the bus at a pan position, wrapping around the loop end.
function mixIn(bus, start, signal, gain, pan) {
  const gl = Math.cos(pan * Math.PI / 2) * gain;
  const gr = Math.sin(pan * Math.PI / 2) * gain;
  let idx = ((start % bus.length) + bus.length) % bus.length;
  for (let i = 0; i < signal.length; i++) {
    bus.left[idx] += signal[i] * gl;
    bus.right[idx] += signal[i] * gr;
    if (++idx === bus.length) idx = 0;
  }
}

// Brass voice: band-limited sawtooth(s) through a low-pass whose cutoff follows the loudness,
// which is what makes brass brighter when it is blown harder. Slight scoop up into the pitch,
// delayed vibrato and a breath of noise at the start.
const VOICES = {
  trumpet: { attack: 0.018, release: 0.07, brightBase: 1.5, bright: 6.0, vibrato: 0.0045,
    scoop: 0.018, breath: 0.06, oscillators: 1, detune: 0, sub: 0, overshoot: 0.25, formant: 1400 },
  flugelhorn: { attack: 0.032, release: 0.09, brightBase: 1.1, bright: 3.0, vibrato: 0.006,
    scoop: 0.012, breath: 0.05, oscillators: 1, detune: 0, sub: 0.15, overshoot: 0.1, formant: 900 },
  horn: { attack: 0.012, release: 0.06, brightBase: 1.2, bright: 3.5, vibrato: 0,
    scoop: 0.01, breath: 0.03, oscillators: 2, detune: 6, sub: 0.1, overshoot: 0.2, formant: 700 },
  tuba: { attack: 0.016, release: 0.08, brightBase: 1.0, bright: 2.6, vibrato: 0,
    scoop: 0.012, breath: 0.02, oscillators: 1, detune: 0, sub: 0.7, overshoot: 0.25, formant: 250 },
};

function brassNote(midi, seconds, voice) {
  const v = VOICES[voice];
  const fs = MUSIC_RATE;
  const f0 = midiToHz(midi);
  const holdN = Math.round(seconds * fs);
  const length = holdN + Math.round(v.release * 6 * fs);
  const out = new Float32Array(length);
  // Two stages make a steep 24 dB/octave slope, so the upper harmonics fall away as in a horn.
  const stage1 = svf();
  const stage2 = svf();
  const formant = biquad('peak', v.formant, 1.2, fs, 4);
  const phases = Array.from({ length: v.oscillators }, () => rng.next());
  const detunes = phases.map((_, k) => (v.oscillators === 1 ? 0 : (k - 0.5) * v.detune) + rng.range(-3, 3));
  const vibPhase = rng.range(0, 2 * Math.PI);
  let subPhase = 0;
  let amp = 0;
  for (let i = 0; i < length; i++) {
    const t = i / fs;
    if (i < holdN) {
      const rise = 1 - Math.exp(-t / v.attack);
      amp = rise * (1 + v.overshoot * Math.exp(-t / 0.06));
    } else {
      amp *= Math.exp(-1 / (v.release * fs));
    }
    const vib = v.vibrato * Math.min(1, Math.max(0, (t - 0.22) / 0.3)) * Math.sin(2 * Math.PI * 5.4 * t + vibPhase);
    const pitch = f0 * (1 - v.scoop * Math.exp(-t / 0.03) + vib);
    let s = 0;
    for (let k = 0; k < phases.length; k++) {
      const f = pitch * Math.pow(2, detunes[k] / 1200);
      const dt = f / fs;
      phases[k] += dt;
      if (phases[k] >= 1) phases[k] -= 1;
      s += 2 * phases[k] - 1 - polyBlep(phases[k], dt);
    }
    s /= phases.length;
    s += v.breath * rng.bipolar() * Math.exp(-t / 0.04);
    if ((i & 15) === 0) {
      const cutoff = pitch * (v.brightBase + v.bright * Math.min(1.2, amp));
      stage1.set(cutoff, 0.54, fs);
      stage2.set(cutoff, 1.31, fs);
    }
    subPhase += (2 * Math.PI * pitch) / fs;
    out[i] = amp * (stage2.tick(stage1.tick(s)) + v.sub * Math.sin(subPhase));
  }
  formant.process(out);
  return out;
}

function kick() {
  const fs = MUSIC_RATE;
  const out = new Float32Array(Math.round(0.5 * fs));
  let phase = 0;
  for (let i = 0; i < out.length; i++) {
    const t = i / fs;
    phase += (2 * Math.PI * (52 + 60 * Math.exp(-t / 0.03))) / fs;
    out[i] = Math.sin(phase) * Math.exp(-t / 0.16) + rng.bipolar() * 0.3 * Math.exp(-t / 0.004);
  }
  return biquad('lowpass', 2500, 0.7, fs).process(out);
}

function snare(level = 1) {
  const fs = MUSIC_RATE;
  const out = new Float32Array(Math.round(0.25 * fs));
  const noise = new Float32Array(out.length);
  for (let i = 0; i < out.length; i++) noise[i] = rng.bipolar() * Math.exp(-i / (0.055 * fs));
  biquad('bandpass', 3200, 0.6, fs).process(noise);
  for (let i = 0; i < out.length; i++) {
    const t = i / fs;
    out[i] = (noise[i] * 1.6 + 0.6 * Math.sin(2 * Math.PI * 185 * t) * Math.exp(-t / 0.03)) * level;
  }
  return out;
}

// Cymbal: high-passed noise ring-modulated by a cluster of inharmonic partials.
function cymbal(decay) {
  const fs = MUSIC_RATE;
  const out = new Float32Array(Math.round(Math.min(3, decay * 5) * fs));
  const partials = [321, 467, 589, 733, 1021, 1367].map((f) => ({ f: f * 1.9, p: rng.range(0, 6.28) }));
  for (let i = 0; i < out.length; i++) {
    const t = i / fs;
    let metal = 0;
    for (const p of partials) metal += Math.sign(Math.sin(2 * Math.PI * p.f * t + p.p));
    out[i] = (rng.bipolar() * 0.7 + metal * 0.08) * Math.exp(-t / decay) * Math.min(1, i / 30);
  }
  biquad('highpass', 3500, 0.7, fs).process(out);
  return out;
}

// Places a chord's pitch classes into one octave window so voices move by small steps.
const inWindow = (pc, low) => low + ((pc - low) % 12 + 12) % 12;

function chordPitchClasses(chordName) {
  const c = CHORDS[chordName];
  return c.tones.map((t) => (c.root + t) % 12);
}

const MAJOR_STEPS = [0, 2, 4, 5, 7, 9, 11];

// Scale of the section's key, bent to the chord where the chord leaves the key (E in C7).
function scaleFor(keyRoot, chordName) {
  const scale = MAJOR_STEPS.map((step) => (keyRoot + step) % 12);
  for (const pc of chordPitchClasses(chordName)) {
    if (scale.includes(pc)) continue;
    const clash = scale.findIndex((s) => (s + 1) % 12 === pc || (s + 11) % 12 === pc);
    if (clash >= 0) scale[clash] = pc;
  }
  return scale;
}

// Second voice in parallel thirds: the scale note two steps below the melody.
function harmonyBelow(midi, chordName, keyRoot) {
  const scale = scaleFor(keyRoot, chordName);
  let steps = 0;
  for (let m = midi - 1; m > midi - 12; m--) {
    if (scale.includes(((m % 12) + 12) % 12) && ++steps === 2) return m;
  }
  return midi - 3;
}

export function renderMusic() {
  rng = makeRng(7);
  const period = BAR * SECTIONS.reduce((n, s) => n + s.chords.length, 0);
  if (period !== 6201 * 1152) throw new Error(`loop is ${period} samples`);
  const bus = makeStereoBus(period);
  const jitter = () => Math.round(rng.range(-0.004, 0.004) * MUSIC_RATE);
  const sounds = { kick: kick(), snare: snare(), snareSoft: snare(0.55), choke: cymbal(0.09), crash: cymbal(0.7) };
  const tubaRoot = (chordName) => inWindow(CHORDS[chordName].root, 34);

  let bar = 0;
  let baritone = 55;
  for (const section of SECTIONS) {
    const lvl = section.level;
    section.chords.forEach((chordName, i) => {
      const barStart = (bar + i) * BAR;
      const isLastBar = section.finalStinger && i === section.chords.length - 1;
      const nextChord = section.chords[i + 1] ?? null;

      // Melody and its second voice in thirds.
      const withHarmony = section.harmony === 'all' || (section.harmony === 'second-half' && i >= 8);
      for (const note of parseBar(section.melody[i])) {
        if (note.midi === null) continue;
        const legato = note.length >= 2 ? 0.9 : 0.72;
        const seconds = (note.length * EIGHTH * legato) / MUSIC_RATE;
        const start = barStart + note.start * EIGHTH + jitter();
        const vel = rng.range(0.9, 1.04) * (note.start % 4 === 0 ? 1 : 0.9);
        const leadPan = section.lead === 'trumpet' ? 0.6 : 0.42;
        mixIn(bus, start, brassNote(note.midi, seconds, section.lead), 0.42 * vel * lvl, leadPan);
        if (withHarmony) {
          const second = harmonyBelow(note.midi, chordName, CHORDS[section.key].root);
          mixIn(bus, start + jitter(), brassNote(second, seconds, section.lead), 0.3 * vel * lvl, 0.3);
        }
      }

      // Baritone: a smooth counter line in half notes, nearest chord tone to the previous one.
      if (section.counterLine) {
        for (const beat of [0, 2]) {
          const options = chordPitchClasses(chordName).map((pc) => inWindow(pc, 50));
          const moves = options.filter((m) => m !== baritone);
          baritone = moves.reduce((best, m) => (Math.abs(m - baritone) < Math.abs(best - baritone) ? m : best));
          if (isLastBar && beat > 0) break;
          mixIn(bus, barStart + beat * BEAT + jitter(), brassNote(baritone, (1.85 * BEAT) / MUSIC_RATE, 'flugelhorn'),
            0.16 * lvl, 0.38);
        }
      }

      // Tuba: root on 1, fifth on 3; walks into a new chord at the end of a four-bar phrase.
      const root = tubaRoot(chordName);
      const fifth = root + 7 <= 46 ? root + 7 : root - 5;
      const tubaBeat = (midi, beat, beats = 0.6) => mixIn(bus, barStart + beat * BEAT + jitter(),
        brassNote(midi, (beats * BEAT) / MUSIC_RATE, 'tuba'), 0.5 * lvl, 0.5);
      if (isLastBar) {
        tubaBeat(root, 0, 0.8);
        tubaBeat(tubaRoot('F7'), 3, 0.45);
      } else if (nextChord && nextChord !== chordName && i % 4 === 3) {
        const next = tubaRoot(nextChord);
        const third = root + (CHORDS[chordName].tones[1]);
        tubaBeat(root, 0, 0.55); tubaBeat(third, 1, 0.55); tubaBeat(fifth, 2, 0.55);
        tubaBeat(next - 1 >= 31 ? next - 1 : next + 1, 3, 0.55);
      } else {
        tubaBeat(root, 0);
        tubaBeat(fifth, 2);
      }

      // Horns: short chords off the beat ("pah").
      const pcs = chordPitchClasses(chordName).slice(-3);
      const hornHits = isLastBar ? [0] : section.horns === 'offbeats' ? [0.5, 1.5, 2.5, 3.5] : [1, 3];
      for (const beat of hornHits) {
        const len = isLastBar ? 0.7 : 0.34;
        pcs.forEach((pc, k) => {
          mixIn(bus, barStart + beat * BEAT + jitter(), brassNote(inWindow(pc, 55), (len * BEAT) / MUSIC_RATE, 'horn'),
            (section.horns === 'offbeats' ? 0.11 : 0.14) * lvl, 0.28 + k * 0.12);
        });
      }

      // Drums: bass drum on 1 and 3, snare (and a choked cymbal) on 2 and 4, crash on new sections.
      const hit = (sound, beat, gain, pan) => mixIn(bus, barStart + Math.round(beat * BEAT) + jitter(), sound, gain * lvl, pan);
      if (i === 0 || (section.cymbals && i === 8) || isLastBar) hit(sounds.crash, 0, 0.13, 0.7);
      if (isLastBar) {
        hit(sounds.kick, 0, 0.55, 0.5);
        [3, 3.5].forEach((b, k) => hit(sounds.snare, b, 0.16 + 0.06 * k, 0.55));
        return;
      }
      hit(sounds.kick, 0, 0.5, 0.5);
      hit(sounds.kick, 2, 0.42, 0.5);
      const snareSound = section.name === 'trio' ? sounds.snareSoft : sounds.snare;
      hit(snareSound, 1, 0.2, 0.55);
      hit(snareSound, 3, 0.2, 0.55);
      if (section.cymbals) { hit(sounds.choke, 1, 0.12, 0.65); hit(sounds.choke, 3, 0.12, 0.65); }
      if (i === section.chords.length - 1) {
        [3, 3.25, 3.5, 3.75].forEach((b, k) => hit(sounds.snare, b, 0.1 + 0.04 * k, 0.55));
      }
    });
    bar += section.chords.length;
  }

  // Gentle tone shaping of the whole band, then the room (primed with the loop's own end).
  for (const ch of [bus.left, bus.right]) {
    biquad('highpass', 35, 0.7, MUSIC_RATE).process(ch);
  }
  roomReverb(bus.left, bus.right, MUSIC_RATE, { wet: 0.22, room: 0.78, damp: 0.35, prime: 4 * MUSIC_RATE });

  const n = period - LOOP_GAP;
  const left = bus.left.slice(0, n);
  const right = bus.right.slice(0, n);
  const fade = Math.round(0.008 * MUSIC_RATE);
  for (let i = 0; i < fade; i++) {
    const g = i / fade;
    left[n - 1 - i] *= g;
    right[n - 1 - i] *= g;
  }
  normalise(-1, left, right);
  return [left, right];
}
