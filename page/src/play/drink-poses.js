// Where a glass sits while somebody drinks from it or carries it. The rule: the
// base goes up, the lowest point of the rim rests on the lower lip, and the
// handle turns toward the drinking hand. Pure maths on arrays.

import {
  add, cross, normalize, perpendicular, quatAxisAngle, quatFromBasis, quatFromUnitVectors, rotateByQuat, scale, sub,
} from './vec.js';

export const GLASS_LEN = 0.62;
export const GLASS_RIM_R = 0.24;
export const GRIP_LOCAL = [0, 0.31, 0.3];
export const CATCHER_U = normalize([-0.84, -0.5, -0.2]);
export const CATCHER_HAND_SIDE = normalize([1, 0, 0.35]);
export const CARRY_BASE_L = [0.05, 0.95, 0.46];
export const CARRY_U_L = [0, 1, 0];
export const HAND_SIDE_L = [1, 0, 0];
export const DRINK_U_L = normalize([-0.2, -0.55, -0.81]);
export const SHOULDER_R = [0.25, 1.38, 0];
const RIM_CONTACT = 0.85;
const DOWN = [0, -1, 0];

// Orientation whose glass +y runs along u and glass +z (the handle) along hd.
export function glassQuat(u, hd) {
  const uN = normalize(u);
  const hdN = normalize(perpendicular(hd, uN));
  const xN = normalize(cross(uN, hdN));
  return quatFromBasis(xN, uN, hdN);
}

// Base position that puts the lowest point of the rim on the mouth.
export function glassBaseAtMouth(mouth, u, glassScale) {
  const uN = normalize(u);
  const e = normalize(perpendicular(DOWN, uN)); // steepest way down in the rim's plane
  return sub(sub(mouth, scale(e, GLASS_RIM_R * glassScale * RIM_CONTACT)), scale(uN, GLASS_LEN * glassScale));
}

// Catcher's drink pose: axis CATCHER_U tipped by extraTilt about world z.
export function catcherDrinkPose(mouth, glassScale, extraTilt) {
  const u = extraTilt !== 0 ? rotateByQuat(CATCHER_U, quatAxisAngle([0, 0, 1], extraTilt)) : CATCHER_U;
  return { base: glassBaseAtMouth(mouth, u, glassScale), quat: glassQuat(u, CATCHER_HAND_SIDE) };
}

// Guest poses; figQuat is the guest's world orientation, figToWorld maps a
// point of guest space (scale included) into world space.
export function guestCarryPose(figQuat, figToWorld) {
  const u = rotateByQuat(CARRY_U_L, figQuat);
  const hd = rotateByQuat(HAND_SIDE_L, figQuat);
  return { base: figToWorld(CARRY_BASE_L), quat: glassQuat(u, hd) };
}

export function guestDrinkPose(figQuat, mouthWorld, glassScale, extraTilt) {
  const tipped = rotateByQuat(DRINK_U_L, quatAxisAngle([1, 0, 0], -extraTilt));
  const u = rotateByQuat(tipped, figQuat);
  const hd = rotateByQuat(HAND_SIDE_L, figQuat);
  return { base: glassBaseAtMouth(mouthWorld, u, glassScale), quat: glassQuat(u, hd) };
}

// World position of the handle's grip point for a glass at base with quat and scale.
export function gripWorld(base, quat, glassScale) {
  return add(base, rotateByQuat(scale(GRIP_LOCAL, glassScale), quat));
}

// Rotation that turns an arm hanging along its pivot's -y so it points along dir.
export function aimArmQuat(dir) {
  return quatFromUnitVectors([0, -1, 0], normalize(dir));
}
