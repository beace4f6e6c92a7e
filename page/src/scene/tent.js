// The beer tent around the table: plank floor, striped roof, trusses and posts,
// two sagging strings of lights and checkered banners. Built once.

import { view } from '../globals.js';
import { ROOF_Y } from './view-rules.js';
import { plankTexture, stripeTexture, bannerTexture } from './textures.js';
import { stringLightPoints } from './tent-layout.js';
import { mergeParts } from '../figures/merge.js';

const BEAM_X = [-18, -12, -6, 0, 6, 12, 18];
const BANNER_X = [-9, -3, 4, 10];

export function buildTent() {
  const scene = view.scene;

  const floor = new THREE.Mesh(
    new THREE.PlaneGeometry(60, 60),
    new THREE.MeshStandardMaterial({ map: plankTexture(), roughness: 1 }),
  );
  floor.rotation.x = -Math.PI / 2;
  floor.position.y = -0.02;
  scene.add(floor);

  const roof = new THREE.Mesh(
    new THREE.PlaneGeometry(48, 34),
    new THREE.MeshStandardMaterial({
      map: stripeTexture('#e8dfc8', '#1e4c8a', 16), roughness: 0.9, side: THREE.DoubleSide,
    }),
  );
  roof.rotation.x = Math.PI / 2;
  roof.position.set(0, ROOF_Y, -6);
  scene.add(roof);

  // Trusses and posts never move: one merged shape, one draw call.
  const trussGeo = new THREE.BoxGeometry(0.18, 0.18, 34);
  const postGeo = new THREE.CylinderGeometry(0.14, 0.16, ROOF_Y, 8);
  const timber = [];
  for (const x of BEAM_X) {
    timber.push({ geometry: trussGeo, x, y: ROOF_Y - 0.05, z: -6 });
    timber.push({ geometry: postGeo, x, y: ROOF_Y / 2, z: -21.5 });
  }
  scene.add(new THREE.Mesh(mergeParts(timber), new THREE.MeshStandardMaterial({ color: 0x3a2716, roughness: 0.8 })));

  addStringLights(scene, -16, 16, ROOF_Y - 1.6, -3, 10);
  addStringLights(scene, -16, 16, ROOF_Y - 1.2, 1, 10);

  const bannerGeo = new THREE.PlaneGeometry(1.4, 1.9);
  const bannerMat = new THREE.MeshStandardMaterial({
    map: bannerTexture(), roughness: 0.9, side: THREE.DoubleSide,
  });
  for (const x of BANNER_X) {
    const banner = new THREE.Mesh(bannerGeo, bannerMat);
    banner.position.set(x, ROOF_Y - 2.6, -5);
    scene.add(banner);
  }
}

let wireMat = null;
let bulbMat = null;
let bulbGeo = null;

function addStringLights(scene, xStart, xEnd, y, z, count) {
  wireMat = wireMat || new THREE.LineBasicMaterial({ color: 0x2a1c10 });
  bulbMat = bulbMat || new THREE.MeshBasicMaterial({ color: 0xffe1a0 });
  bulbGeo = bulbGeo || new THREE.SphereGeometry(0.055, 6, 6);
  const points = stringLightPoints(xStart, xEnd, y, z, count);
  const wire = points.map((p) => new THREE.Vector3(p[0], p[1], p[2]));
  scene.add(new THREE.Line(new THREE.BufferGeometry().setFromPoints(wire), wireMat));
  // The bulbs of one string are merged into one shape.
  const bulbs = points.map(([x, by, bz]) => ({ geometry: bulbGeo, x, y: by, z: bz }));
  scene.add(new THREE.Mesh(mergeParts(bulbs), bulbMat));
}
