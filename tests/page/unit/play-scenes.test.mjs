import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pickRescue } from '../../../page/src/play/rescue-pick.js';
import { catcherDrinkFrame, rescueFrame } from '../../../page/src/play/timelines.js';
import {
  glassQuat, glassBaseAtMouth, catcherDrinkPose, guestDrinkPose, guestCarryPose, aimArmQuat,
  GLASS_LEN, GLASS_RIM_R, CATCHER_U, CATCHER_HAND_SIDE, DRINK_U_L,
} from '../../../page/src/play/drink-poses.js';
import { rotateByQuat, normalize, dot, sub, add, scale, length, quatAxisAngle } from '../../../page/src/play/vec.js';
import { VICTORY_TOUR, buildRescueTour } from '../../../page/src/play/tours.js';

const close = (a, b, eps = 1e-9) => Math.abs(a - b) <= eps;
const closeVec = (a, b, eps = 1e-9) => a.every((v, i) => close(v, b[i], eps));

function guest(x, extra = {}) {
  return { position: { x }, isForeground: true, busy: false, downed: false, ...extra };
}
const resting = (gx) => ({ gx, gmode: 'rest' });

test('pickRescue: nearest standing front guest; ties go to the first glass, then the first guest', () => {
  const a = guest(-1);
  const b = guest(1);
  const glass = resting(0);
  assert.equal(pickRescue([glass], [a, b]).fig, a, 'equal distance: the guest built first goes');

  const g1 = resting(2);
  const g2 = resting(-2);
  const near = guest(0);
  const rescue = pickRescue([g1, g2], [near, guest(5)]);
  assert.equal(rescue.fig, near);
  assert.equal(rescue.glass, g1, 'equal distance: the first glass in pool order');

  const back = guest(0.1, { isForeground: false });
  const busy = guest(0.1, { busy: true });
  const down = guest(0.1, { downed: true });
  const far = guest(4);
  assert.equal(pickRescue([glass], [back, busy, down, far]).fig, far);
  assert.equal(pickRescue([glass], [back, busy, down]), null, 'nobody left to drink');
  assert.equal(pickRescue([{ gx: 0, gmode: 'floor' }], [far]), null, 'only resting glasses are drunk');
});

test('the catcher gulps three times, once at the start of each gulp', () => {
  const gulpTimes = [];
  let played = -1;
  for (let ms = 0; ms <= 3000; ms += 1) {
    const f = catcherDrinkFrame(ms / 1000);
    if (f.gulp >= 0 && f.gulp !== played) {
      played = f.gulp;
      gulpTimes.push(ms / 1000);
    }
  }
  assert.equal(gulpTimes.length, 3);
  [0.3, 1.083, 1.867].forEach((t, i) => assert.ok(close(gulpTimes[i], t, 0.002), `gulp ${i} at ${gulpTimes[i]}`));
  assert.equal(catcherDrinkFrame(0.15).gulp, -1);
  assert.equal(catcherDrinkFrame(0.15).W, 0);
  assert.ok(close(catcherDrinkFrame(2.65).beer, 0.1));
  assert.ok(close(catcherDrinkFrame(0.3 + 2.35 / 6).W, 1), 'each gulp swells to a full wave');
  assert.ok(close(catcherDrinkFrame(0.15).F, 0.5));
});

function rescueRecord(overrides = {}) {
  return {
    home: [-1.7, 0, 9.3], target: [0.5, 0, 1.55], homeRotY: Math.PI + 0.1,
    energyFrom: 50, energyTo: 40, collapses: false, restBaseZ: [-0.14, 0.14], throatBaseY: 1.49,
    ...overrides,
  };
}

test('rescue timeline: walk over, pick up, turn, three gulps while the energy runs down, stroll home', () => {
  const r = rescueRecord();
  const phaseAt = (t) => rescueFrame(t, r).phase;
  assert.deepEqual(
    [0.1, 1.0, 2.0, 3.0, 3.4, 4.0, 5.5, 6.3, 7.0].map(phaseAt),
    ['wait', 'jog', 'pickup', 'turn', 'raise', 'drink', 'lower', 'stroll', 'home'],
  );
  const jog = rescueFrame(1.0, r);
  assert.ok(close(jog.rot[1], Math.atan2(2.2, 1.55 - 9.3)), 'heads for the table');
  assert.ok(jog.pos[1] >= 0 && jog.pos[1] <= 0.045);
  assert.ok(closeVec(rescueFrame(1.85, r).pos, [0.5, 0, 1.55]), 'at the table when the walk ends');
  assert.ok(close(rescueFrame(1.85, r).rot[1], Math.PI));
  assert.ok(close(rescueFrame(2.35, r).glass.scale, 0.74));
  assert.ok(close(rescueFrame(3.15, r).rot[1], 0), 'faces the camera after the turn');

  const gulps = [];
  let played = -1;
  let lastEnergy = 50;
  for (let ms = 0; ms <= 7000; ms += 1) {
    const f = rescueFrame(ms / 1000, r);
    if (f.gulp >= 0 && f.gulp !== played) {
      played = f.gulp;
      gulps.push(ms / 1000);
    }
    if (f.energy !== null) {
      assert.ok(f.energy <= lastEnergy + 1e-12, 'energy never rises');
      lastEnergy = f.energy;
    }
  }
  [3.6, 4.183, 4.767].forEach((t, i) => assert.ok(close(gulps[i], t, 0.002), `gulp ${i} at ${gulps[i]}`));
  assert.equal(gulps.length, 3);
  assert.ok(close(rescueFrame(4.475, r).energy, 45));
  assert.equal(rescueFrame(5.5, r).energy, 40);
  assert.ok(close(rescueFrame(5.35 - 1e-9, r).glass.beer, 0.08, 1e-6));

  const home = rescueFrame(6.9, r);
  assert.ok(closeVec(home.pos, [-1.7, 0, 9.3]));
  assert.equal(home.rot[1], r.homeRotY);
  assert.equal(home.downed, false);
  assert.ok(rescueFrame(6.85 - 1e-9, r).glass.scale < 0.01, 'he takes the glass with him');
});

