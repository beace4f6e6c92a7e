// The thrower: a standing figure in lederhosen beside the table's left end,
// with the throwing arm (armRef) on his table side.

import { view, cast } from '../globals.js';
import { THROWER_POS, THROWER_TURN, THROWER_SCALE } from './measures.js';
import { figurePalette } from './palette.js';
import { hairCap, mesh } from './builders.js';

const cyl = (rt, rb, h, seg = 12) => new THREE.CylinderGeometry(rt, rb, h, seg);
const ball = (r) => new THREE.SphereGeometry(r, 14, 10);
const box = (w, h, d) => new THREE.BoxGeometry(w, h, d);

export function buildThrower() {
  const P = figurePalette();
  const t = new THREE.Group();

  for (const sx of [-1, 1]) {
    const x = 0.13 * sx;
    t.add(mesh(cyl(0.115, 0.1, 0.5), P.sockMat, x, 0.31, 0));
    t.add(mesh(cyl(0.128, 0.128, 0.09), P.sockMat, x, 0.52, 0));
    t.add(mesh(ball(0.1), P.skinMat, x, 0.6, 0.01));
    t.add(mesh(box(0.17, 0.1, 0.28), P.shoeMat, x, 0.09, 0.05));
    t.add(mesh(box(0.185, 0.045, 0.3), P.soleMat, x, 0.03, 0.05));
  }

  t.add(mesh(cyl(0.26, 0.23, 0.4), P.lederhosenMat, 0, 0.76, 0));
  const flap = mesh(box(0.23, 0.21, 0.04), P.leatherDarkMat, 0, 0.78, 0.225);
  flap.rotation.x = -0.06;
  t.add(flap);
  t.add(mesh(cyl(0.268, 0.268, 0.075), P.leatherDarkMat, 0, 0.93, 0));
  t.add(mesh(box(0.09, 0.07, 0.03), P.buckleMat, 0, 0.93, 0.26));

  t.add(mesh(cyl(0.22, 0.25, 0.52), P.shirtMat, 0, 1.2, 0));
  t.add(mesh(cyl(0.155, 0.185, 0.08), P.shirtMat, 0, 1.48, 0));
  for (const sx of [-1, 1]) {
    const strap = mesh(box(0.055, 0.58, 0.025), P.lederhosenMat, 0.1 * sx, 1.2, 0.205);
    strap.rotation.z = -0.12 * sx;
    t.add(strap);
  }
  t.add(mesh(box(0.24, 0.07, 0.025), P.lederhosenMat, 0, 1.27, 0.215));
  t.add(mesh(cyl(0.085, 0.095, 0.12), P.skinMat, 0, 1.45, 0));

  t.add(buildHead(P));
  t.add(buildRestingArm(P));
  t.armRef = buildThrowingArm(P);
  t.add(t.armRef);

  t.position.set(THROWER_POS[0], THROWER_POS[1], THROWER_POS[2]);
  t.rotation.y = THROWER_TURN;
  t.scale.setScalar(THROWER_SCALE);
  view.scene.add(t);
  cast.thrower = t;
  return t;
}

// The head looks further towards the table than the body.
function buildHead(P) {
  const head = new THREE.Group();
  head.rotation.y = 0.55;
  head.add(mesh(ball(0.2), P.skinMat, 0, 1.58, 0));
  const hair = hairCap(0.207, [0, 0, -1], P.hairBrownMat);
  hair.position.y += 1.58;
  head.add(hair);

  for (const sx of [-1, 1]) {
    const ear = mesh(ball(0.05), P.skinMat, 0.195 * sx, 1.572, 0.005);
    ear.scale.set(0.55, 1, 0.8);
    head.add(ear);
    head.add(mesh(ball(0.026), P.darkEyeMat, 0.07 * sx, 1.615, 0.18));
    const brow = mesh(box(0.075, 0.02, 0.022), P.browMat, 0.072 * sx, 1.663, 0.175);
    brow.rotation.z = -0.12 * sx;
    head.add(brow);
    const tache = mesh(box(0.062, 0.022, 0.03), P.moustacheMat, 0.038 * sx, 1.523, 0.187);
    tache.rotation.z = -0.2 * sx;
    head.add(tache);
  }
  const nose = mesh(new THREE.ConeGeometry(0.037, 0.075, 10), P.skinDarkMat, 0, 1.567, 0.195);
  nose.rotation.x = Math.PI / 2;
  head.add(nose);
  const mouth = mesh(ball(0.045), P.mouthDarkMat, 0, 1.487, 0.178);
  mouth.scale.set(1.2, 0.4, 0.5);
  head.add(mouth);

  head.add(mesh(cyl(0.27, 0.27, 0.035, 16), P.hatMat, 0, 1.72, 0));
  head.add(mesh(new THREE.ConeGeometry(0.17, 0.22, 14), P.hatMat, 0, 1.86, 0));
  head.add(mesh(cyl(0.178, 0.185, 0.05, 14), P.hatBandMat, 0, 1.765, 0));
  const feather = mesh(new THREE.ConeGeometry(0.022, 0.24, 6), P.featherMat, 0.17, 1.83, 0.05);
  feather.rotation.z = -0.9;
  head.add(feather);
  return head;
}

// Tilted outwards so the hand hangs beside the body, not inside the shorts.
function buildRestingArm(P) {
  const arm = new THREE.Group();
  arm.position.set(-0.235, 1.34, 0.02);
  arm.rotation.z = -0.2;
  arm.add(mesh(cyl(0.075, 0.062, 0.34, 10), P.shirtMat, 0, -0.17, 0));
  arm.add(mesh(cyl(0.06, 0.055, 0.22, 10), P.skinMat, 0, -0.44, 0));
  arm.add(mesh(ball(0.075), P.skinMat, 0, -0.57, 0));
  return arm;
}

// Origin at the shoulder pivot; positive z rotation swings the hand along the table.
function buildThrowingArm(P) {
  const arm = new THREE.Group();
  arm.position.set(0.25, 1.34, 0.04);
  arm.add(mesh(cyl(0.078, 0.065, 0.3, 10), P.shirtMat, 0, -0.15, 0));
  arm.add(mesh(cyl(0.062, 0.056, 0.22, 10), P.skinMat, 0, -0.38, 0));
  arm.add(mesh(ball(0.082), P.skinMat, 0, -0.5, 0));
  const thumb = mesh(cyl(0.024, 0.022, 0.09, 8), P.skinMat, 0.02, -0.52, 0.06);
  thumb.rotation.x = 0.9;
  arm.add(thumb);
  return arm;
}
