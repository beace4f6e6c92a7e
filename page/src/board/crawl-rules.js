// How a list that does not fit its area moves: the endless crawl, or the hold
// on the player's own row. Pure: measurements in, numbers out.

const OVERFLOW_SLACK = 6;    // px a list may stick out before it moves at all
const SHIFT_MARGIN = 4;      // px the crawl goes past the last row
const MIN_CRAWL_S = 16;
const CRAWL_S_PER_ROW = 2.6;

export function overflows(over) {
  return over > OVERFLOW_SLACK;
}

// Seconds for one way of the crawl.
export function crawlSeconds(rowCount) {
  return Math.max(MIN_CRAWL_S, CRAWL_S_PER_ROW * rowCount);
}

// The list's furthest shift, px (negative: up).
export function crawlShift(over) {
  return -(over + SHIFT_MARGIN);
}

// How far the list stays shifted up so that the own row stands in view; row
// top measured from the top of the list area with the list unshifted.
export function ownRowHold(rowTop, rowHeight, visibleHeight, over) {
  return Math.min(Math.max(rowTop - visibleHeight / 2 + rowHeight, 0), over);
}

// What the list does after a drawing: 'still', { crawl } or { hold }.
export function listMotion({ over, rowCount, ownRow }) {
  if (!overflows(over)) return { kind: 'still' };
  if (ownRow) {
    return { kind: 'hold', shift: ownRowHold(ownRow.top, ownRow.height, ownRow.visibleHeight, over) };
  }
  return { kind: 'crawl', seconds: crawlSeconds(rowCount), shift: crawlShift(over) };
}