test('rescue timeline: the fifth glass fells him and he stays lying', () => {
  const r = rescueRecord({ energyFrom: 10, energyTo: 0, collapses: true });
  assert.equal(rescueFrame(5.8, r).downed, false);
  const start = rescueFrame(5.9, r);
  assert.equal(start.phase, 'collapse');
  assert.equal(start.downed, true);
  for (const t of [6.85, 8, 30]) {
    const f = rescueFrame(t, r);
    assert.ok(closeVec(f.pos, [0.5, 0.2, 1.55]));
    assert.ok(closeVec(f.rot, [0, 0, -Math.PI / 2]));
    assert.ok(close(f.headX, 0.25));
    assert.ok(f.glass.scale <= 0.001);
  }
});

test('glassQuat turns the glass axis onto u and the handle toward hd', () => {
  const u = [0.3, -0.8, 0.2];
  const hd = [1, 0.4, 0.1];
  const q = glassQuat(u, hd);
  assert.ok(close(Math.hypot(...q), 1));
  const uN = normalize(u);
  assert.ok(closeVec(rotateByQuat([0, 1, 0], q), uN));
  const handle = rotateByQuat([0, 0, 1], q);
  assert.ok(close(dot(handle, uN), 0), 'handle perpendicular to the axis');
  assert.ok(dot(handle, hd) > 0.9 * length(sub(hd, scale(uN, dot(hd, uN)))), 'handle toward the hand');
});

// The point of the rim that glassBaseAtMouth puts on the lip.
function lipPoint(base, q, gs) {
  const u = rotateByQuat([0, 1, 0], q);
  const e = normalize(sub([0, -1, 0], scale(u, dot([0, -1, 0], u))));
  return add(add(base, scale(u, GLASS_LEN * gs)), scale(e, GLASS_RIM_R * gs * 0.85));
}

test('drink poses: base up in the air, rim on the lip, handle toward the hand', () => {
  const mouth = [6.43, 0.45, 0.3];
  const pose = catcherDrinkPose(mouth, 1, 0);
  assert.ok(closeVec(lipPoint(pose.base, pose.quat, 1), mouth));
  assert.ok(pose.base[1] > mouth[1] + 0.2, 'the base is lifted over the mouth');
  assert.ok(closeVec(rotateByQuat([0, 1, 0], pose.quat), CATCHER_U));
  const handSide = normalize(sub(CATCHER_HAND_SIDE, scale(CATCHER_U, dot(CATCHER_HAND_SIDE, CATCHER_U))));
  assert.ok(closeVec(rotateByQuat([0, 0, 1], pose.quat), handSide), 'handle toward his hand');
  const tipped = catcherDrinkPose(mouth, 1, 0.16);
  assert.ok(closeVec(lipPoint(tipped.base, tipped.quat, 1), mouth), 'a gulp tips the glass about the lip');

  // A guest facing the camera (turned by pi about y from the table).
  const figQ = quatAxisAngle([0, 1, 0], 0);
  const guestMouth = [0.5, 1.7, 1.7];
  const drink = guestDrinkPose(figQ, guestMouth, 0.74, 0.18);
  assert.ok(closeVec(lipPoint(drink.base, drink.quat, 0.74), guestMouth));
  assert.ok(drink.base[1] > guestMouth[1], 'base high in front of him');
  assert.ok(rotateByQuat([0, 1, 0], drink.quat)[1] < 0, 'rim below the base');
  assert.ok(closeVec(rotateByQuat([0, 1, 0], guestDrinkPose(figQ, guestMouth, 0.74, 0).quat), DRINK_U_L));

  const turned = quatAxisAngle([0, 1, 0], Math.PI);
  const carry = guestCarryPose(turned, (p) => [p[0] * -1 + 2, p[1], -p[2] + 3]);
  assert.ok(closeVec(carry.base, [1.95, 0.95, 2.54]));
  assert.ok(closeVec(rotateByQuat([0, 1, 0], carry.quat), [0, 1, 0]), 'carried upright');
  assert.ok(closeVec(rotateByQuat([0, 0, 1], carry.quat), [-1, 0, 0], 1e-9), 'handle to his right hand side');
});

test('aimArm points the hanging arm along the wanted direction', () => {
  for (const dir of [[0, -1, 0], [0.3, 0.2, 0.9], [0, 1, 0], [-1, 0, 0]]) {
    const q = aimArmQuat(dir);
    assert.ok(closeVec(rotateByQuat([0, -1, 0], q), normalize(dir), 1e-9), JSON.stringify(dir));
  }
});

test('both tours start and end at home; the rescue tour follows the glass', () => {
  const home = { pos: [0.9, 2.9, 21], look: [0.9, 1.05, -1.5] };
  for (const tour of [VICTORY_TOUR, buildRescueTour(2)]) {
    assert.equal(tour.length, 8);
    assert.deepEqual({ pos: tour[0].pos, look: tour[0].look }, home);
    assert.deepEqual({ pos: tour[7].pos, look: tour[7].look }, home);
  }
  assert.equal(VICTORY_TOUR[7].t, 5.25);
  const rescueTour = buildRescueTour(2);
  assert.equal(rescueTour[7].t, 6.9);
  assert.deepEqual(rescueTour[3], { t: 2.75, pos: [1.3, 2.0, 4.5], look: [2, 1.35, 1.5] });
});
