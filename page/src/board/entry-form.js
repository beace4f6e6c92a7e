// Entering a reached mark: the first time through the form, afterwards
// automatically under the identity the player gave (or the saved state brought).

import { game, board } from '../globals.js';
import { els, setHeading } from './board-elements.js';
import {
  BOARD_TITLE, FOOT_START, FOOT_CONTINUE, FOOT_FORM, NAMES_MISSING, ENTRY_FAILED, SERVICE_SAID_NO,
  SUBMIT_LABEL, SUBMIT_BUSY, tierLabel, formTitle, formSubtitle, placeSubtitle, listSubtitle,
} from './board-texts.js';
import { entryBody, isOk, isPrintable, requestEntry } from './request.js';
import {
  renderHighscore, showHighscoreLayer, hideHighscoreLayer, showListArea, takeList,
} from './board-list.js';
import { loadTierList } from './tier-buttons.js';

const MIN_NAME_LENGTH = 2;

// The mark and throws the open form stands for. A restart while the form is
// open resets the score, yet the entry still names the mark that was reached.
let formMark = null;

// Sends an entry and shows the answer. onError comes from the form; an
// automatic entry that fails just leaves the board closed.
export function submitScore(person, tier, onError, throws = game.throwsAtWin) {
  const failed = (err) => {
    if (onError) onError(err);
    else hideHighscoreLayer();
  };
  return requestEntry(entryBody(person, throws, game.credits, tier)).then((answer) => {
    if (!isOk(answer)) {
      failed(new Error(answer && answer.error && isPrintable(answer.error) ? String(answer.error) : SERVICE_SAID_NO));
      return;
    }
    game.hsIdentity = person;
    const shown = takeList(answer, tier);
    showListArea();
    // A place that cannot be shown leaves the list's own subtitle.
    const subtitle = isPrintable(answer.rank) ? placeSubtitle(answer.rank, throws) : listSubtitle(shown);
    setHeading(tierLabel(shown), subtitle, FOOT_CONTINUE);
    showHighscoreLayer();
    renderHighscore(answer.id);
    loadTierList();
  }, failed);
}

export function openHighscoreForm() {
  game.hsPending = false;
  if (!board.hsAvailable) return;
  if (game.hsIdentity) {
    submitScore(game.hsIdentity, game.pendingTier);
    return;
  }
  formMark = { tier: game.pendingTier, throws: game.throwsAtWin };
  setHeading(formTitle(formMark.tier), formSubtitle(formMark.throws), FOOT_FORM);
  els.hsForm.hidden = false;
  els.hsViewport.hidden = true;
  els.hsTiers.hidden = true;
  els.hsScroll.style.animation = 'none';
  els.hsError.textContent = '';
  showHighscoreLayer();
}

function formPerson() {
  return {
    firstname: els.hsFirst.value.trim(),
    lastname: els.hsLast.value.trim(),
    address: els.hsAddr.value.trim(),
    contest: els.hsContest.checked,
  };
}

// The error line stands right above the buttons at the form's end; in a small window the
// form scrolls, so it is brought into view rather than left under the stuck buttons.
function showFormError(text) {
  els.hsError.textContent = text;
  els.hsForm.scrollTop = els.hsForm.scrollHeight;
}

function sendForm() {
  const person = formPerson();
  if (person.firstname.length < MIN_NAME_LENGTH || person.lastname.length < MIN_NAME_LENGTH) {
    showFormError(NAMES_MISSING);
    return;
  }
  const btn = els.hsSubmit;
  els.hsError.textContent = '';
  btn.disabled = true;
  btn.textContent = SUBMIT_BUSY;
  const showError = (err) => showFormError((err && err.message) || ENTRY_FAILED);
  const done = () => {
    btn.disabled = false;
    btn.textContent = SUBMIT_LABEL;
  };
  submitScore(person, formMark.tier, showError, formMark.throws).then(done, done);
}

// "Später": no entry for this mark; the next mark asks again.
function postpone() {
  showListArea();
  els.hsTitle.textContent = BOARD_TITLE;
  els.hsFoot.textContent = FOOT_START;
  hideHighscoreLayer();
}

export function setupEntryForm() {
  els.hsSubmit.addEventListener('click', sendForm);
  els.hsCancel.addEventListener('click', postpone);
}
