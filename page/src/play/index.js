// Play hooks that the start-up sequence and the frame loop call.

import { overRestartBtn } from '../shell/index.js';
import { setupThrowInput, stepThrowArm } from './throw.js';
import { stepGlasses, drawSweetSpot } from './round.js';
import { stepCatcherDrink, stepCatcherMood } from './celebration.js';
import { updateRescue } from './rescue.js';
import { restartGame } from './restart.js';

// Start-up: round state, swing-meter band, pointer handlers, game-over panel.
export function setupPlay() {
  drawSweetSpot();
  setupThrowInput();
  if (overRestartBtn) overRestartBtn.addEventListener('click', restartGame);
}

export { restartGame, stepGlasses, stepCatcherDrink, updateRescue, stepThrowArm, stepCatcherMood };
