// One-dimensional glass physics along the table (x) plus height in flight (y).
// Works on any objects with the fields gx, gy, gv, gvy, grot, gmode, so the
// same code runs on the scene's glass groups and on plain objects in tests.

import {
  EDGE_X, GLASS_DIAM, GLASS_REST_Y, MOUTH_TOL, MOUTH_X, MOUTH_Y, START_X,
} from '../figures/measures.js';

export const FRICTION = 2.15;
export const GRAVITY = 9.8;
export const RESTITUTION = 0.72;
export const DIST_TO_EDGE = EDGE_X - START_X;
export const STOP_SPEED = 0.02;
export const FLOOR_Y = 0.12;

function tumbleRate(gv) {
  return 1.5 + 0.4 * gv;
}

function slideStep(g, dt) {
  g.gv = Math.max(0, g.gv - FRICTION * dt);
  g.gx += g.gv * dt;
  if (g.gx >= EDGE_X) {
    // Crossing the edge wins over stopping in the same step: it still flies.
    g.gx = EDGE_X;
    g.gmode = 'fly';
    g.gvy = 0;
  } else if (g.gv <= STOP_SPEED) {
    g.gv = 0;
    g.gmode = 'rest';
  }
}

// Returns 'caught', 'floor' or null. Semi-implicit Euler; the mouth test uses the
// x of the one step in which the glass passes mouth height.
function flyStep(g, dt) {
  const yBefore = g.gy;
  g.gvy -= GRAVITY * dt;
  g.gx += g.gv * dt;
  g.gy += g.gvy * dt;
  g.grot += tumbleRate(g.gv) * dt;
  if (yBefore > MOUTH_Y && MOUTH_Y >= g.gy && Math.abs(g.gx - MOUTH_X) <= MOUTH_TOL) {
    g.gmode = 'caught';
    return 'caught';
  }
  if (g.gy <= FLOOR_Y) {
    g.gy = FLOOR_Y;
    g.gmode = 'floor';
    return 'floor';
  }
  return null;
}

// Contact between neighbouring glasses on the table: push overlapping pairs
// apart until they touch and exchange speed when the left one is faster.
export function collideGlasses(pool) {
  const onTable = pool.filter((g) => g.gmode === 'slide' || g.gmode === 'rest');
  onTable.sort((a, b) => a.gx - b.gx); // stable: equal gx keep pool order
  for (let i = 0; i + 1 < onTable.length; i++) {
    const a = onTable[i];
    const b = onTable[i + 1];
    const gap = b.gx - a.gx;
    if (gap >= GLASS_DIAM) continue;
    const overlap = GLASS_DIAM - gap;
    a.gx -= overlap / 2;
    b.gx += overlap / 2;
    if (a.gv <= b.gv) continue;
    const u1 = a.gv;
    const u2 = b.gv;
    const e = RESTITUTION;
    a.gv = ((1 - e) * u1 + (1 + e) * u2) / 2;
    b.gv = ((1 + e) * u1 + (1 - e) * u2) / 2;
    if (a.gv > STOP_SPEED) a.gmode = 'slide';
    if (b.gv > STOP_SPEED) b.gmode = 'slide';
  }
}

// Motion of every glass plus contact. Returns the glass caught in this step
// (or null) and the glasses that hit the floor in this step.
export function stepPhysics(pool, dt) {
  let caught = null;
  const landed = [];
  for (const g of pool) {
    if (g.gmode === 'slide') {
      slideStep(g, dt);
    } else if (g.gmode === 'fly') {
      const event = flyStep(g, dt);
      if (event === 'caught') caught = g;
      else if (event === 'floor') landed.push(g);
    }
  }
  collideGlasses(pool);
  return { caught, landed };
}

export function glassesMoving(pool) {
  return pool.some((g) => g.gmode === 'slide' || g.gmode === 'fly');
}

// How the round ends after a step: 'hit', 'over', 'short', or null while it goes on.
export function roundOutcome(pool, caught) {
  if (caught) return 'hit';
  if (glassesMoving(pool)) return null;
  if (pool.some((g) => g.gmode === 'floor')) return 'over';
  return 'short';
}

// Band of launch speeds that reach the mouth in the continuous model, and its
// place on the swing meter (percent of the track).
export function sweetSpotBand() {
  const drop = GLASS_REST_Y - MOUTH_Y;
  const fallTime = Math.sqrt((2 * drop) / GRAVITY);
  const edgeSpeedFor = (x) => (fallTime > 0 ? Math.max(0, (x - EDGE_X) / fallTime) : 0);
  const slideLoss = 2 * FRICTION * DIST_TO_EDGE;
  const launchFor = (x) => Math.sqrt(Math.max(0, edgeSpeedFor(x) ** 2 + slideLoss));
  const lo = launchFor(MOUTH_X - MOUTH_TOL);
  const hi = launchFor(MOUTH_X + MOUTH_TOL);
  const meterMax = Math.max(14, 1.7 * hi);
  return {
    lo,
    hi,
    meterMax,
    leftPercent: (100 * lo) / meterMax,
    widthPercent: (100 * (hi - lo)) / meterMax,
  };
}

export const SWEET_SPOT = sweetSpotBand();
export const METER_MAX = SWEET_SPOT.meterMax;

// Width of the swing meter's fill for launch speed v, in percent.
export function meterFillPercent(v) {
  return Math.min(100, (100 * v) / METER_MAX);
}
