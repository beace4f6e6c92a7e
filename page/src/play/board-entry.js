// Entry for a reached mark. Without a high-score service the waiting entry is
// dropped at the reset; the mark itself stays counted.

import { game } from '../globals.js';

export function openHighscoreForm() {
  game.hsPending = false;
}
