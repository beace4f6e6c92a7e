// The board's elements, looked up once at start-up (the markup is static).

export const els = {};

const IDS = [
  'hsLayer', 'hsTitle', 'hsSub', 'hsTiers', 'hsViewport', 'hsScroll', 'hsForm',
  'hsFirst', 'hsLast', 'hsAddr', 'hsContest', 'hsError', 'hsSubmit', 'hsCancel', 'hsFoot',
];

export function lookUpBoardElements(doc = document) {
  for (const id of IDS) els[id] = doc.getElementById(id);
  els.hsPanel = els.hsLayer.querySelector('.hs-panel');
}

export function boardShows() {
  return els.hsLayer.classList.contains('show');
}

export function formShows() {
  return !els.hsForm.hidden;
}

export function setHeading(title, subtitle, foot) {
  els.hsTitle.textContent = title;
  els.hsSub.textContent = subtitle;
  els.hsFoot.textContent = foot;
}
