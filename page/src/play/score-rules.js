// Credits, marks and the game-over rule, on a plain score object with the
// fields credits, throwCount, nextTier, pendingTier, throwsAtWin, hsPending.

export const TIER_STEP = 200;
export const GAME_OVER_GLASSES = 5;
export const HIT_CREDITS = 20;

// Adds credits and takes at most one mark. The round's throw is counted right
// after, so the throws up to the mark include the current one.
export function awardCredits(score, n) {
  score.credits += n;
  if (score.credits >= score.nextTier && !score.hsPending) {
    score.pendingTier = score.nextTier;
    score.nextTier += TIER_STEP;
    score.throwsAtWin = score.throwCount + 1;
    score.hsPending = true;
    return true;
  }
  return false;
}

export function resetScore(score) {
  score.credits = 0;
  score.throwCount = 0;
  score.hsPending = false;
  score.throwsAtWin = 0;
  score.nextTier = TIER_STEP;
  score.pendingTier = TIER_STEP;
}

// "1 Wurf", "2 Würfe" on the ticket.
export function throwCountText(n) {
  return n + (n === 1 ? ' Wurf' : ' Würfe');
}

// Glasses left standing on the table, not counting the one waiting to be thrown.
export function strandedGlasses(pool, current) {
  let n = 0;
  for (const g of pool) if (g.gmode === 'rest' && g !== current) n++;
  return n;
}

export function isGameOver(stranded) {
  return stranded > GAME_OVER_GLASSES;
}

export function gameOverText(stranded, credits, throwCount) {
  return (
    stranded + ' Maß stehen auf dem Tisch und keiner trinkt sie mehr aus. ' +
    'Du hast ' + credits + ' Credits in ' + throwCount +
    (throwCount === 1 ? ' Wurf' : ' Würfen') + ' geschafft.'
  );
}
