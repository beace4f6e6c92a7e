// Where the guests stand. Pure: no THREE, no DOM; the random source is passed in.

import { CAMERA_HOME } from '../scene/view-rules.js';
import { MOUTH_X, CATCHER_POS, THROWER_POS } from '../figures/measures.js';

export const FG_Z = 9.2; // depth of the front row

// The x in a row at depth rowZ that lines up on screen, seen from the home
// camera, with the point (targetX, targetZ) further back.
export function screenAlignedX(targetX, targetZ, rowZ) {
  const [cx, , cz] = CAMERA_HOME.pos;
  return cx + (targetX - cx) * (cz - rowZ) / (cz - targetZ);
}

// Gaps in the front row that keep the sight lines to the catcher's mouth and to
// the thrower free. Worked out once from the home camera.
export const CLEAR_ZONES = Object.freeze([
  Object.freeze({ x: screenAlignedX(MOUTH_X, CATCHER_POS[2], FG_Z), r: 1.5 }),
  Object.freeze({ x: screenAlignedX(THROWER_POS[0], THROWER_POS[2], FG_Z), r: 1.3 }),
]);

export function inClearZone(x) {
  return CLEAR_ZONES.some((zone) => Math.abs(x - zone.x) < zone.r);
}

const FACING_CAMERA = 0;
const BACK_TO_CAMERA = Math.PI;

function rowXs(start, step, last) {
  const xs = [];
  for (let i = 0; start + step * i <= last + 1e-9; i++) xs.push(start + step * i);
  return xs;
}

// The two back rows, facing the camera: where each row runs and how its
// guests spread in depth and size. The second row's seeds start at 3, so its
// outfits do not line up with those of the row in front.
const BACK_ROWS = [
  { start: -12.5, step: 1.85, last: 13, z: -2.4, zSpread: 1.5, scale: 0.95, firstSeed: 0 },
  { start: -12, step: 2.3, last: 12.5, z: -4.7, zSpread: 1.7, scale: 0.9, firstSeed: 3 },
];

function backRowPlaces(random, { start, step, last, z, zSpread, scale, firstSeed }) {
  // Properties are evaluated in order, so each guest draws x, z, scale, cheering.
  return rowXs(start, step, last).map((x0, i) => ({
    x: x0 + (random() - 0.5) * 0.6,
    z: z - zSpread * random(),
    scale: scale + 0.12 * random(),
    cheering: random() < 0.55,
    seed: i + firstSeed,
    facing: FACING_CAMERA,
    foreground: false,
  }));
}

// Places of all guests in build order: back row 1 and back row 2 left to
// right, then the front row left to right. Each entry holds the arguments of
// one guest: { x, z, scale, cheering, seed, facing, foreground }.
export function crowdLayout(random = Math.random) {
  const places = BACK_ROWS.flatMap((row) => backRowPlaces(random, row));
  let kept = 0;
  for (const x0 of rowXs(-5.6, 1.3, 7.0)) {
    const x = x0 + (random() - 0.5) * 0.35;
    if (inClearZone(x)) continue;
    places.push({
      x,
      z: FG_Z - 0.7 + 1.7 * random(),
      scale: 0.84 + 0.06 * random(),
      cheering: true,
      seed: kept + 2,
      facing: BACK_TO_CAMERA,
      foreground: true,
    });
    kept++;
  }
  return places;
}

// Dress, hair and props follow the seed; everything else is random.
export const OUTFITS = Object.freeze([
  { kind: 'dirndl', dress: 0x1e4c8a, accent: 0xfbf5e6 },
  { kind: 'dirndl', dress: 0x8a1e2e, accent: 0xfbf5e6 },
  { kind: 'dirndl', dress: 0x2e6b3c, accent: 0xfbf5e6 },
  { kind: 'lederhosen', dress: null, accent: 0xf7f2e4 },
  { kind: 'lederhosen', dress: null, accent: 0xf7f2e4 },
  { kind: 'dirndl', dress: 0x6d4a8a, accent: 0xfbf5e6 },
  { kind: 'lederhosen', dress: null, accent: 0xf7f2e4 },
]);

export const HAIR_COLORS = Object.freeze([0x2a1c10, 0x6b4423, 0xd8b45a, 0x3a2a1a, 0x8a5a2c]);

export function lookForSeed(seed, cheering) {
  const outfit = OUTFITS[seed % 7];
  return {
    outfit,
    hairIndex: (3 * seed + 1) % 5,
    hat: outfit.kind === 'lederhosen' && seed % 3 === 0,
    phone: cheering && seed % 11 === 0,
  };
}
