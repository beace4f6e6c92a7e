// Camera constants and the field-of-view rule. Pure: no THREE, no DOM.

export const DESIGN_ASPECT = 16 / 10; // the view is composed for this aspect
export const BASE_FOV = 36;           // vertical degrees at the design aspect or narrower
export const MAX_NARROWING = 1.5;     // wider than 2.4:1 the view no longer narrows
export const ROOF_Y = 6.4;

export const CAMERA_HOME = Object.freeze({
  pos: Object.freeze([0.9, 2.9, 21]),
  look: Object.freeze([0.9, 1.05, -1.5]),
});

// Vertical field of view in degrees for a view of the given aspect (w/h).
// Wider than the design aspect the view narrows vertically, so the table keeps
// filling the width and only floor and roof are cut.
export function fovForAspect(aspect) {
  if (!(aspect > DESIGN_ASPECT)) return BASE_FOV;
  const narrow = Math.min(aspect / DESIGN_ASPECT, MAX_NARROWING);
  const halfBase = (BASE_FOV / 2) * Math.PI / 180;
  return 2 * Math.atan(Math.tan(halfBase) / narrow) * 180 / Math.PI;
}
