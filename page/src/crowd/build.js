// The guests: two rows behind the table facing the camera, and a front row
// close to the camera with their backs to it. Built once.

import { view, crowd } from '../globals.js';
import { figurePalette } from '../figures/palette.js';
import { mergeParts } from '../figures/merge.js';
import { crowdLayout, lookForSeed, HAIR_COLORS } from './layout.js';
import { ENERGY_MAX } from './energy.js';
import { makeEnergyBar, setEnergyBar, showEnergyBars } from './energy-bars.js';

const THROAT_BASE_Y = 1.49;
const CHEER_BASE_Z = [-2.35, 2.35]; // arms up and outward
const HANG_BASE_Z = [-0.14, 0.14];  // arms hanging
const FINGER_BASE_X = [-0.03, -0.01, 0.01, 0.03];
const FINGER_ANGLE = [-0.55, -0.18, 0.18, 0.55];

let shared = null;

// Shapes and materials every guest uses; outfit and head details are per guest.
function sharedParts() {
  if (shared) return shared;
  const P = figurePalette();
  shared = {
    P,
    legGeo: new THREE.CylinderGeometry(0.075, 0.065, 0.56, 7),
    shoeGeo: new THREE.BoxGeometry(0.15, 0.09, 0.24),
    torsoGeo: new THREE.CylinderGeometry(0.2, 0.24, 0.5, 10),
    neckGeo: new THREE.CylinderGeometry(0.07, 0.078, 0.1, 7),
    headGeo: new THREE.SphereGeometry(0.185, 14, 10),
    eyesGeo: null, // both eyes, merged below
    upperArmGeo: new THREE.CylinderGeometry(0.058, 0.05, 0.28, 6),
    forearmGeo: new THREE.CylinderGeometry(0.05, 0.047, 0.2, 6),
    palmGeo: new THREE.BoxGeometry(0.09, 0.075, 0.03),
    fingerGeo: new THREE.BoxGeometry(0.026, 0.085, 0.024),
    thumbGeo: new THREE.BoxGeometry(0.026, 0.06, 0.024),
    hairMats: HAIR_COLORS.map((color) => new THREE.MeshStandardMaterial({ color, roughness: 0.95 })),
    phoneMat: new THREE.MeshStandardMaterial({ color: 0x1b1b20, roughness: 0.5 }),
    screenMat: new THREE.MeshBasicMaterial({ color: 0x9ed4ff }),
  };
  const eyeGeo = new THREE.SphereGeometry(0.021, 6, 5);
  shared.eyesGeo = mergeParts([-1, 1].map((sx) => ({ geometry: eyeGeo, x: 0.062 * sx, y: 0.165, z: 0.163 })));
  return shared;
}

function add(parent, geo, mat, x = 0, y = 0, z = 0) {
  const m = new THREE.Mesh(geo, mat);
  m.position.set(x, y, z);
  parent.add(m);
  return m;
}

// Forearm and open hand (palm, four fingers, thumb) in arm-pivot space;
// spread 1 fans the fingers wide. All skin, so merged into one shape per side
// and spread, shared by every guest.
const HAND_Y = -0.5;
const forearmShapes = new Map();

function forearmAndHand(S, side, spread) {
  const key = `${side}:${spread}`;
  let geo = forearmShapes.get(key);
  if (!geo) {
    const parts = [{ geometry: S.forearmGeo, y: -0.37 }, { geometry: S.palmGeo, y: HAND_Y }];
    for (let i = 0; i < 4; i++) {
      const a = FINGER_ANGLE[i] * spread;
      parts.push({
        geometry: S.fingerGeo,
        x: FINGER_BASE_X[i] + 0.042 * Math.sin(a),
        y: HAND_Y - 0.0375 - 0.042 * Math.cos(a),
        rotZ: a,
      });
    }
    const t = -side * (0.55 + 0.5 * spread);
    parts.push({
      geometry: S.thumbGeo,
      x: -0.045 * side + 0.03 * Math.sin(t),
      y: HAND_Y - 0.005 - 0.03 * Math.cos(t),
      z: 0.005,
      rotZ: t,
    });
    geo = mergeParts(parts);
    forearmShapes.set(key, geo);
  }
  return new THREE.Mesh(geo, S.P.skinMat);
}

