// Floating energy bars over the front-row guests.

import { view, crowd } from '../globals.js';
import { energyBarLook } from './energy.js';

const BAR_HEIGHT = 2.25; // above the guest's feet, times his scale

let bgGeo = null;
let fillGeo = null;
let bgMat = null;

// A hidden bar placed directly in the scene; its fill has a material of its
// own so that every bar has its own colour.
export function makeEnergyBar() {
  bgGeo = bgGeo || new THREE.PlaneGeometry(0.8, 0.15);
  fillGeo = fillGeo || new THREE.PlaneGeometry(0.72, 0.09);
  bgMat = bgMat || new THREE.MeshBasicMaterial({
    color: 0x1b1208, transparent: true, opacity: 0.75, side: THREE.DoubleSide,
  });
  const bar = new THREE.Group();
  bar.add(new THREE.Mesh(bgGeo, bgMat));
  bar.fillRef = new THREE.Mesh(fillGeo, new THREE.MeshBasicMaterial({ side: THREE.DoubleSide }));
  bar.fillRef.position.z = 0.002;
  bar.add(bar.fillRef);
  bar.visible = false;
  view.scene.add(bar);
  return bar;
}

export function setEnergyBar(fig) {
  const bar = fig.energyBar;
  if (!bar) return;
  const look = energyBarLook(fig.energy);
  bar.fillRef.scale.x = look.scaleX;
  bar.fillRef.position.x = look.offsetX;
  bar.fillRef.material.color.setHSL(look.hue, look.saturation, look.lightness);
  bar.visible = crowd.energyBarsVisible && !fig.downed;
}

export function showEnergyBars(on) {
  crowd.energyBarsVisible = !!on;
  for (const fig of crowd.crowdFigures) if (fig.energyBar) setEnergyBar(fig);
}

// Frame step: bars follow their guests and face the camera, although the
// front row has its back to it.
export function placeEnergyBars() {
  const q = view.camera.quaternion;
  for (const fig of crowd.crowdFigures) {
    const bar = fig.energyBar;
    if (!bar || !bar.visible) continue;
    bar.position.copy(fig.position);
    bar.position.y += BAR_HEIGHT * fig.scale.y;
    bar.quaternion.copy(q);
  }
}
