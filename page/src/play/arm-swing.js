// The thrower's fixed throwing swing after release, and his lean into the push.

export const ARM_ANIM_DURATION = 0.62;
export const ARM_CONTACT = 0.42;
const LEAN_SECONDS = 0.34;
const LEAN_MAX = 0.1;

// (time s, angle rad): forward through the glass, follow-through, settle to rest.
const SWING_KEYS = [[0.13, 1.35], [0.30, 0.6], [0.62, 0]];

const smoothstep = (f) => f * f * (3 - 2 * f);

export function armThrowCurve(t, from) {
  if (t < 0) return from;
  if (t >= ARM_ANIM_DURATION) return 0;
  let t0 = 0;
  let a0 = from;
  for (const [t1, a1] of SWING_KEYS) {
    if (t <= t1) return a0 + (a1 - a0) * smoothstep((t - t0) / (t1 - t0));
    t0 = t1;
    a0 = a1;
  }
  return 0;
}

// Thrower's z rotation T seconds after release: most lean at 0.17 s, upright from 0.34 s.
export function throwerLean(T) {
  return -Math.sin(Math.min(1, T / LEAN_SECONDS) * Math.PI) * LEAN_MAX;
}