export function buildRevelers(x, z, scale, cheering, seed, facing, foreground) {
  const S = sharedParts();
  const P = S.P;
  const look = lookForSeed(seed, cheering);
  const dirndl = look.outfit.kind === 'dirndl';
  const accent = new THREE.MeshStandardMaterial({ color: look.outfit.accent, roughness: 0.9 });
  const dress = dirndl ? new THREE.MeshStandardMaterial({ color: look.outfit.dress, roughness: 0.85 }) : null;
  const hair = S.hairMats[look.hairIndex];

  const fig = new THREE.Group();

  fig.legPivots = [-0.1, 0.1].map((px) => {
    const pivot = new THREE.Group();
    pivot.position.set(px, 0.66, 0);
    add(pivot, S.legGeo, dirndl ? P.sockMat : P.skinMat, 0, -0.28, 0);
    add(pivot, S.shoeGeo, P.shoeMat, 0, -0.6, 0.04);
    fig.add(pivot);
    return pivot;
  });

  if (dirndl) {
    add(fig, new THREE.CylinderGeometry(0.2, 0.33, 0.44, 10), dress, 0, 0.83, 0);
    const apron = add(fig, new THREE.CylinderGeometry(0.21, 0.31, 0.4, 10, 1, true, -0.9, 1.8), accent, 0, 0.84, 0);
    apron.scale.z = 1.04;
    add(fig, S.torsoGeo, dress, 0, 1.2, 0);
    add(fig, new THREE.CylinderGeometry(0.19, 0.2, 0.14, 10), accent, 0, 1.4, 0);
  } else {
    add(fig, new THREE.CylinderGeometry(0.22, 0.25, 0.36, 10), P.lederhosenMat, 0, 0.8, 0);
    add(fig, new THREE.CylinderGeometry(0.228, 0.228, 0.06, 10), P.leatherDarkMat, 0, 0.96, 0);
    add(fig, S.torsoGeo, accent, 0, 1.2, 0);
    const braceGeo = new THREE.BoxGeometry(0.045, 0.5, 0.024);
    add(fig, braceGeo, P.lederhosenMat, -0.085, 1.2, 0.212).rotation.z = 0.1;
    add(fig, braceGeo, P.lederhosenMat, 0.085, 1.2, 0.212).rotation.z = -0.1;
    add(fig, new THREE.BoxGeometry(0.2, 0.05, 0.04), P.lederhosenMat, 0, 1.28, 0.225);
  }

  add(fig, S.neckGeo, P.skinMat, 0, 1.5, 0);
  fig.throatRef = add(fig, new THREE.SphereGeometry(0.03, 8, 6), P.skinDarkMat, 0, THROAT_BASE_Y, 0.07);

  const spread = cheering ? 1 : 0.15;
  fig.armPivots = [-0.25, 0.25].map((px, k) => {
    const pivot = new THREE.Group();
    pivot.position.set(px, 1.38, 0);
    add(pivot, S.upperArmGeo, accent, 0, -0.14, 0);
    pivot.add(forearmAndHand(S, k === 0 ? -1 : 1, spread));
    fig.add(pivot);
    return pivot;
  });
  if (look.phone) {
    add(fig.armPivots[0], new THREE.BoxGeometry(0.07, 0.13, 0.018), S.phoneMat, 0, -0.53, 0.032);
    add(fig.armPivots[0], new THREE.BoxGeometry(0.055, 0.105, 0.005), S.screenMat, 0, -0.53, 0.045);
  }
  fig.cheerPivots = fig.armPivots;

  const head = new THREE.Group();
  head.position.y = 1.55;
  add(head, S.headGeo, P.skinMat, 0, 0.14, 0);
  add(head, new THREE.SphereGeometry(0.194, 12, 9), hair, 0, 0.14, -0.035);
  add(head, S.eyesGeo, P.darkEyeMat);
  add(head, new THREE.ConeGeometry(0.028, 0.055, 8), P.skinDarkMat, 0, 0.125, 0.182).rotation.x = Math.PI / 2;
  fig.mouthRef = add(head, new THREE.SphereGeometry(0.04, 10, 7), P.mouthDarkMat, 0, 0.068, 0.172);
  if (dirndl) {
    const braidGeo = new THREE.CylinderGeometry(0.032, 0.026, 0.2, 6);
    add(head, braidGeo, hair, -0.165, 0.03, -0.02).rotation.z = 0.25;
    add(head, braidGeo, hair, 0.165, 0.03, -0.02).rotation.z = -0.25;
  }
  if (look.hat) {
    add(head, new THREE.CylinderGeometry(0.235, 0.235, 0.028, 12), P.hatMat, 0, 0.27, 0);
    add(head, new THREE.ConeGeometry(0.145, 0.19, 12), P.hatMat, 0, 0.38, 0);
  }
  fig.headPivot = head;
  fig.add(head);

  fig.homePos = new THREE.Vector3(x, 0, z);
  fig.baseRotY = facing + (Math.random() - 0.5) * 0.45;
  fig.isCheering = !!cheering;
  fig.isForeground = !!foreground;
  fig.busy = false;
  fig.throatBaseY = THROAT_BASE_Y;
  fig.cheerBaseZ = cheering ? CHEER_BASE_Z : HANG_BASE_Z;
  fig.restBaseZ = HANG_BASE_Z;
  fig.animPhase = Math.PI * 2 * Math.random();
  fig.animSpeed = 2.4 + 1.6 * Math.random();
  fig.animSway = 0.05 + 0.09 * Math.random();
  fig.scale.setScalar(scale);
  if (foreground) {
    fig.energy = ENERGY_MAX;
    fig.downed = false;
    fig.energyBar = makeEnergyBar();
  }
  putFigureHome(fig);

  view.scene.add(fig);
  crowd.crowdFigures.push(fig);
  if (fig.energyBar) setEnergyBar(fig);
  return fig;
}

// Home pose: at his place, heading and limbs at rest, mouth closed.
export function putFigureHome(fig) {
  fig.position.copy(fig.homePos);
  fig.rotation.set(0, fig.baseRotY, 0);
  fig.headPivot.rotation.set(0, 0, 0);
  for (const leg of fig.legPivots) leg.rotation.set(0, 0, 0);
  fig.armPivots.forEach((arm, k) => arm.rotation.set(0, 0, fig.cheerBaseZ[k]));
  fig.mouthRef.scale.set(1, 0.5, 0.5);
  fig.throatRef.position.y = fig.throatBaseY;
}

export function buildCrowd() {
  for (const p of crowdLayout(Math.random)) {
    buildRevelers(p.x, p.z, p.scale, p.cheering, p.seed, p.facing, p.foreground);
  }
}

// A new game: everybody back on his feet, at his place, full of energy, bars hidden.
export function resetCrowd() {
  for (const fig of crowd.crowdFigures) {
    fig.busy = false;
    putFigureHome(fig);
    if (fig.isForeground) {
      fig.energy = ENERGY_MAX;
      fig.downed = false;
      setEnergyBar(fig);
    }
  }
  showEnergyBars(false);
}
