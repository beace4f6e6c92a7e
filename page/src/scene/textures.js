// Canvas textures, drawn once into an off-screen 2D canvas.

function canvas2d(w, h) {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return { c, g: c.getContext('2d') };
}

function hex(n) {
  return '#' + n.toString(16).padStart(6, '0');
}

function wrapRepeat(tex, rx, ry) {
  tex.wrapS = THREE.RepeatWrapping;
  tex.wrapT = THREE.RepeatWrapping;
  tex.repeat.set(rx, ry);
  return tex;
}

const PLANKS = 9;
const PLANK_BASE = 0x5c3f26;
const PLANK_LIGHTEN = 0x0a0704;
const PLANK_DARKEN = 0x040302;
const GRAIN_PER_PLANK = 14;

// Floor boards: alternating shades, a dark seam on top of each, faint grain.
export function plankTexture() {
  const size = 512;
  const { c, g } = canvas2d(size, size);
  const h = size / PLANKS;
  for (let i = 0; i < PLANKS; i++) {
    const y = i * h;
    g.fillStyle = hex(i % 2 === 0 ? PLANK_BASE + PLANK_LIGHTEN : PLANK_BASE - PLANK_DARKEN);
    g.fillRect(0, y, size, h);
    g.fillStyle = 'rgba(0,0,0,0.35)';
    g.fillRect(0, y, size, 2);
    g.fillStyle = 'rgba(255,255,255,0.04)';
    for (let k = 0; k < GRAIN_PER_PLANK; k++) {
      const len = 20 + Math.random() * 40;
      const gx = Math.random() * (size - len);
      const gy = y + 2 + Math.random() * (h - 5); // 1 px stroke, 2 px clear of both edges
      g.fillRect(gx, gy, len, 1);
    }
  }
  const tex = wrapRepeat(new THREE.CanvasTexture(c), 10, 10);
  tex.anisotropy = 4;
  return tex;
}

// Vertical stripes, even index colorA, odd colorB.
export function stripeTexture(colorA, colorB, stripes) {
  const size = 256;
  const { c, g } = canvas2d(size, size);
  const w = size / stripes;
  for (let i = 0; i < stripes; i++) {
    g.fillStyle = i % 2 === 0 ? colorA : colorB;
    g.fillRect(i * w, 0, Math.ceil(w), size);
  }
  return wrapRepeat(new THREE.CanvasTexture(c), 6, 1);
}

function drawChecker(size, cells, colorEven, colorOdd) {
  const { c, g } = canvas2d(size, size);
  const s = size / cells;
  for (let i = 0; i < cells; i++) {
    for (let j = 0; j < cells; j++) {
      g.fillStyle = (i + j) % 2 === 0 ? colorEven : colorOdd;
      g.fillRect(i * s, j * s, Math.ceil(s), Math.ceil(s));
    }
  }
  return c;
}

export const CHECK_BLUE = '#1e4c8a';
export const CHECK_WHITE = '#fbf5e6';

// Banner pattern: 4 x 4 cells, not repeated.
export function bannerTexture() {
  return new THREE.CanvasTexture(drawChecker(128, 4, CHECK_BLUE, CHECK_WHITE));
}

// Table cloth: 10 x 10 squares, repeated along the table.
export function checkerTexture() {
  const tex = wrapRepeat(new THREE.CanvasTexture(drawChecker(512, 10, CHECK_BLUE, CHECK_WHITE)), 7, 1.6);
  tex.anisotropy = 4;
  return tex;
}
