// Crowd animation: cheering arms, hopping, bobbing and swaying. Moves only
// figures that no scene drives and that still stand; allocates nothing.

import { crowd } from '../globals.js';

const CALM = { amp: 0.3, speed: 1, hop: 0.09, bob: 0.03 };
const HYPE = { amp: 0.85, speed: 2.1, hop: 0.2, bob: 0.08 };

export function animateCrowd(now = performance.now()) {
  const t = now / 1000;
  const m = now < crowd.crowdCelebrateUntil ? HYPE : CALM;
  for (const fig of crowd.crowdFigures) {
    if (fig.busy || fig.downed) continue;
    // The speed factor scales time itself, so waves jump phase when hype starts and ends.
    const w = Math.sin(t * fig.animSpeed * m.speed + fig.animPhase);
    if (fig.isCheering) {
      fig.armPivots[0].rotation.z = fig.cheerBaseZ[0] + w * m.amp;
      fig.armPivots[1].rotation.z = fig.cheerBaseZ[1] + w * m.amp;
      fig.position.y = Math.abs(w) * m.hop;
    } else {
      fig.position.y = Math.max(0, w) * m.bob;
    }
    fig.rotation.y = fig.baseRotY + fig.animSway * Math.sin(0.6 * t + fig.animPhase);
  }
}
