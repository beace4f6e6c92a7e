// The catcher: lying on his back past the table's end, head nearest the edge,
// face turned to the camera and tipped up, pointing at his own open mouth.

import { view, cast } from '../globals.js';
import {
  CATCHER_POS, CATCHER_SCALE, HEAD_CENTER, FACE_N, MOUTH_POINT, MOUTH_WORLD_OFFSET, facePoint,
} from './measures.js';
import { figurePalette, standard } from './palette.js';
import { hairCap, pillMesh, mesh, aimAlong } from './builders.js';

const SHOULDER = [0.5, 0.42, 0.22];
const POINT_HAND_REST = [-0.02, 0.58, 0.28];
const HAT_DIR = [0, 0.545, -0.838];
const ELBOW_AT = 0.45;

const cyl = (rt, rb, h, seg = 12) => new THREE.CylinderGeometry(rt, rb, h, seg);
const ball = (r) => new THREE.SphereGeometry(r, 14, 10);
const box = (w, h, d) => new THREE.BoxGeometry(w, h, d);
const v3 = (a) => new THREE.Vector3(a[0], a[1], a[2]);
const at = (m, p) => { m.position.set(p[0], p[1], p[2]); return m; };

// Turns a mesh so that its local +z (its face) points along faceN.
const FACE_TILT = -Math.atan2(FACE_N[1], FACE_N[2]);

function alongX(m, towardsMinusX) {
  m.rotation.z = towardsMinusX ? Math.PI / 2 : -Math.PI / 2;
  return m;
}

export function buildCatcher() {
  const P = figurePalette();
  const c = new THREE.Group();

  const head = buildHead(P, c);
  c.headRef = head;
  c.headBaseY = 0;
  c.add(head);

  c.add(alongX(mesh(cyl(0.1, 0.11, 0.16), P.skinMat, 0.17, 0.32, 0.02), true));
  c.adamsBase = v3([0.17, 0.32, 0.02]).addScaledVector(v3(FACE_N), 0.09);
  c.adamsDir = v3(FACE_N);
  c.adamsAppleRef = mesh(ball(0.042), P.skinDarkMat);
  c.adamsAppleRef.position.copy(c.adamsBase);
  c.add(c.adamsAppleRef);

  buildBody(P, c);
  buildPointingArm(P, c);

  c.mouthWorldOffset = new THREE.Vector2(MOUTH_WORLD_OFFSET[0], MOUTH_WORLD_OFFSET[1]);
  c.position.set(CATCHER_POS[0], CATCHER_POS[1], CATCHER_POS[2]);
  c.scale.setScalar(CATCHER_SCALE);
  view.scene.add(c);
  cast.catcher = c;
  return c;
}

function buildHead(P, c) {
  const head = new THREE.Group();
  head.add(at(mesh(ball(0.2), P.skinMat), HEAD_CENTER));
  const hair = hairCap(0.207, FACE_N.map((v) => -v), P.hairBrownMat);
  hair.position.add(v3(HEAD_CENTER));
  head.add(hair);

  for (const side of [-1, 1]) {
    const ear = at(mesh(ball(0.05), P.skinMat), facePoint(0, 0, 0.19 * side));
    ear.scale.set(0.8, 1, 0.55);
    head.add(ear);
    head.add(at(mesh(ball(0.028), P.darkEyeMat), facePoint(0.19, 0.125, 0.072 * side)));
    const brow = at(mesh(box(0.075, 0.018, 0.018), P.browMat), facePoint(0.19, 0.185, 0.077 * side));
    brow.rotation.z = 0.35 * side; // furrowed
    head.add(brow);
    const tache = at(mesh(box(0.06, 0.022, 0.028), P.moustacheMat), facePoint(0.188, -0.045, 0.038 * side));
    tache.rotation.set(FACE_TILT, 0, -0.22 * side);
    head.add(tache);
  }

  const nose = at(mesh(new THREE.ConeGeometry(0.032, 0.065, 10), P.skinDarkMat), facePoint(0.20, 0.02, 0));
  nose.quaternion.setFromUnitVectors(new THREE.Vector3(0, 1, 0), v3(FACE_N));
  head.add(nose);

  // Mouth and grin are scaled balls, not turned: only teeth, nose and moustache face along faceN.
  const squashed = (m, scale) => { m.scale.set(scale[0], scale[1], scale[2]); return m; };
  c.mouthNeutralRef = squashed(at(mesh(ball(0.05), standard(0x3a0f0f)), MOUTH_POINT), [1.1, 0.7, 0.75]);
  c.grinRef = squashed(at(mesh(ball(0.06), standard(0x5c1810)), MOUTH_POINT), [1.6, 1.2, 0.85]);
  c.teethRef = at(mesh(box(0.11, 0.026, 0.02), standard(0xfff8e8)),
    [0, 1, 2].map((k) => MOUTH_POINT[k] + 0.075 * FACE_N[k]));
  c.teethRef.rotation.x = FACE_TILT;
  const cheekMat = standard(0xef8a91);
  c.cheekLRef = at(mesh(ball(0.048), cheekMat), facePoint(0.17, 0.02, -0.13));
  c.cheekRRef = at(mesh(ball(0.048), cheekMat), facePoint(0.17, 0.02, 0.13));
  for (const m of [c.grinRef, c.teethRef, c.cheekLRef, c.cheekRRef]) m.visible = false;
  head.add(c.mouthNeutralRef, c.grinRef, c.teethRef, c.cheekLRef, c.cheekRRef);

  // The hat sits tipped back off the forehead.
  const hat = new THREE.Group();
  hat.position.copy(v3(HEAD_CENTER)).addScaledVector(v3(HAT_DIR), 0.155);
  hat.position.z -= 0.01;
  hat.quaternion.setFromUnitVectors(new THREE.Vector3(0, 1, 0), v3(HAT_DIR).normalize());
  hat.add(mesh(cyl(0.23, 0.23, 0.03, 16), P.hatMat));
  hat.add(mesh(new THREE.ConeGeometry(0.155, 0.2, 14), P.hatMat, 0, 0.12, 0));
  hat.add(mesh(cyl(0.163, 0.17, 0.045, 14), P.hatBandMat, 0, 0.035, 0));
  const feather = mesh(new THREE.ConeGeometry(0.02, 0.2, 6), P.featherMat, 0.15, 0.1, 0);
  feather.rotation.z = -0.85;
  hat.add(feather);
  head.add(hat);
  return head;
}

