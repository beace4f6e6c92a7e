import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchSpeed, windupAngle, pushSample, MAX_SAMPLES } from '../../../page/src/play/gesture.js';
import { armThrowCurve, throwerLean, ARM_CONTACT } from '../../../page/src/play/arm-swing.js';

// Samples at evenly spaced times and positions.
function drag(count, dxEach, dtEach, x0 = 100, t0 = 1000) {
  return Array.from({ length: count }, (_, i) => ({ x: x0 + i * dxEach, t: t0 + i * dtEach }));
}

test('launch speed from the newest sample and the one five places before it', () => {
  const cases = [
    { name: '5 px in 2 ms over the last six samples', samples: drag(6, 1, 0.4), v: 2.5 * 3.3 },
    { name: '4 px over the last six samples is no throw', samples: drag(6, 0.8, 0.4), v: null },
    { name: 'one pixel per millisecond is 3.3 units/s', samples: drag(12, 10, 10), v: 3.3 },
    { name: 'very fast drags are capped at 20', samples: drag(8, 70, 10), v: 20 },
    { name: 'fewer than two samples', samples: drag(1, 0, 0), v: null },
    { name: 'a click without movement', samples: drag(3, 0, 16), v: null },
    { name: 'a leftward swipe', samples: drag(8, -30, 16), v: null },
    { name: 'no time between the samples', samples: drag(4, 20, 0), v: null },
    { name: 'fewer than six samples use the oldest', samples: drag(3, 30, 10), v: (60 / 20) * 3.3 },
  ];
  for (const c of cases) {
    const v = launchSpeed(c.samples);
    if (c.v === null) assert.equal(v, null, c.name);
    else assert.ok(Math.abs(v - c.v) < 1e-9, `${c.name}: ${v}`);
  }
});

test('only the recent movement counts: a slow start or a pause before release does not slow the throw', () => {
  const slowStart = drag(6, 2, 40);
  const fast = drag(6, 30, 10, slowStart[5].x, slowStart[5].t + 10).slice(0);
  const samples = [];
  for (const s of [...slowStart, ...fast]) pushSample(samples, s);
  assert.equal(samples.length, MAX_SAMPLES);
  assert.ok(Math.abs(launchSpeed(samples) - 3 * 3.3) < 1e-9);
});

test('the wind-up follows the kept stretch of the drag', () => {
  assert.equal(windupAngle(drag(2, 0, 10)), -0.25);
  assert.ok(Math.abs(windupAngle(drag(2, 196, 10)) - -1.3) < 1e-12);
  assert.ok(Math.abs(windupAngle(drag(2, 1000, 10)) - -1.3) < 1e-12);
  assert.ok(Math.abs(windupAngle(drag(2, -500, 10)) - 0.05) < 1e-12);
  const samples = [];
  for (const s of drag(30, 10, 10)) pushSample(samples, s);
  assert.equal(samples[0].x, 100 + 18 * 10, 'oldest samples are dropped');
  assert.ok(Math.abs(windupAngle(samples) - (-0.25 - 0.75 * (110 / 140))) < 1e-12);
});

test('the throwing swing passes its keyframes and the contact angle early', () => {
  const from = -1.3;
  assert.equal(armThrowCurve(-0.1, from), from);
  assert.equal(armThrowCurve(0, from), from);
  assert.ok(Math.abs(armThrowCurve(0.13, from) - 1.35) < 1e-12);
  assert.ok(Math.abs(armThrowCurve(0.3, from) - 0.6) < 1e-12);
  assert.equal(armThrowCurve(0.62, from), 0);
  assert.equal(armThrowCurve(5, from), 0);
  assert.ok(Math.abs(armThrowCurve(0.065, from) - (from + 1.35) / 2) < 1e-12, 'smoothstep midpoint');
  for (const start of [-1.3, -0.25, 0.05]) {
    // First time the curve reaches the contact angle.
    let t = 0;
    while (armThrowCurve(t, start) < ARM_CONTACT) t += 0.0005;
    assert.ok(t > 0.04 && t < 0.085, `from ${start}: contact at ${t}`);
  }
});

test('the thrower leans in by up to 0.1 rad and is upright again from 0.34 s', () => {
  assert.equal(throwerLean(0), -0);
  assert.ok(Math.abs(throwerLean(0.17) + 0.1) < 1e-12);
  assert.ok(Math.abs(throwerLean(0.34)) < 1e-12);
  assert.ok(Math.abs(throwerLean(0.5)) < 1e-12);
});
