// A new game: everything back to the beginning except the board identity.
// Timers of the old round and celebration still fire; they leave the new game
// alone (see the serial checks where they are scheduled).

import { game } from '../globals.js';
import {
  overLayerEl, resultBannerEl, prostBannerEl, swingMeterEl, showCredits, showThrowCount,
} from '../shell/index.js';
import { stopCameraTour } from '../scene/camera-tour.js';
import { acquireGlass, retireGlass } from '../figures/glass.js';
import { resetCrowd } from '../crowd/build.js';
import { resetScore } from './score-rules.js';
import { resetThrow } from './throw.js';
import { endCelebrate } from './celebration.js';

export function restartGame() {
  if (overLayerEl) overLayerEl.classList.remove('show');
  game.gameOver = false;
  resetScore(game);
  showCredits(0);
  showThrowCount(0);

  game.rescue = null;
  game.drinkAnimActive = false;
  game.drinkGlass = null;
  game.caughtGlass = null;
  resetThrow();
  stopCameraTour();

  for (const g of game.glassPool) retireGlass(g);
  game.glass = acquireGlass();

  resetCrowd(); // every guest home and standing, full energy, bars hidden

  for (const el of [resultBannerEl, prostBannerEl, swingMeterEl]) if (el) el.classList.remove('show');
  endCelebrate();
  game.state = 'idle';
}
