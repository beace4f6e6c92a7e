// Throw gesture maths: pointer samples -> wind-up pose and launch speed.
// Pure functions, no DOM access, so Node can test them.

export const SENSITIVITY = 0.055;
export const MAX_SAMPLES = 12;
const WINDUP_PIXELS = 140;
const MIN_THROW_PIXELS = 4;
const MAX_LAUNCH_SPEED = 20;
// The speed is measured over the newest sample and the one 5 places before it.
const SPEED_SPAN = 5;

function clamp(v, lo, hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

// Appends a sample and drops the oldest once more than MAX_SAMPLES are kept.
export function pushSample(samples, sample) {
  samples.push(sample);
  if (samples.length > MAX_SAMPLES) samples.shift();
  return samples;
}

// Arm z rotation while dragging: follows the recent stretch of the drag.
export function windupAngle(samples) {
  const dx = samples[samples.length - 1].x - samples[0].x;
  const swing = clamp(dx / WINDUP_PIXELS, -0.4, 1.4);
  return -0.25 - 0.75 * swing;
}

// Launch speed in scene units per second, or null when the release is no throw
// (a click, a tiny or a leftward swipe). The release point adds no sample, so a
// pause before letting go does not slow the throw.
export function launchSpeed(samples) {
  if (samples.length < 2) return null;
  const last = samples[samples.length - 1];
  const ref = samples[Math.max(0, samples.length - 1 - SPEED_SPAN)];
  const dt = last.t - ref.t;
  const dx = last.x - ref.x;
  if (dt <= 0 || dx <= MIN_THROW_PIXELS) return null;
  return clamp((dx / dt) * SENSITIVITY * 60, 0, MAX_LAUNCH_SPEED);
}
