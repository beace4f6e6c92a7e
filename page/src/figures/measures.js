// Measures of the table, the glass and the two main figures that the physics
// and the scenes read. Pure: no THREE, no DOM.

export const TABLE_Y = 0.95;
export const START_X = -6.4;
export const EDGE_X = 6.0;
export const TABLE_LEFT_X = START_X - 0.3;
export const TABLE_RIGHT_X = EDGE_X;
export const TABLE_LEN = TABLE_RIGHT_X - TABLE_LEFT_X;
export const TABLE_CENTER_X = (TABLE_LEFT_X + TABLE_RIGHT_X) / 2;
export const GLASS_REST_Y = TABLE_Y + 0.07;
export const GLASS_START = Object.freeze([START_X, GLASS_REST_Y, 0]);
export const GLASS_DIAM = 0.47;
export const MOUTH_TOL = 0.85;

// The thrower stands beside the table's left end.
export const THROWER_POS = Object.freeze([TABLE_LEFT_X - 0.42, 0, 0]);
export const THROWER_TURN = 0.32;
export const THROWER_SCALE = 1.35;

// The catcher lies on his back past the drop-off edge.
export const CATCHER_POS = Object.freeze([EDGE_X + 0.5, 0, 0.02]);
export const CATCHER_SCALE = 1.35;

// Catcher's face frame, in catcher space: every face feature sits on one face
// direction so that they read as one face turned to the camera and tipped up.
export const HEAD_CENTER = Object.freeze([-0.05, 0.34, 0]);
export const FACE_N = Object.freeze([0, 0.451, 0.893]);  // out of the face
export const FACE_U = Object.freeze([0, 0.893, -0.451]); // up towards the forehead
export const FACE_R = Object.freeze([1, 0, 0]);          // across the face

export function facePoint(nAmt, uAmt, rAmt) {
  return [0, 1, 2].map((k) => HEAD_CENTER[k] + nAmt * FACE_N[k] + uAmt * FACE_U[k] + rAmt * FACE_R[k]);
}

export const MOUTH_POINT = Object.freeze(facePoint(0.185, -0.10, 0));

// The catch target: the mouth with the catcher's scale applied to x and y.
// The physics runs in the x-y plane, so the mouth's depth plays no part.
export const MOUTH_WORLD_OFFSET = Object.freeze([MOUTH_POINT[0] * CATCHER_SCALE, MOUTH_POINT[1] * CATCHER_SCALE]);
export const MOUTH_X = CATCHER_POS[0] + MOUTH_WORLD_OFFSET[0];
export const MOUTH_Y = MOUTH_WORLD_OFFSET[1];
