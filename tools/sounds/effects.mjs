// The three short effects: a swallow, applause and breaking glass (44.1 kHz stereo).
import { makeRng, biquad, normalise, softLimit } from './dsp.mjs';

export const EFFECT_RATE = 44100;

// Lengths in whole MP3 frames of 1152 samples, less lame's start delay (576) and some of its end
// padding, so the encoded files hold 18, 154 and 25 audio frames after the info frame.
const lengthForFrames = (frames) => (frames * 1152 - 576 - 900) / EFFECT_RATE;
const GULP_SECONDS = lengthForFrames(18);
const APPLAUSE_SECONDS = lengthForFrames(154);
const GLASS_SECONDS = lengthForFrames(25);

const stereo = (seconds) => {
  const n = Math.round(seconds * EFFECT_RATE);
  return [new Float32Array(n), new Float32Array(n)];
};

// One swallow: a wet click in the mouth, then the throat's low thump with a rising liquid "glug".
export function renderGulp(seed = 101) {
  const rng = makeRng(seed);
  const fs = EFFECT_RATE;
  const [left, right] = stereo(GULP_SECONDS);
  const n = left.length;
  const mono = new Float32Array(n);

  // Lip/tongue click: a few milliseconds of band-passed noise.
  const clickAt = Math.round(0.012 * fs);
  const click = new Float32Array(Math.round(0.012 * fs));
  for (let i = 0; i < click.length; i++) click[i] = rng.bipolar() * Math.exp(-i / (0.0015 * fs));
  biquad('bandpass', 1200, 2, fs).process(click);
  for (let i = 0; i < click.length; i++) mono[clickAt + i] += click[i] * 0.5;

  // Throat thump: low resonant body under the swallow.
  const thumpAt = Math.round(0.06 * fs);
  const thump = new Float32Array(n - thumpAt);
  for (let i = 0; i < thump.length; i++) {
    const t = i / fs;
    const env = (1 - Math.exp(-t / 0.008)) * Math.exp(-t / 0.045);
    thump[i] = env * (Math.sin(2 * Math.PI * (90 * t + 60 * t * t)) + 0.3 * rng.bipolar());
  }
  biquad('lowpass', 450, 0.9, fs).process(thump);
  for (let i = 0; i < thump.length; i++) mono[thumpAt + i] += thump[i] * 1.1;

  // Liquid bubbles: resonances whose pitch rises as the cavity closes; each dies out fully.
  const bubbles = [
    { at: 0.065, f0: 170, f1: 430, tau: 0.032, amp: 1.0 },
    { at: 0.13, f0: 260, f1: 620, tau: 0.018, amp: 0.45 },
    { at: 0.175, f0: 210, f1: 400, tau: 0.015, amp: 0.25 },
  ];
  for (const b of bubbles) {
    const start = Math.round(b.at * fs);
    let phase = 0;
    for (let i = 0; start + i < n; i++) {
      const t = i / fs;
      const f = b.f0 + (b.f1 - b.f0) * (1 - Math.exp(-t / 0.035));
      phase += (2 * Math.PI * f) / fs;
      const env = (1 - Math.exp(-t / 0.003)) * Math.exp(-t / b.tau);
      mono[start + i] += b.amp * env * Math.sin(phase);
    }
  }

  for (let i = 0; i < n; i++) mono[i] *= Math.min(1, (n - i) / (0.05 * fs));
  biquad('highpass', 50, 0.7, fs).process(mono);
  left.set(mono);
  // Slightly later right channel keeps it centred but not flat.
  for (let i = 0; i < n; i++) right[i] = mono[Math.max(0, i - 8)];
  softLimit(2, left, right);
  normalise(-1, left, right);
  return [left, right];
}

