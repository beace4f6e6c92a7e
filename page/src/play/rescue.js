// The rescue: the nearest standing front-row guest walks over, drinks the glass
// that stopped on the table, and strolls back, or collapses at his fifth glass.

import { game } from '../globals.js';
import { playSfx } from '../shell/index.js';
import { startCameraTour } from '../scene/camera-tour.js';
import { retireGlass, setBeerLevel } from '../figures/glass.js';
import { showEnergyBars, setEnergyBar } from '../crowd/energy-bars.js';
import { ENERGY_PER_BEER } from '../crowd/energy.js';
import { rescueFrame } from './timelines.js';
import { guestCarryPose, guestDrinkPose } from './drink-poses.js';
import { buildRescueTour } from './tours.js';
import { applyGlassPose, applyBlendedPose, gripWithRightHand, poseOf, toArray } from './glass-pose.js';

const TARGET_Z = 1.55;      // just in front of the table's near edge
const TARGET_DX = 0.12;

export function startRescue(fig, glass) {
  fig.busy = true;
  const energyTo = fig.energy - ENERGY_PER_BEER;
  game.rescue = {
    fig,
    glass,
    start: performance.now(),
    home: toArray(fig.position),
    homeRotY: fig.baseRotY,
    target: [glass.gx + TARGET_DX, 0, TARGET_Z],
    glassFrom: poseOf(glass),
    energyFrom: fig.energy,
    energyTo: Math.max(0, energyTo),
    collapses: energyTo <= 0,
    gulpPlayed: -1,
    restBaseZ: fig.restBaseZ,
    throatBaseY: fig.throatBaseY,
  };
  startCameraTour(buildRescueTour(glass.gx));
}

let scratch = null;

function figureQuat(fig) {
  const q = fig.getWorldQuaternion(scratch.q);
  return [q.x, q.y, q.z, q.w];
}

function carryPose(fig) {
  return guestCarryPose(figureQuat(fig), (p) => toArray(fig.localToWorld(scratch.v.set(p[0], p[1], p[2]))));
}

function drinkPose(fig, glass, tilt) {
  const mouth = toArray(fig.mouthRef.getWorldPosition(scratch.v));
  return guestDrinkPose(figureQuat(fig), mouth, glass.scale.x, tilt);
}

function poseGlass(r, gl) {
  const { fig, glass } = r;
  glass.scale.setScalar(gl.scale);
  fig.updateMatrixWorld(true);
  switch (gl.pose) {
    case 'table': applyGlassPose(glass, r.glassFrom.base, r.glassFrom.quat); break;
    case 'pickup': applyBlendedPose(glass, r.glassFrom, carryPose(fig), gl.blend); break;
    case 'carry': { const p = carryPose(fig); applyGlassPose(glass, p.base, p.quat); break; }
    case 'raise': applyBlendedPose(glass, carryPose(fig), drinkPose(fig, glass, 0), gl.blend); break;
    case 'drink': { const p = drinkPose(fig, glass, gl.tilt); applyGlassPose(glass, p.base, p.quat); break; }
    case 'lower': applyBlendedPose(glass, drinkPose(fig, glass, 0), carryPose(fig), gl.blend); break;
    default: return;
  }
  setBeerLevel(glass, gl.beer, gl.drinking);
  if (gl.grip) gripWithRightHand(fig, glass);
}

// Frame step while a rescue runs.
export function updateRescue() {
  const r = game.rescue;
  if (!r) return;
  if (!scratch) scratch = { v: new THREE.Vector3(), q: new THREE.Quaternion() };
  const fig = r.fig;
  const f = rescueFrame((performance.now() - r.start) / 1000, r);

  if (f.pos) fig.position.set(f.pos[0], f.pos[1], f.pos[2]);
  if (f.rot) fig.rotation.set(f.rot[0], f.rot[1], f.rot[2]);
  if (f.legs) {
    fig.legPivots[0].rotation.x = f.legs[0];
    fig.legPivots[1].rotation.x = f.legs[1];
  }
  if (f.arm0) fig.armPivots[0].rotation.set(f.arm0[0], f.arm0[1], f.arm0[2]);
  if (f.arm1) fig.armPivots[1].rotation.set(f.arm1[0], f.arm1[1], f.arm1[2]);
  if (f.headX !== null) fig.headPivot.rotation.x = f.headX;
  if (f.mouth) fig.mouthRef.scale.set(f.mouth[0], f.mouth[1], f.mouth[2]);
  if (f.throatY !== null) fig.throatRef.position.y = f.throatY;
  if (f.downed) fig.downed = true;
  if (f.energy !== null) fig.energy = f.energy;
  if (f.energy !== null || f.downed) setEnergyBar(fig);
  if (f.gulp >= 0 && f.gulp !== r.gulpPlayed) {
    r.gulpPlayed = f.gulp;
    playSfx('gulp');
  }
  if (f.glass) poseGlass(r, f.glass);
}

// Back in his home pose; the crowd animation takes him over again.
function sendHome(fig, home, rotY) {
  fig.position.set(home[0], 0, home[2]);
  fig.rotation.set(0, rotY, 0);
  for (const leg of fig.legPivots) leg.rotation.set(0, 0, 0);
  fig.headPivot.rotation.set(0, 0, 0);
  fig.armPivots.forEach((arm, k) => arm.rotation.set(0, 0, fig.cheerBaseZ[k]));
  if (fig.mouthRef) fig.mouthRef.scale.set(1, 0.5, 0.5);
  if (fig.throatRef) fig.throatRef.position.y = fig.throatBaseY;
  fig.busy = false;
}

function layDown(fig, target) {
  fig.position.set(target[0], 0.2, target[2]);
  fig.rotation.set(0, 0, -Math.PI / 2);
  fig.headPivot.rotation.set(0.25, 0, 0);
  fig.legPivots[0].rotation.set(0.12, 0, 0);
  fig.legPivots[1].rotation.set(-0.18, 0, 0);
  fig.armPivots[0].rotation.set(0, 0, -0.5);
  fig.armPivots[1].rotation.set(0, 0, 0.9);
  fig.busy = false;
}

// At every round reset: bars away; a rescue that ran is finished off.
export function endRescue() {
  showEnergyBars(false);
  const r = game.rescue;
  if (!r) return;
  retireGlass(r.glass);
  if (r.fig.downed) layDown(r.fig, r.target);
  else sendHome(r.fig, r.home, r.homeRotY);
  game.rescue = null;
}
