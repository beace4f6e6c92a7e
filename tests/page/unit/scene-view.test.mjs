import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fovForAspect, BASE_FOV } from '../../../page/src/scene/view-rules.js';
import { lerpKeyframes, smoothstep, tourLength } from '../../../page/src/scene/keyframes.js';
import { stringLightPoints } from '../../../page/src/scene/tent-layout.js';

const near = (a, b, eps = 1e-3) => assert.ok(Math.abs(a - b) <= eps, `${a} vs ${b}`);

test('field of view narrows only between 16:10 and 2.4:1', () => {
  const cases = [
    [4 / 3, 36], [1, 36], [0.5, 36], [1.6, 36], [940 / 588, 36],
    [2.0, 29.142], [2.2, 26.591], [2.4, 24.444], [3.0, 24.444], [10, 24.444],
  ];
  for (const [aspect, fov] of cases) near(fovForAspect(aspect), fov);
  // Continuous at the design aspect: just wider narrows only a little.
  near(fovForAspect(1.6001), BASE_FOV, 0.01);
  assert.ok(fovForAspect(1.61) < BASE_FOV);
});

test('field of view of a degenerate view stays at the base value', () => {
  for (const aspect of [NaN, 0, -1]) assert.equal(fovForAspect(aspect), BASE_FOV);
});

const TOUR = [
  { t: 0, pos: [0, 0, 0], look: [1, 1, 1] },
  { t: 1, pos: [10, -20, 4], look: [1, 1, 1] },
  { t: 3, pos: [10, -20, 4], look: [5, 5, 5] },
  { t: 4, pos: [0, 0, 0], look: [0, 0, 0] },
];

test('keyframes: ends clamp, held shots hold, segments ease with smoothstep', () => {
  assert.deepEqual(lerpKeyframes(TOUR, 0, 'pos'), [0, 0, 0]);
  assert.deepEqual(lerpKeyframes(TOUR, -5, 'look'), [1, 1, 1]);
  assert.deepEqual(lerpKeyframes(TOUR, 4, 'pos'), [0, 0, 0]);
  assert.deepEqual(lerpKeyframes(TOUR, 99, 'look'), [0, 0, 0]);
  // Two equal consecutive keyframes hold the shot.
  for (const t of [1, 1.5, 2.9, 3]) assert.deepEqual(lerpKeyframes(TOUR, t, 'pos'), [10, -20, 4]);
  // Mid-segment the smoothstep weight is exactly one half.
  assert.deepEqual(lerpKeyframes(TOUR, 0.5, 'pos'), [5, -10, 2]);
  // Eye and look-at point share the eased weight: f = 0.25 -> 0.15625.
  const w = smoothstep(0.25);
  assert.equal(w, 0.15625);
  assert.deepEqual(lerpKeyframes(TOUR, 1.5, 'look'), [1 + 4 * w, 1 + 4 * w, 1 + 4 * w]);
  assert.equal(tourLength(TOUR), 4);
});

test('keyframes write into a given vector and start and end at rest', () => {
  const out = [9, 9, 9];
  assert.equal(lerpKeyframes(TOUR, 3.5, 'pos', out), out);
  assert.deepEqual(out, [5, -10, 2]);
  // Eased: the first and last hundredth of a segment barely move.
  const early = lerpKeyframes(TOUR, 0.01, 'pos')[0];
  assert.ok(early > 0 && early < 0.01, `eased start ${early}`);
});

test('a string of ten lights has eleven bulbs and sags 0.9 in the middle', () => {
  const pts = stringLightPoints(-16, 16, 4.8, -3, 10);
  assert.equal(pts.length, 11);
  assert.deepEqual(pts[0], [-16, 4.8, -3]);
  near(pts[10][0], 16, 1e-12);
  near(pts[10][1], 4.8, 1e-12);
  near(pts[5][0], 0, 1e-12);
  near(pts[5][1], 4.8 - 0.9, 1e-12);
  for (const p of pts) assert.ok(p[1] <= 4.8 + 1e-12 && p[2] === -3);
});
