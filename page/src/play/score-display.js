// Credits on the ticket and the end of the game.

import { game } from '../globals.js';
import { overLayerEl, overSubEl, showCredits } from '../shell/index.js';
import { showEnergyBars } from '../crowd/energy-bars.js';
import { awardCredits, strandedGlasses, isGameOver, gameOverText, HIT_CREDITS } from './score-rules.js';

export function awardHit() {
  awardCredits(game, HIT_CREDITS);
  showCredits(game.credits);
}

// True when the game has just ended; shows the game-over panel.
export function checkGameOver() {
  const n = strandedGlasses(game.glassPool, game.glass);
  if (!isGameOver(n)) return false;
  game.gameOver = true;
  showEnergyBars(false);
  if (overSubEl) overSubEl.textContent = gameOverText(n, game.credits, game.throwCount);
  if (overLayerEl) overLayerEl.classList.add('show');
  return true;
}
