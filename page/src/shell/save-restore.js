// The game API's state half: getState for the periodic save, setState for the
// restore at attach.

import { game, sound } from '../globals.js';
import { stateFromGame, coerceSavedState } from './state-format.js';
import { showCredits, showThrowCount } from './hud.js';
import { muteFromRestore } from './sound.js';

export function getState() {
  return stateFromGame(game, sound);
}

// Only the score, the board identity and mute come back; the scene starts fresh.
export function setState(st) {
  const saved = coerceSavedState(st);
  if (!saved) return;
  game.credits = saved.credits;
  game.throwCount = saved.throwCount;
  game.nextTier = saved.nextTier;
  game.pendingTier = saved.nextTier;
  showCredits(saved.credits);
  showThrowCount(saved.throwCount);
  if (saved.identity) game.hsIdentity = saved.identity;
  if (saved.muted) muteFromRestore();
}
