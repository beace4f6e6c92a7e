// Timelines of the two drinking scenes as pure functions of scene time (seconds).
// They say what to pose; the scene modules apply it to the figures and glass.

export const CELEBRATE_MS = 2900;
export const CROWD_HYPE_MS = 4700;
export const RESCUE_MS = 7100;
export const DRINK_ANIM_S = 0.3;

export const WALK_A = 0.2;
export const WALK_B = 1.85;
export const GRAB_B = 2.35;
export const TURN_B = 3.15;
export const RAISE_B = 3.6;
export const DRINK_B = 5.35;
export const DONE_B = 5.85;
export const BACK_B = 6.85;

export const smoothstep = (x) => x * x * (3 - 2 * x);
const frac = (x) => x - Math.floor(x);
const CARRY_SCALE = 0.74;
const LEFTOVER_BEER = 0.08;

// Catcher's drink at T seconds after the catch. gulp is the number of the
// gulp under way (0..2), or -1 while the glass is still on its way to the mouth.
export function catcherDrinkFrame(T) {
  const F = smoothstep(Math.min(1, T / DRINK_ANIM_S));
  const span = CELEBRATE_MS / 1000 - DRINK_ANIM_S - 0.25;
  const p = Math.min(1, Math.max(0, T - DRINK_ANIM_S) / Math.max(0.1, span));
  const atMouth = F >= 1;
  const W = atMouth ? Math.sin(frac(3 * p) * Math.PI) : 0;
  return {
    F,
    p,
    W,
    tilt: 0.16 * W,
    gulp: atMouth ? Math.min(2, Math.floor(3 * p)) : -1,
    beer: 1 - 0.9 * p,
    adamsOffset: 0.035 * W,
  };
}

// The glass part of a rescue frame. Every phase gives all of it (placement,
// blend, tilt, scale, beer, grip), so the scene never applies a missing field.
// pose names the placement: 'table' (where it stopped), 'pickup' (blend from
// the table to carry by blend), 'carry', 'raise' (carry to drink by blend),
// 'drink', 'lower' (drink to carry by blend).
const glassPose = (pose, fields) => ({
  pose, blend: 1, tilt: 0, scale: CARRY_SCALE, beer: 1, drinking: false, grip: true, ...fields,
});
const ON_TABLE = Object.freeze(glassPose('table', { blend: 0, scale: 1, grip: false }));

