// The board at page start: its handlers, the first list request, and closing
// a shown list at the player's first press or key.

import { board } from '../globals.js';
import { els, lookUpBoardElements, boardShows, formShows } from './board-elements.js';
import { isOk, requestList } from './request.js';
import { TIER_STEP } from '../play/score-rules.js';
import {
  renderHighscore, showHighscoreLayer, hideHighscoreLayer, takeListAndSubtitle, followListAreaSize,
} from './board-list.js';
import { loadTierList } from './tier-buttons.js';
import { setupEntryForm } from './entry-form.js';
import { setupKeyboardFit } from './keyboard-fit.js';

// Closes a shown list; the form stays until it is sent or put off.
export function dismissHighscoreOnce() {
  if (boardShows() && !formShows()) hideHighscoreLayer();
}

// A press on the board goes no further than the board: on a tier button the
// board stays for the click, elsewhere it closes. The mouse-down that follows
// still reaches the game, so the closing press can begin a throw.
function onBoardPress(e) {
  if (formShows()) return;
  e.stopPropagation();
  if (e.target.closest && e.target.closest('.hs-tier-btn')) return;
  dismissHighscoreOnce();
}

export function setupBoard() {
  lookUpBoardElements();
  els.hsLayer.addEventListener('pointerdown', onBoardPress);
  window.addEventListener('pointerdown', dismissHighscoreOnce);
  window.addEventListener('keydown', dismissHighscoreOnce);
  setupEntryForm();
  setupKeyboardFit();
  followListAreaSize();
}

// Without an answer here the page plays on without boards for its whole life.
export function loadHighscoreAtStart() {
  return requestList(TIER_STEP).then((answer) => {
    if (!isOk(answer)) return;
    board.hsAvailable = true;
    takeListAndSubtitle(answer, TIER_STEP);
    renderHighscore();
    showHighscoreLayer();
    loadTierList();
  }, () => {});
}
