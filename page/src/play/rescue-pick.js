// Chooses who rescues which stopped glass: the nearest standing front-row guest.

export function pickRescue(pool, figures) {
  let best = null;
  let bestDist = Infinity;
  for (const glass of pool) {
    if (glass.gmode !== 'rest') continue;
    for (const fig of figures) {
      if (!fig.isForeground || fig.busy || fig.downed) continue;
      const dist = Math.abs(fig.position.x - glass.gx);
      // Strictly smaller: of equal distances the first pair found wins.
      if (dist < bestDist) {
        bestDist = dist;
        best = { fig, glass };
      }
    }
  }
  return best;
}