function buildBody(P, c) {
  const torso = pillMesh(0.26, 0.75, P.shirtMat);
  torso.position.set(0.62, 0.27, 0);
  c.add(torso);
  c.add(alongX(mesh(cyl(0.2, 0.16, 0.09), P.shirtMat, 0.3, 0.3, 0.01), false));
  const belly = mesh(ball(0.24), P.shirtMat, 0.93, 0.30, 0);
  belly.scale.set(1.25, 1, 1);
  c.add(belly);
  const shorts = pillMesh(0.27, 0.4, P.lederhosenMat);
  shorts.position.set(1.35, 0.27, 0);
  c.add(shorts);
  c.add(alongX(mesh(cyl(0.285, 0.285, 0.08, 16), P.leatherDarkMat, 1.16, 0.27, 0), true));
  c.add(mesh(box(0.03, 0.08, 0.09), P.buckleMat, 1.16, 0.53, 0));
  c.add(mesh(box(0.22, 0.04, 0.22), P.leatherDarkMat, 1.42, 0.52, 0));
  for (const sz of [-1, 1]) {
    const z = 0.12 * sz;
    c.add(alongX(mesh(cyl(0.11, 0.1, 0.6), P.sockMat, 1.85, 0.27, z), true));
    c.add(alongX(mesh(cyl(0.128, 0.128, 0.09), P.sockMat, 1.62, 0.27, z), true));
    c.add(mesh(box(0.24, 0.12, 0.17), P.shoeMat, 2.16, 0.25, z));
    c.add(mesh(box(0.06, 0.13, 0.185), P.soleMat, 2.3, 0.25, z));
  }
  const farArm = mesh(cyl(0.08, 0.075, 0.5), P.shirtMat, 0.7, 0.27, -0.4);
  farArm.rotation.x = -Math.PI / 2.3;
  c.add(farArm);
  c.add(mesh(ball(0.08), P.skinMat, 0.7, 0.2, -0.64));
}

function buildPointingArm(P, c) {
  const S = v3(SHOULDER);
  const rest = v3(POINT_HAND_REST);
  const restLen = rest.distanceTo(S);
  const dir = rest.clone().sub(S).normalize();

  const arm = mesh(cyl(0.075, 0.075, restLen, 10), P.shirtMat);
  const elbow = mesh(ball(0.082), P.shirtMat);
  c.add(arm, elbow);

  const hand = new THREE.Group();
  hand.position.copy(rest);
  hand.add(mesh(ball(0.078), P.skinMat));
  const thumb = mesh(cyl(0.022, 0.02, 0.085, 8), P.skinMat, 0.06, -0.02, 0.02);
  thumb.rotation.z = 1.0;
  hand.add(thumb);
  const finger = mesh(cyl(0.022, 0.022, 0.11, 8), P.skinMat);
  aimAlong(finger, new THREE.Vector3(), dir.clone().multiplyScalar(0.11));
  hand.add(finger);
  c.add(hand);

  c.pointHandRef = hand;
  c.pointHandRest = rest;
  c.pointHandBaseY = rest.y;
  c.fingerRef = finger;

  const tmp = new THREE.Vector3();
  // Re-aim and stretch the arm from the shoulder to wherever the hand is now.
  c.refreshPointArm = () => {
    const h = hand.position;
    aimAlong(arm, S, h);
    arm.scale.y = h.distanceTo(S) / restLen;
    elbow.position.copy(tmp.copy(h).sub(S).multiplyScalar(ELBOW_AT).add(S));
  };
  c.refreshPointArm();
}