// Applause: a crowd of hands, each clapping at its own pace; the crowd swells in and dies away.
export function renderApplause(seed = 202) {
  const rng = makeRng(seed);
  const fs = EFFECT_RATE;
  const [left, right] = stereo(APPLAUSE_SECONDS);
  const n = left.length;
  const total = APPLAUSE_SECONDS;

  // Crowd loudness over time: quick swell, full cheer, long fade.
  const crowdLevel = (t) => {
    const rise = Math.min(1, t / 0.45);
    const fall = t < 2.2 ? 1 : Math.max(0, 1 - (t - 2.2) / (total - 2.2 - 0.05));
    return Math.pow(rise, 0.7) * Math.pow(fall, 1.6);
  };

  const people = 48;
  for (let p = 0; p < people; p++) {
    const pan = rng.range(0.1, 0.9);
    const gl = Math.cos(pan * Math.PI / 2);
    const gr = Math.sin(pan * Math.PI / 2);
    const rate = rng.range(3.2, 5.8); // claps per second
    const resonance = rng.range(700, 2600); // cupped or flat hands
    const q = rng.range(1.5, 4.5);
    const personGain = rng.range(0.4, 1.0) * (rng.next() < 0.2 ? 1.6 : 1);
    const joinAt = rng.range(0, 0.5);
    const leaveAt = rng.range(2.3, total - 0.1);
    let t = joinAt + rng.range(0, 1 / rate);
    while (t < leaveAt) {
      const level = crowdLevel(t) * personGain * rng.range(0.6, 1.0);
      if (level > 0.01) addClap(t, level);
      t += (1 / rate) * rng.range(0.88, 1.12);
    }
    function addClap(time, level) {
      const start = Math.round(time * fs);
      const len = Math.round(rng.range(0.012, 0.03) * fs);
      const burst = new Float32Array(len);
      const decay = rng.range(0.003, 0.008) * fs;
      for (let i = 0; i < len; i++) burst[i] = rng.bipolar() * Math.exp(-i / decay) * Math.min(1, i / 20);
      const bp = biquad('bandpass', resonance * rng.range(0.9, 1.1), q, fs);
      for (let i = 0; i < len && start + i < n; i++) {
        const x = bp.tick(burst[i]) * level;
        left[start + i] += x * gl;
        right[start + i] += x * gr;
      }
    }
  }

  // Hall: short early reflections that blur the claps into one crowd.
  const taps = [
    { d: 0.011, g: 0.5 }, { d: 0.019, g: 0.4 }, { d: 0.027, g: 0.32 }, { d: 0.041, g: 0.25 },
    { d: 0.058, g: 0.18 }, { d: 0.079, g: 0.12 },
  ];
  const dryL = left.slice();
  const dryR = right.slice();
  for (const [idx, tap] of taps.entries()) {
    const dl = Math.round(tap.d * fs);
    const dr = Math.round(tap.d * fs * (idx % 2 ? 1.13 : 0.91));
    for (let i = n - 1; i >= 0; i--) {
      if (i >= dl) left[i] += dryR[i - dl] * tap.g;
      if (i >= dr) right[i] += dryL[i - dr] * tap.g;
    }
  }
  const hpL = biquad('highpass', 250, 0.7, fs);
  const hpR = biquad('highpass', 250, 0.7, fs);
  hpL.process(left); hpR.process(right);
  const fadeLen = Math.round(0.05 * fs);
  for (let i = 0; i < fadeLen; i++) {
    const g = i / fadeLen;
    left[n - 1 - i] *= g; right[n - 1 - i] *= g;
  }
  softLimit(2.2, left, right);
  // A little extra headroom: the encoder's ringing lifts the peaks of dense noise.
  normalise(-1.5, left, right);
  return [left, right];
}

// Breaking glass: a sharp crack, bright inharmonic shards and a few late tinkles.
export function renderGlass(seed = 303) {
  const rng = makeRng(seed);
  const fs = EFFECT_RATE;
  const [left, right] = stereo(GLASS_SECONDS);
  const n = left.length;
  const t0 = Math.round(0.004 * fs);

  // Crack: a very short broadband impulse with a low thud of the mug hitting the floor.
  const crackLen = Math.round(0.04 * fs);
  const crack = new Float32Array(crackLen);
  for (let i = 0; i < crackLen; i++) crack[i] = rng.bipolar() * Math.exp(-i / (0.0035 * fs));
  biquad('highpass', 1200, 0.7, fs).process(crack);
  for (let i = 0; i < crackLen; i++) {
    const t = i / fs;
    const thud = Math.sin(2 * Math.PI * 140 * t) * Math.exp(-t / 0.015) * 0.5;
    left[t0 + i] += crack[i] * 1.3 + thud;
    right[t0 + i] += crack[i] * 1.2 + thud;
  }

  // Shards: each piece rings at a few inharmonic modes and starts when it breaks off or lands.
  const addShard = (start, level, baseHz, decay, pan) => {
    const ratios = [1, 2.32, 4.25, 6.63];
    const gl = Math.cos(pan * Math.PI / 2);
    const gr = Math.sin(pan * Math.PI / 2);
    const phases = ratios.map(() => rng.range(0, 2 * Math.PI));
    const len = Math.min(n - start, Math.round(decay * 6 * fs));
    for (let i = 0; i < len; i++) {
      const t = i / fs;
      let s = 0;
      for (let r = 0; r < ratios.length; r++) {
        const f = baseHz * ratios[r];
        if (f > fs * 0.45) continue;
        s += Math.sin(2 * Math.PI * f * t + phases[r]) * Math.exp(-t * (1 + r * 0.8) / decay) / (1 + r * 0.6);
      }
      const x = s * level * Math.min(1, i / 6);
      left[start + i] += x * gl;
      right[start + i] += x * gr;
    }
  };
  for (let k = 0; k < 26; k++) {
    const at = t0 + Math.round(Math.pow(rng.next(), 2.2) * 0.12 * fs);
    addShard(at, rng.range(0.08, 0.22), rng.range(2200, 7500), rng.range(0.02, 0.09), rng.range(0.1, 0.9));
  }
  // Tinkle: small pieces bouncing after the break.
  for (let k = 0; k < 12; k++) {
    const at = Math.round(rng.range(0.12, 0.45) * fs);
    addShard(at, rng.range(0.03, 0.09), rng.range(3500, 9500), rng.range(0.012, 0.035), rng.range(0.05, 0.95));
  }

  // Scattered debris: a hiss of fine splinters after the crack.
  const hiss = new Float32Array(n);
  for (let i = t0; i < n; i++) {
    const t = (i - t0) / fs;
    hiss[i] = rng.bipolar() * Math.exp(-t / 0.07) * 0.25;
  }
  biquad('highpass', 4500, 0.7, fs).process(hiss);
  for (let i = 0; i < n; i++) { left[i] += hiss[i]; right[i] += hiss[i] * 0.9; }

  const fadeLen = Math.round(0.06 * fs);
  for (let i = 0; i < fadeLen; i++) {
    const g = i / fadeLen;
    left[n - 1 - i] *= g; right[n - 1 - i] *= g;
  }
  softLimit(1.8, left, right);
  normalise(-2, left, right);
  return [left, right];
}