// Rescue scene at t seconds after its start. r holds home, target ([x, y, z]),
// homeRotY, energyFrom, energyTo, collapses and restBaseZ. Figure fields left
// null mean "leave as it is"; glass null leaves the glass where it is.
export function rescueFrame(t, r) {
  const f = {
    phase: '', pos: null, rot: null, legs: null, arm0: null, arm1: null, headX: null,
    mouth: null, throatY: null, energy: null, downed: false, gulp: -1, glass: null,
  };
  const rb = r.restBaseZ;
  const carryAway = (scale) => glassPose('carry', { scale, beer: LEFTOVER_BEER });
  const at = (p, y) => [p[0], y, p[2]];

  if (t < WALK_A) {
    f.phase = 'wait';
    f.pos = at(r.home, 0);
    f.glass = ON_TABLE;
  } else if (t < WALK_B) {
    f.phase = 'jog';
    const w = smoothstep((t - WALK_A) / (WALK_B - WALK_A));
    const k = Math.sin(11 * t);
    const p = [r.home[0] + (r.target[0] - r.home[0]) * w, 0, r.home[2] + (r.target[2] - r.home[2]) * w];
    f.pos = at(p, Math.abs(k) * 0.045);
    f.rot = [0, Math.atan2(r.target[0] - r.home[0], r.target[2] - r.home[2]), 0];
    f.legs = [0.65 * k, -0.65 * k];
    f.arm0 = [-0.5 * k, 0, rb[0]];
    f.arm1 = [0.5 * k, 0, rb[1]];
    f.glass = ON_TABLE;
  } else if (t < GRAB_B) {
    f.phase = 'pickup';
    const g = smoothstep(Math.min(1, (t - WALK_B) / (GRAB_B - WALK_B)));
    f.pos = at(r.target, 0);
    f.rot = [0, Math.PI, 0];
    f.legs = [0, 0];
    f.arm0 = [0, 0, rb[0]];
    f.glass = glassPose('pickup', { blend: g, scale: 1 - 0.26 * g });
  } else if (t < TURN_B) {
    f.phase = 'turn';
    f.pos = at(r.target, 0);
    f.rot = [0, Math.PI * (1 - smoothstep((t - GRAB_B) / (TURN_B - GRAB_B))), 0];
    f.legs = [0, 0];
    f.glass = glassPose('carry');
  } else if (t < RAISE_B) {
    f.phase = 'raise';
    const q = smoothstep((t - TURN_B) / (RAISE_B - TURN_B));
    f.pos = at(r.target, 0);
    f.rot = [0, 0, 0];
    f.headX = -0.18 * q;
    f.glass = glassPose('raise', { blend: q });
  } else if (t < DRINK_B) {
    f.phase = 'drink';
    const d = (t - RAISE_B) / (DRINK_B - RAISE_B);
    const b = Math.sin(frac(3 * d) * Math.PI);
    f.pos = at(r.target, 0);
    f.rot = [0, 0, 0];
    f.headX = -0.2 - 0.14 * b;
    f.mouth = [1 + 0.5 * b, 0.5 + 0.75 * b, 0.5];
    f.throatY = r.throatBaseY - 0.022 + 0.045 * b;
    f.energy = r.energyFrom + (r.energyTo - r.energyFrom) * d;
    f.gulp = Math.min(2, Math.floor(3 * d));
    f.glass = glassPose('drink', { tilt: 0.18 * b, beer: 1 - 0.92 * d, drinking: true });
  } else if (t < DONE_B) {
    f.phase = 'lower';
    const e = smoothstep((t - DRINK_B) / (DONE_B - DRINK_B));
    f.pos = at(r.target, 0);
    f.rot = [0, 0, 0];
    f.headX = -0.2 + 0.2 * e;
    f.mouth = [1.35 - 0.35 * e, 0.75 - 0.25 * e, 0.5];
    f.throatY = r.throatBaseY;
    f.energy = r.energyTo;
    f.glass = glassPose('lower', { blend: e, beer: LEFTOVER_BEER, drinking: e < 0.5 });
  } else if (r.collapses) {
    f.phase = 'collapse';
    const c = Math.min(1, (t - DONE_B) / 1.0);
    const sway = 0.12 * Math.sin(2.2 * Math.PI * c) * (1 - c);
    const fall = c < 0.35 ? 0 : ((c - 0.35) / 0.65) ** 2;
    f.pos = at(r.target, 0.2 * fall);
    f.rot = [0, 0.5 * sway, -(Math.PI / 2) * fall + sway];
    f.headX = 0.25 * fall;
    f.mouth = [1.2, 0.85, 0.5];
    f.energy = r.energyTo;
    f.downed = true;
    f.glass = carryAway(Math.max(0.001, CARRY_SCALE * (1 - fall)));
  } else if (t < BACK_B) {
    f.phase = 'stroll';
    const b = smoothstep((t - DONE_B) / (BACK_B - DONE_B));
    const k = Math.sin(9 * t);
    const p = [r.target[0] + (r.home[0] - r.target[0]) * b, 0, r.target[2] + (r.home[2] - r.target[2]) * b];
    f.pos = at(p, Math.abs(Math.sin(9 * t)) * 0.035);
    f.rot = [0, Math.atan2(r.home[0] - r.target[0], r.home[2] - r.target[2]), 0];
    f.legs = [0.5 * k, -0.5 * k];
    f.headX = 0;
    f.arm0 = [-0.4 * k, 0, rb[0]];
    f.energy = r.energyTo;
    f.glass = carryAway(Math.max(0.001, CARRY_SCALE * (1 - b)));
  } else {
    f.phase = 'home';
    f.pos = at(r.home, 0);
    f.rot = [0, r.homeRotY, 0];
    f.legs = [0, 0];
    f.arm0 = [0, 0, rb[0]];
    f.energy = r.energyTo;
  }
  return f;
}
