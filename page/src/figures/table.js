// The long beer table with its checkered cloth, pretzels and the guests' mugs.

import { view } from '../globals.js';
import { TABLE_Y, TABLE_LEN, TABLE_CENTER_X } from './measures.js';
import { checkerTexture } from '../scene/textures.js';
import { mesh, halfTorusYZ } from './builders.js';
import { mergeParts } from './merge.js';
import { PRETZEL_CURVES, PRETZEL_TIPS, PRETZEL_JOINTS, saltParams } from './pretzel-shape.js';

const PRETZEL_SPOTS = [[-3.6, 0.65], [-1.2, -0.68], [1.6, 0.68], [3.9, -0.6], [-4.8, -0.62]];
const MUG_X = [-5.8, -2.6, 0.4, 2.7, 5.2];
const MUG_Z = -0.72;

export function buildTable() {
  const scene = view.scene;
  const wood = new THREE.MeshStandardMaterial({ color: 0x5a3820, roughness: 0.85 });

  scene.add(mesh(new THREE.BoxGeometry(TABLE_LEN, 0.14, 2.0), wood, TABLE_CENTER_X, TABLE_Y - 0.08, 0));

  const legH = TABLE_Y - 0.14;
  const legGeo = new THREE.BoxGeometry(0.14, legH, 0.14);
  const legDx = TABLE_LEN / 2 - 0.5;
  for (const sx of [-1, 1]) {
    for (const z of [-0.8, 0.8]) scene.add(mesh(legGeo, wood, TABLE_CENTER_X + sx * legDx, legH / 2, z));
  }

  const cloth = new THREE.MeshStandardMaterial({ map: checkerTexture(), roughness: 0.9 });
  scene.add(mesh(new THREE.BoxGeometry(TABLE_LEN + 0.1, 0.04, 2.2), cloth, TABLE_CENTER_X, TABLE_Y + 0.02, 0));

  // The hanging edges stop short of both table ends, so they never hide the
  // catcher lying past the edge.
  const edgeGeo = new THREE.PlaneGeometry(TABLE_LEN - 0.4, 0.3);
  for (const [z, tilt] of [[1.11, -0.12], [-1.11, 0.12]]) {
    const mat = new THREE.MeshStandardMaterial({ map: checkerTexture(), roughness: 0.9, side: THREE.DoubleSide });
    const edge = mesh(edgeGeo, mat, TABLE_CENTER_X, TABLE_Y - 0.15, z);
    edge.rotation.x = tilt;
    scene.add(edge);
  }

  for (const [x, z] of PRETZEL_SPOTS) scene.add(makePretzel(x, z));
  MUG_X.forEach((x, i) => scene.add(makeTableMug(x, i)));
}

let pretzelParts = null;

// The dough (three tubes, tip and joint spheres) is one shape shared by every
// pretzel; only the salt scatter differs from pretzel to pretzel.
function sharedPretzelParts() {
  if (pretzelParts) return pretzelParts;
  const curves = {};
  const dough = [];
  for (const [name, c] of Object.entries(PRETZEL_CURVES)) {
    curves[name] = new THREE.CatmullRomCurve3(c.points.map((p) => new THREE.Vector3(p[0], p[1], p[2] || 0)));
    dough.push({ geometry: new THREE.TubeGeometry(curves[name], c.tubular, c.radius, c.radial, false) });
  }
  const tipGeo = new THREE.SphereGeometry(0.066, 10, 8);
  const jointGeo = new THREE.SphereGeometry(0.072, 10, 8);
  for (const [x, y, z] of PRETZEL_TIPS) dough.push({ geometry: tipGeo, x, y, z });
  for (const [x, y, z] of PRETZEL_JOINTS) dough.push({ geometry: jointGeo, x, y, z });
  pretzelParts = {
    curves,
    doughGeo: mergeParts(dough),
    doughMat: new THREE.MeshStandardMaterial({ color: 0x9a5f2a, roughness: 0.75 }),
    saltMat: new THREE.MeshStandardMaterial({ color: 0xf5f0e0 }),
    saltGeo: new THREE.BoxGeometry(0.028, 0.018, 0.028),
  };
  return pretzelParts;
}

export function makePretzel(x, z) {
  const p = sharedPretzelParts();
  const g = new THREE.Group();
  g.add(new THREE.Mesh(p.doughGeo, p.doughMat));
  const salt = saltParams(Math.random).map((s) => {
    const pt = p.curves[s.curve].getPoint(s.u);
    return { geometry: p.saltGeo, x: pt.x + s.dx, y: pt.y + s.dy, z: pt.z + s.lift, rotZ: s.turn };
  });
  g.add(new THREE.Mesh(mergeParts(salt), p.saltMat));
  g.rotation.x = -Math.PI / 2;                // lay it flat on the cloth
  g.rotation.z = (Math.random() - 0.5) * 1.2; // turned in its own plane, up to ±0.6
  g.scale.setScalar(0.42);
  g.position.set(x, TABLE_Y + 0.075, z);
  return g;
}

let mugParts = null;

function sharedMugParts() {
  if (mugParts) return mugParts;
  mugParts = {
    bodyGeo: new THREE.CylinderGeometry(0.125, 0.11, 0.34, 16),
    bodyMat: new THREE.MeshStandardMaterial({ color: 0xe0a02a, roughness: 0.35 }),
    foamGeo: new THREE.CylinderGeometry(0.128, 0.125, 0.05, 16),
    foamMat: new THREE.MeshStandardMaterial({ color: 0xfff6e2, roughness: 0.9 }),
    handleGeo: halfTorusYZ(0.085, 0.022, 8, 16),
    handleMat: new THREE.MeshStandardMaterial({ color: 0xd7e7ee, roughness: 0.25 }),
  };
  return mugParts;
}

// A half-litre mug standing on the table; mug i is turned by (1.3·i) mod 3.
export function makeTableMug(x, i) {
  const p = sharedMugParts();
  const g = new THREE.Group();
  g.add(mesh(p.bodyGeo, p.bodyMat, 0, 0.17, 0));
  g.add(mesh(p.foamGeo, p.foamMat, 0, 0.365, 0));
  g.add(mesh(p.handleGeo, p.handleMat, 0, 0.17, 0.12));
  g.position.set(x, TABLE_Y + 0.04, MUG_Z);
  g.rotation.y = (1.3 * i) % 3;
  return g;
}
