// One button per mark with entries; a click shows that mark's list. Failing
// requests are ignored: the board keeps what it shows.

import { board } from '../globals.js';
import { els } from './board-elements.js';
import { isOk, requestList, requestTiers, tiersOf } from './request.js';
import { renderHighscore, takeListAndSubtitle, measureAtAreaHeight } from './board-list.js';

const ignore = () => {};

function drawTierButtons() {
  const box = els.hsTiers;
  box.replaceChildren();
  const tiers = board.hsTierList;
  if (tiers.length < 2) {
    box.hidden = true;
    return;
  }
  for (const tier of tiers) {
    const btn = document.createElement('button');
    btn.type = 'button';
    btn.className = 'hs-tier-btn';
    if (String(tier) === String(board.shownTier)) btn.classList.add('on');
    btn.textContent = String(tier);
    btn.addEventListener('click', () => showTier(tier));
    box.append(btn);
  }
  box.hidden = false;
}

// The buttons take room from the list area (or give it back): the shown rows
// are measured at once, not only at the engine's next rendering update.
export function renderTierButtons() {
  drawTierButtons();
  measureAtAreaHeight();
}

export function showTier(tier) {
  return requestList(tier).then((answer) => {
    if (!isOk(answer)) return;
    takeListAndSubtitle(answer, tier);
    renderHighscore();
    renderTierButtons();
  }, ignore);
}

export function loadTierList() {
  return requestTiers().then((answer) => {
    if (!isOk(answer)) return;
    board.hsTierList = tiersOf(answer);
    renderTierButtons();
  }, ignore);
}
