import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  stepPhysics, collideGlasses, roundOutcome, glassesMoving, sweetSpotBand, meterFillPercent, METER_MAX,
} from '../../../page/src/play/physics.js';
import { START_X, EDGE_X, GLASS_REST_Y, MOUTH_X } from '../../../page/src/figures/measures.js';

const DT = 1 / 60;

function glassAt(gx, gv = 0, gmode = gv > 0 ? 'slide' : 'rest') {
  return { gx, gy: GLASS_REST_Y, gv, gvy: 0, grot: 0, gmode };
}

// Steps at 60 frames per second until the round ends; returns the outcome.
function playRound(pool, maxSteps = 5000) {
  const landed = [];
  for (let i = 0; i < maxSteps; i++) {
    const r = stepPhysics(pool, DT);
    landed.push(...r.landed);
    const outcome = roundOutcome(pool, r.caught);
    if (outcome) return { outcome, caught: r.caught, landed, steps: i + 1 };
  }
  throw new Error('round never ended');
}

test('launch speeds at 60 frames per second give the expected outcomes', () => {
  const cases = [
    { v: 7.0, outcome: 'short' },
    { v: 7.31, outcome: 'short' },
    { v: 7.33, outcome: 'hit' },
    { v: 7.5, outcome: 'hit' },
    { v: 8.2, outcome: 'hit' },
    { v: 8.27, outcome: 'hit' },
    { v: 8.28, outcome: 'over' },
    { v: 8.5, outcome: 'over' },
    { v: 20, outcome: 'over' },
  ];
  for (const c of cases) {
    const g = glassAt(START_X, c.v);
    const r = playRound([g]);
    assert.equal(r.outcome, c.outcome, `v ${c.v}`);
    if (c.outcome === 'hit') {
      assert.equal(g.gmode, 'caught');
      assert.equal(r.caught, g);
      assert.ok(Math.abs(g.gx - MOUTH_X) <= 0.85);
    }
    if (c.outcome === 'over') {
      assert.equal(g.gmode, 'floor');
      assert.equal(g.gy, 0.12);
      assert.deepEqual(r.landed, [g], 'the landing is reported once');
      assert.ok(g.grot > 0, 'it tumbled in flight');
    }
  }
  const short = glassAt(START_X, 7.0);
  playRound([short]);
  assert.ok(Math.abs(short.gx - 4.94) < 0.01, `stops near 4.94, at ${short.gx}`);
  assert.equal(short.gv, 0);
  assert.equal(short.gmode, 'rest');
});

test('a glass that reaches the edge with almost no speed still flies and is caught', () => {
  // Friction takes it below the stop speed in the very step that crosses the edge.
  const g = glassAt(EDGE_X - 0.0003, 0.055);
  const first = stepPhysics([g], DT);
  assert.equal(g.gmode, 'fly', 'crossing the edge wins over stopping');
  assert.equal(g.gx, EDGE_X);
  assert.equal(first.caught, null);
  assert.equal(playRound([g]).outcome, 'hit');
});

test('a launch too weak to survive its first step ends the round in that step', () => {
  const g = glassAt(START_X, 0.05);
  const r = playRound([g]);
  assert.equal(r.steps, 1);
  assert.equal(r.outcome, 'short');
});

test('two resting glasses closer than a diameter are pushed apart to touch, without speed', () => {
  const a = glassAt(1.0);
  const b = glassAt(1.2);
  collideGlasses([b, a]);
  assert.ok(Math.abs(a.gx - 0.865) < 1e-12 && Math.abs(b.gx - 1.335) < 1e-12);
  assert.equal(a.gv, 0);
  assert.equal(b.gv, 0);
  assert.equal(a.gmode, 'rest');
  assert.equal(b.gmode, 'rest');
});

test('a sliding glass hands most of its speed to the one it runs into', () => {
  const a = glassAt(2.0, 5);
  const b = glassAt(2.4);
  collideGlasses([a, b]);
  assert.ok(Math.abs(a.gv - 0.7) < 1e-12);
  assert.ok(Math.abs(b.gv - 4.3) < 1e-12);
  assert.equal(b.gmode, 'slide');
  // Separating glasses exchange nothing.
  const c = glassAt(2.0, 1);
  const d = glassAt(2.3, 3);
  collideGlasses([c, d]);
  assert.equal(c.gv, 1);
  assert.equal(d.gv, 3);
  // A glass slowed to 0.02 or less keeps its mode.
  const e = glassAt(0, 0.022);
  const f = glassAt(0.2, 0, 'rest');
  collideGlasses([e, f]);
  assert.ok(e.gv <= 0.02);
  assert.equal(e.gmode, 'slide');
  assert.equal(f.gmode, 'rest');
});

test('glasses in the air, caught or gone take no part in contact', () => {
  const a = glassAt(5.0);
  const flying = { ...glassAt(5.1), gmode: 'fly' };
  const gone = { ...glassAt(4.9), gmode: 'gone' };
  collideGlasses([a, flying, gone]);
  assert.equal(a.gx, 5.0);
  assert.equal(flying.gx, 5.1);
  assert.equal(gone.gx, 4.9);
});

test('a hard throw that knocks a stranded glass off while itself stopping short is "over"', () => {
  const stranded = glassAt(5.5);
  const thrown = glassAt(START_X, 9.4);
  const r = playRound([stranded, thrown]);
  assert.equal(r.outcome, 'over');
  assert.equal(stranded.gmode, 'floor');
  assert.equal(thrown.gmode, 'rest');
  assert.ok(thrown.gx < EDGE_X);
});

test('a catch ends the round at once while a second glass still slides; it stays put until stepped again', () => {
  const flyer = { ...glassAt(EDGE_X, 1.5), gmode: 'fly' };
  const slider = glassAt(-2, 3);
  let r;
  do r = stepPhysics([flyer, slider], DT); while (!r.caught);
  assert.equal(roundOutcome([flyer, slider], r.caught), 'hit');
  assert.equal(slider.gmode, 'slide');
  assert.ok(glassesMoving([flyer, slider]));
});

test('the sweet-spot band and the meter scale', () => {
  const band = sweetSpotBand();
  assert.ok(Math.abs(band.lo - 7.302054505) < 1e-6);
  assert.ok(Math.abs(band.hi - 8.215014311) < 1e-6);
  assert.equal(band.meterMax, 14);
  assert.equal(METER_MAX, 14);
  assert.ok(Math.abs(band.leftPercent - 52.1575) < 1e-3);
  assert.ok(Math.abs(band.widthPercent - 6.5211) < 1e-3);
  assert.equal(meterFillPercent(7), 50);
  assert.equal(meterFillPercent(20), 100);
});
