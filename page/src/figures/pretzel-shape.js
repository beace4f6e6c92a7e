// Pretzel outline in its own plane (x across, y up the loop, z out of the
// plane). Pure data and the salt scatter, no THREE.

const RIGHT_ARM = [
  [0.42, -0.13], [0.50, 0.08], [0.46, 0.28], [0.31, 0.39], [0.14, 0.34],
  [0.04, 0.18], [0.00, 0.04, -0.045], [-0.10, -0.09, -0.02], [-0.23, -0.18],
];

// Mirrored in x with the z offsets negated, so the arms cross over each other.
const LEFT_ARM = RIGHT_ARM.map(([x, y, z]) => [-x, y, z ? -z : undefined]);

export const PRETZEL_CURVES = {
  belly: {
    points: [[0.42, -0.13], [0.31, -0.27], [0.11, -0.34], [-0.11, -0.34], [-0.31, -0.27], [-0.42, -0.13]],
    radius: 0.08, tubular: 24, radial: 9, salt: 4, lift: 0.075,
  },
  rightArm: { points: RIGHT_ARM, radius: 0.058, tubular: 48, radial: 8, salt: 6, lift: 0.055 },
  leftArm: { points: LEFT_ARM, radius: 0.058, tubular: 48, radial: 8, salt: 6, lift: 0.055 },
};

export const PRETZEL_TIPS = [[0.23, -0.18, 0.01], [-0.23, -0.18, 0.01]];
export const PRETZEL_JOINTS = [[0.42, -0.13, 0], [-0.42, -0.13, 0]];

const SALT_JITTER = 0.025;

// Salt grains: curve parameter, in-plane jitter, lift off the dough, turn.
export function saltParams(random) {
  const out = [];
  for (const [curve, c] of Object.entries(PRETZEL_CURVES)) {
    for (let i = 0; i < c.salt; i++) {
      out.push({
        curve,
        u: 0.12 + 0.15 * i,
        dx: (random() * 2 - 1) * SALT_JITTER,
        dy: (random() * 2 - 1) * SALT_JITTER,
        lift: c.lift,
        turn: random() * Math.PI * 2,
      });
    }
  }
  return out;
}
