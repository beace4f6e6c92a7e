// One round: physics steps, the outcome, the result banner and the round reset.

import { game, crowd } from '../globals.js';
import {
  resultBannerEl, swingMeterEl, sweetspotEl, playSfx, showThrowCount,
} from '../shell/index.js';
import { acquireGlass, retireGlass } from '../figures/glass.js';
import { GLASS_START, GLASS_REST_Y } from '../figures/measures.js';
import { showEnergyBars } from '../crowd/energy-bars.js';
import { stepPhysics, roundOutcome, SWEET_SPOT } from './physics.js';
import { pickRescue } from './rescue-pick.js';
import { CELEBRATE_MS, RESCUE_MS } from './timelines.js';
import { awardHit, checkGameOver } from './score-display.js';
import { celebrate } from './celebration.js';
import { startRescue, endRescue } from './rescue.js';
import { openHighscoreForm } from '../board/entry-form.js';

const BANNER_MS = 1500;
const HIT_RESET_MS = CELEBRATE_MS + 200;
const STRANDED_RESET_MS = 1600;

function poseGlass(g) {
  if (g.gmode === 'rest' || g.gmode === 'slide') {
    g.position.set(g.gx, GLASS_REST_Y, 0);
    g.rotation.set(0, 0, 0);
  } else if (g.gmode === 'fly' || g.gmode === 'floor') {
    g.position.set(g.gx, g.gy, 0);
    g.rotation.set(0, 0, -g.grot); // tumbling forward, towards +x
  }
}

function retireFloorGlasses() {
  for (const g of game.glassPool) if (g.gmode === 'floor') retireGlass(g);
}

// Frame step while the round rolls: physics, poses, and the round end.
export function stepGlasses(dt) {
  const pool = game.glassPool;
  const { caught, landed } = stepPhysics(pool, dt);
  for (let i = 0; i < landed.length; i++) playSfx('glasbruch');
  if (caught) game.caughtGlass = caught;
  for (const g of pool) poseGlass(g);

  const outcome = roundOutcome(pool, caught);
  if (!outcome) return;
  game.state = 'result';
  if (outcome === 'hit') {
    retireFloorGlasses();
    awardHit();
    playSfx('applaus');
    celebrate(caught);
    showResult(true, 'Volltreffer!', '+20 Credits', HIT_RESET_MS);
  } else if (outcome === 'over') {
    retireFloorGlasses();
    game.glass = acquireGlass();
    showResult(false, 'Drüber hinweg!', '+0 Credits', BANNER_MS);
  } else {
    const pair = pickRescue(pool, crowd.crowdFigures);
    if (pair) {
      showEnergyBars(true);
      startRescue(pair.fig, pair.glass);
      showResult(false, 'Zu schwach!', 'Der Nachbar trinkt sie aus', RESCUE_MS);
    } else {
      game.glass = acquireGlass(); // the stopped glass stays: it is stranded now
      showResult(false, 'Zu schwach!', 'Keiner mehr da - sie bleibt stehen', STRANDED_RESET_MS);
    }
  }
}

function span(text, className, id) {
  const el = document.createElement('span');
  el.textContent = text;
  if (className) el.className = className;
  if (id) el.id = id;
  return el;
}

// Shows the outcome, counts the throw and schedules the banner hide and the reset.
// Both timers leave alone a round launched after this one.
export function showResult(hit, label, sub, resetDelay = HIT_RESET_MS) {
  game.state = 'result';
  if (resultBannerEl) {
    resultBannerEl.replaceChildren(span(label), span(sub, 'credits', 'resultCredits'));
    resultBannerEl.classList.add('show');
    resultBannerEl.classList.toggle('miss', !hit);
  }
  game.throwCount += 1;
  showThrowCount(game.throwCount);

  const round = game.roundSerial;
  setTimeout(() => {
    if (round !== game.roundSerial) return;
    if (resultBannerEl) resultBannerEl.classList.remove('show');
    if (swingMeterEl) swingMeterEl.classList.remove('show');
  }, BANNER_MS);
  setTimeout(() => {
    if (round === game.roundSerial) resetRound();
  }, resetDelay);
}

function resetRound() {
  game.state = 'idle';
  game.drinkAnimActive = false;
  if (game.drinkGlass) {
    retireGlass(game.drinkGlass);
    game.drinkGlass = null;
  }
  endRescue();
  const g = game.glass;
  if (g.gmode !== 'rest' || Math.abs(g.gx - GLASS_START[0]) > 0.01) game.glass = acquireGlass();
  if (checkGameOver()) return;
  if (game.hsPending) openHighscoreForm();
}

// The band of launch speeds that reach the mouth, drawn once into the meter.
export function drawSweetSpot() {
  if (!sweetspotEl) return;
  sweetspotEl.style.left = SWEET_SPOT.leftPercent + '%';
  sweetspotEl.style.width = SWEET_SPOT.widthPercent + '%';
}
