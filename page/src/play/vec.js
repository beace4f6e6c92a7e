// Small vector and quaternion helpers on plain arrays ([x, y, z], [x, y, z, w]),
// so pose maths can run without three.js.

export const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
export const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
export const scale = (a, s) => [a[0] * s, a[1] * s, a[2] * s];
export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const cross = (a, b) => [
  a[1] * b[2] - a[2] * b[1],
  a[2] * b[0] - a[0] * b[2],
  a[0] * b[1] - a[1] * b[0],
];
export const length = (a) => Math.sqrt(dot(a, a));
export const lerp = (a, b, f) => [a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f];

export function normalize(a) {
  const len = length(a);
  return len > 1e-12 ? scale(a, 1 / len) : [0, 0, 0];
}

// Component of a perpendicular to the unit vector n.
export function perpendicular(a, n) {
  return sub(a, scale(n, dot(a, n)));
}

// Quaternion of the rotation matrix whose columns are the unit vectors x, y, z.
export function quatFromBasis(x, y, z) {
  const m11 = x[0], m12 = y[0], m13 = z[0];
  const m21 = x[1], m22 = y[1], m23 = z[1];
  const m31 = x[2], m32 = y[2], m33 = z[2];
  const trace = m11 + m22 + m33;
  if (trace > 0) {
    const s = 0.5 / Math.sqrt(trace + 1);
    return [(m32 - m23) * s, (m13 - m31) * s, (m21 - m12) * s, 0.25 / s];
  }
  if (m11 > m22 && m11 > m33) {
    const s = 2 * Math.sqrt(1 + m11 - m22 - m33);
    return [0.25 * s, (m12 + m21) / s, (m13 + m31) / s, (m32 - m23) / s];
  }
  if (m22 > m33) {
    const s = 2 * Math.sqrt(1 + m22 - m11 - m33);
    return [(m12 + m21) / s, 0.25 * s, (m23 + m32) / s, (m13 - m31) / s];
  }
  const s = 2 * Math.sqrt(1 + m33 - m11 - m22);
  return [(m13 + m31) / s, (m23 + m32) / s, 0.25 * s, (m21 - m12) / s];
}

export function quatAxisAngle(axis, angle) {
  const n = normalize(axis);
  const s = Math.sin(angle / 2);
  return [n[0] * s, n[1] * s, n[2] * s, Math.cos(angle / 2)];
}

export function rotateByQuat(v, q) {
  const [qx, qy, qz, qw] = q;
  // v' = v + 2w(q×v) + 2q×(q×v)
  const t = scale(cross([qx, qy, qz], v), 2);
  return add(add(v, scale(t, qw)), cross([qx, qy, qz], t));
}

// Shortest rotation taking unit vector a onto unit vector b.
export function quatFromUnitVectors(a, b) {
  let r = dot(a, b) + 1;
  let q;
  if (r < 1e-9) {
    // Opposite vectors: turn half a circle about any axis perpendicular to a.
    r = 0;
    q = Math.abs(a[0]) > Math.abs(a[2]) ? [-a[1], a[0], 0, r] : [0, -a[2], a[1], r];
  } else {
    const c = cross(a, b);
    q = [c[0], c[1], c[2], r];
  }
  const len = Math.hypot(q[0], q[1], q[2], q[3]);
  return q.map((v) => v / len);
}
