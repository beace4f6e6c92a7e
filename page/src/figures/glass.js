// The beer glass ("Maß"): model, pool and reset. The origin is the bottom of
// the base; the handle is on the +z side. All glasses share geometry and
// materials, so a glass costs a group and seven meshes.

import { view, game } from '../globals.js';
import { GLASS_START, GLASS_REST_Y } from './measures.js';
import { setBeerLevel } from './beer-level.js';
import { mesh, halfTorusYZ } from './builders.js';

export { setBeerLevel };

let parts = null;

function sharedParts() {
  if (parts) return parts;
  const handleMat = new THREE.MeshStandardMaterial({ color: 0xd7e7ee, roughness: 0.25, metalness: 0.05 });
  parts = {
    wallGeo: new THREE.CylinderGeometry(0.24, 0.21, 0.62, 16, 1, true),
    wallMat: new THREE.MeshPhysicalMaterial({
      color: 0xdfeef5, transparent: true, opacity: 0.35, roughness: 0.05, metalness: 0, transmission: 0.5,
    }),
    beerGeo: new THREE.CylinderGeometry(0.225, 0.20, 0.46, 16),
    beerMat: new THREE.MeshStandardMaterial({ color: 0xe8a020, roughness: 0.3 }),
    foamGeo: new THREE.CylinderGeometry(0.235, 0.225, 0.10, 16),
    foamMat: new THREE.MeshStandardMaterial({ color: 0xfff8e8, roughness: 0.9 }),
    baseGeo: new THREE.CylinderGeometry(0.235, 0.235, 0.03, 16),
    baseMat: new THREE.MeshStandardMaterial({ color: 0xcfe4ee, transparent: true, opacity: 0.55, roughness: 0.1 }),
    handleGeo: halfTorusYZ(0.14, 0.032, 10, 22),
    capGeo: new THREE.SphereGeometry(0.034, 10, 8),
    handleMat,
  };
  return parts;
}

// A new glass joins the pool; acquireGlass puts it at the start with resetGlass.
function makeGlass() {
  const p = sharedParts();
  const g = new THREE.Group();
  g.add(mesh(p.wallGeo, p.wallMat, 0, 0.31, 0));
  g.beerRef = mesh(p.beerGeo, p.beerMat);
  g.foamRef = mesh(p.foamGeo, p.foamMat);
  g.add(g.beerRef, g.foamRef);
  g.add(mesh(p.baseGeo, p.baseMat, 0, 0.015, 0));
  g.add(mesh(p.handleGeo, p.handleMat, 0, 0.31, 0.215));
  g.add(mesh(p.capGeo, p.handleMat, 0, 0.45, 0.225));
  g.add(mesh(p.capGeo, p.handleMat, 0, 0.17, 0.215));
  view.scene.add(g);
  game.glassPool.push(g);
  return g;
}

// Back at the thrower's end, upright and full.
export function resetGlass(g) {
  g.gx = GLASS_START[0];
  g.gy = GLASS_REST_Y;
  g.gv = 0;
  g.gvy = 0;
  g.grot = 0;
  g.gmode = 'rest';
  g.visible = true;
  g.scale.set(1, 1, 1);
  g.rotation.set(0, 0, 0);
  g.position.set(g.gx, g.gy, 0);
  setBeerLevel(g, 1);
  return g;
}

// Reuse the earliest retired glass; the pool grows only when none is left.
export function acquireGlass() {
  const reused = game.glassPool.find((g) => g.gmode === 'gone');
  return resetGlass(reused || makeGlass());
}

export function retireGlass(g) {
  g.gmode = 'gone';
  g.visible = false;
  g.gv = 0;
  g.gvy = 0;
}
