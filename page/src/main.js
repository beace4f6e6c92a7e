// Game script entry: start-up sequence and the frame loop.
// Bundled as one strict-mode function scope; THREE is the global from three.min.js.

import { view, game } from './globals.js';
import {
  setupHud, setupSound, showStageMessage, hideStageMessage, getState, setState,
} from './shell/index.js';
import { createSceneAndCamera } from './scene/scene.js';
import { createRenderer, mountRenderer, resize } from './scene/renderer.js';
import { addLights } from './scene/lights.js';
import { buildTent } from './scene/tent.js';
import { stepCameraTour } from './scene/camera-tour.js';
import { LIBRARY_MISSING, WEBGL_MISSING } from './scene/messages.js';
import { buildTable } from './figures/table.js';
import { acquireGlass } from './figures/glass.js';
import { buildThrower } from './figures/thrower.js';
import { buildCatcher } from './figures/catcher.js';
import { buildCrowd } from './crowd/build.js';
import { placeEnergyBars } from './crowd/energy-bars.js';
import { animateCrowd } from './crowd/animate.js';
import {
  setupPlay, restartGame,
  stepGlasses, stepCatcherDrink, updateRescue, stepThrowArm, stepCatcherMood,
} from './play/index.js';
import { setupBoard, loadHighscoreAtStart } from './board/start-up.js';

const MAX_STEP = 0.05; // the physics never integrates more than this per frame

// One frame of the game, steps in fixed order.
function tick(dt) {
  if (game.state === 'rolling') stepGlasses(dt);
  stepCatcherDrink();
  updateRescue();
  stepThrowArm();          // may launch the glass; its first physics step is next frame
  stepCameraTour();
  stepCatcherMood();       // head bob while celebrating, hand tap while idle
  placeEnergyBars();
  animateCrowd();
  view.renderer.render(view.scene, view.camera);
}

function animate() {
  requestAnimationFrame(animate);
  const step = view.clock.getDelta();
  if (view.contextLost) return; // the step read above is discarded
  tick(Math.min(step, MAX_STEP));
}

function start() {
  setupHud();
  setupSound();
  game.credits = 0;
  game.throwCount = 0;

  if (typeof THREE === 'undefined') {
    showStageMessage(LIBRARY_MISSING.title, LIBRARY_MISSING.lines);
    return;
  }

  createSceneAndCamera();

  try {
    view.renderer = createRenderer();
  } catch (err) {
    showStageMessage(WEBGL_MISSING.title, WEBGL_MISSING.lines);
    return;
  }
  mountRenderer(showStageMessage, hideStageMessage);

  addLights();
  buildTent();
  buildTable();
  game.glass = acquireGlass();
  buildThrower();
  buildCatcher();
  buildCrowd();

  resize();

  setupPlay();
  setupBoard();
  loadHighscoreAtStart(); // answers arrive after attach at the earliest

  view.clock = new THREE.Clock();
  window.humpenflugHost.attach({ restart: restartGame, getState, setState });

  animate();
}

start();
