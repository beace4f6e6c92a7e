// Energy of the front-row guests and the look of their bars. Pure.

export const ENERGY_MAX = 50;
export const ENERGY_PER_BEER = 10; // five glasses and a guest is down
export const BAR_FILL_WIDTH = 0.72;

// Fill shrinks towards its left end; green when full, yellow halfway, red empty.
export function energyBarLook(energy) {
  const f = Math.min(1, Math.max(0, energy / ENERGY_MAX));
  return {
    scaleX: Math.max(0.001, f),
    offsetX: -(BAR_FILL_WIDTH / 2) * (1 - f),
    hue: 0.33 * f,
    saturation: 0.72,
    lightness: 0.46,
  };
}
