// Small DSP toolkit for the offline sound synthesis: seeded noise, filters, reverb, WAV output.
import { writeFileSync } from 'node:fs';

// Mulberry32: tiny seeded generator so every run renders the same audio.
export function makeRng(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    range: (lo, hi) => lo + (hi - lo) * next(),
    bipolar: () => next() * 2 - 1,
    int: (lo, hi) => lo + Math.floor(next() * (hi - lo + 1)),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

export const midiToHz = (m) => 440 * Math.pow(2, (m - 69) / 12);
export const dbToGain = (db) => Math.pow(10, db / 20);

// RBJ biquad; process() filters a Float32Array in place.
export function biquad(type, freq, q, sampleRate, gainDb = 0) {
  const w = (2 * Math.PI * Math.min(freq, sampleRate * 0.49)) / sampleRate;
  const cos = Math.cos(w);
  const alpha = Math.sin(w) / (2 * q);
  const A = Math.pow(10, gainDb / 40);
  let b0, b1, b2, a0, a1, a2;
  switch (type) {
    case 'lowpass':
      b0 = (1 - cos) / 2; b1 = 1 - cos; b2 = b0; a0 = 1 + alpha; a1 = -2 * cos; a2 = 1 - alpha; break;
    case 'highpass':
      b0 = (1 + cos) / 2; b1 = -(1 + cos); b2 = b0; a0 = 1 + alpha; a1 = -2 * cos; a2 = 1 - alpha; break;
    case 'bandpass':
      b0 = alpha; b1 = 0; b2 = -alpha; a0 = 1 + alpha; a1 = -2 * cos; a2 = 1 - alpha; break;
    case 'peak':
      b0 = 1 + alpha * A; b1 = -2 * cos; b2 = 1 - alpha * A;
      a0 = 1 + alpha / A; a1 = -2 * cos; a2 = 1 - alpha / A; break;
    default:
      throw new Error(`unknown filter ${type}`);
  }
  const c = [b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0];
  let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  return {
    tick(x) {
      const y = c[0] * x + c[1] * x1 + c[2] * x2 - c[3] * y1 - c[4] * y2;
      x2 = x1; x1 = x; y2 = y1; y1 = y;
      return y;
    },
    process(buf, from = 0, to = buf.length) {
      for (let i = from; i < to; i++) buf[i] = this.tick(buf[i]);
      return buf;
    },
  };
}

// Zero-delay-feedback state variable filter whose cutoff may change every sample.
export function svf() {
  let ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
  return {
    set(cutoff, q, sampleRate) {
      const g = Math.tan((Math.PI * Math.min(cutoff, sampleRate * 0.45)) / sampleRate);
      k = 1 / q;
      a1 = 1 / (1 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
    },
    // Returns the low-pass output; band-pass is kept in `band`.
    tick(x) {
      const v3 = x - ic2;
      const v1 = a1 * ic1 + a2 * v3;
      const v2 = ic2 + a2 * ic1 + a3 * v3;
      ic1 = 2 * v1 - ic1;
      ic2 = 2 * v2 - ic2;
      this.band = v1;
      return v2;
    },
    band: 0,
  };
}

// Band-limited sawtooth correction (PolyBLEP).
export function polyBlep(t, dt) {
  if (t < dt) { const x = t / dt; return x + x - x * x - 1; }
  if (t > 1 - dt) { const x = (t - 1) / dt; return x * x + x + x + 1; }
  return 0;
}

// Freeverb-style room. Runs over the buffers in place; `prime` lets a loop feed its own end
// into the reverb before the start so the tail continues seamlessly across the loop point.
export function roomReverb(left, right, sampleRate, { wet = 0.15, room = 0.8, damp = 0.3, prime = 0 } = {}) {
  const scale = sampleRate / 44100;
  const combTunings = [1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617];
  const allpassTunings = [556, 441, 341, 225];
  const makeChannel = (spread) => ({
    combs: combTunings.map((n) => ({ buf: new Float32Array(Math.round((n + spread) * scale)), pos: 0, store: 0 })),
    allpasses: allpassTunings.map((n) => ({ buf: new Float32Array(Math.round((n + spread) * scale)), pos: 0 })),
  });
  const channels = [makeChannel(0), makeChannel(23)];
  const runSample = (ch, input) => {
    let out = 0;
    for (const c of ch.combs) {
      const y = c.buf[c.pos];
      c.store = y * (1 - damp) + c.store * damp;
      c.buf[c.pos] = input + c.store * room;
      if (++c.pos >= c.buf.length) c.pos = 0;
      out += y;
    }
    for (const a of ch.allpasses) {
      const b = a.buf[a.pos];
      a.buf[a.pos] = out + b * 0.5;
      if (++a.pos >= a.buf.length) a.pos = 0;
      out = b - out;
    }
    return out;
  };
  const n = left.length;
  const inGain = 0.015;
  for (let i = n - prime; i < n; i++) {
    const mono = (left[i] + right[i]) * inGain;
    runSample(channels[0], mono);
    runSample(channels[1], mono);
  }
  for (let i = 0; i < n; i++) {
    const mono = (left[i] + right[i]) * inGain;
    const wl = runSample(channels[0], mono);
    const wr = runSample(channels[1], mono);
    left[i] += wet * wl;
    right[i] += wet * wr;
  }
}

export function peakOf(...channels) {
  let peak = 0;
  for (const ch of channels) for (let i = 0; i < ch.length; i++) peak = Math.max(peak, Math.abs(ch[i]));
  return peak;
}

export function normalise(targetDb, ...channels) {
  const peak = peakOf(...channels);
  const gain = peak > 0 ? dbToGain(targetDb) / peak : 1;
  for (const ch of channels) for (let i = 0; i < ch.length; i++) ch[i] *= gain;
  return gain;
}

// Brings the peak to 1 and rounds it off with tanh: the quieter body of a transient-heavy sound
// comes up while the peaks stay put. Call normalise afterwards for the final level.
export function softLimit(drive, ...channels) {
  normalise(0, ...channels);
  const scale = 1 / Math.tanh(drive);
  for (const ch of channels) for (let i = 0; i < ch.length; i++) ch[i] = Math.tanh(drive * ch[i]) * scale;
}

// 16-bit stereo PCM WAV with seeded triangular dither.
export function writeWav(path, left, right, sampleRate, seed = 1) {
  const rng = makeRng(seed);
  const n = left.length;
  const data = Buffer.alloc(44 + n * 4);
  data.write('RIFF', 0); data.writeUInt32LE(36 + n * 4, 4); data.write('WAVE', 8);
  data.write('fmt ', 12); data.writeUInt32LE(16, 16); data.writeUInt16LE(1, 20); data.writeUInt16LE(2, 22);
  data.writeUInt32LE(sampleRate, 24); data.writeUInt32LE(sampleRate * 4, 28);
  data.writeUInt16LE(4, 32); data.writeUInt16LE(16, 34);
  data.write('data', 36); data.writeUInt32LE(n * 4, 40);
  const quantise = (x) => {
    const v = Math.round(x * 32767 + rng.next() - rng.next());
    return Math.max(-32768, Math.min(32767, v));
  };
  for (let i = 0; i < n; i++) {
    data.writeInt16LE(quantise(left[i]), 44 + i * 4);
    data.writeInt16LE(quantise(right[i]), 46 + i * 4);
  }
  writeFileSync(path, data);
}
