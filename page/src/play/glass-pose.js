// Placing a glass and aiming arms with the pose maths, on three.js objects.

import { gripWorld, aimArmQuat, SHOULDER_R } from './drink-poses.js';

// Made on first use: THREE is not there when the module loads in Node.
let scratch = null;

function scratchObjects() {
  if (!scratch) scratch = { v: new THREE.Vector3(), q: new THREE.Quaternion(), q2: new THREE.Quaternion() };
  return scratch;
}

export const toArray = (v) => [v.x, v.y, v.z];

// Places glass g at base with the orientation given as a quaternion array.
export function applyGlassPose(g, base, quat) {
  g.position.set(base[0], base[1], base[2]);
  g.quaternion.set(quat[0], quat[1], quat[2], quat[3]);
}

// Blend of two poses ({base, quat} arrays) by f: linear for the base, spherical for the turn.
export function applyBlendedPose(g, from, to, f) {
  const s = scratchObjects();
  g.position.set(
    from.base[0] + (to.base[0] - from.base[0]) * f,
    from.base[1] + (to.base[1] - from.base[1]) * f,
    from.base[2] + (to.base[2] - from.base[2]) * f,
  );
  s.q.set(from.quat[0], from.quat[1], from.quat[2], from.quat[3]);
  s.q2.set(to.quat[0], to.quat[1], to.quat[2], to.quat[3]);
  g.quaternion.copy(s.q).slerp(s.q2, f);
}

export function poseOf(g) {
  return { base: toArray(g.position), quat: [g.quaternion.x, g.quaternion.y, g.quaternion.z, g.quaternion.w] };
}

// World position of the handle grip of glass g in its current pose.
export function glassGripWorld(g) {
  const q = g.quaternion;
  return gripWorld(toArray(g.position), [q.x, q.y, q.z, q.w], g.scale.x);
}

// Turns an arm pivot so that the arm, hanging along -y, points along dir (figure space).
export function aimArm(pivot, dir) {
  const q = aimArmQuat(dir);
  pivot.quaternion.set(q[0], q[1], q[2], q[3]);
}

// Aims guest f's glass arm (pivot 1) from his shoulder at the glass's grip.
export function gripWithRightHand(f, g) {
  const s = scratchObjects();
  const grip = glassGripWorld(g);
  f.updateMatrixWorld(true);
  const local = f.worldToLocal(s.v.set(grip[0], grip[1], grip[2]));
  aimArm(f.armPivots[1], [local.x - SHOULDER_R[0], local.y - SHOULDER_R[1], local.z - SHOULDER_R[2]]);
}
