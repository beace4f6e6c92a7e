// Tent lighting: warm hemisphere, two directional lights and two lamp glows.
// None casts shadows.

import { view } from '../globals.js';

export function addLights() {
  const scene = view.scene;

  const hemi = new THREE.HemisphereLight(0xffdcac, 0x3a2814, 0.85);
  scene.add(hemi);

  const sun = new THREE.DirectionalLight(0xffe0b0, 1.05);
  sun.position.set(-6, 9, 6);
  scene.add(sun); // its default target is the origin

  const fill = new THREE.DirectionalLight(0xffb066, 0.5);
  fill.position.set(6, 4, -4);
  scene.add(fill);

  const lampGlow = new THREE.PointLight(0xffcf82, 1.1, 26, 2);
  lampGlow.position.set(0.5, 5, 2);
  scene.add(lampGlow);

  const lampGlow2 = new THREE.PointLight(0xffcf82, 0.7, 22, 2);
  lampGlow2.position.set(0.5, 4.5, -4);
  scene.add(lampGlow2);
}
