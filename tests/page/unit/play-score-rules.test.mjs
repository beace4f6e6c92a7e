import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  awardCredits, resetScore, throwCountText, strandedGlasses, isGameOver, gameOverText, HIT_CREDITS,
} from '../../../page/src/play/score-rules.js';

function freshScore() {
  const s = {};
  resetScore(s);
  return s;
}

// Plays rounds as the round end does: credits first, then the throw is counted.
function play(score, rounds, takeUpEntry = () => {}) {
  for (const hit of rounds) {
    if (hit) awardCredits(score, HIT_CREDITS);
    score.throwCount += 1;
    takeUpEntry(score);
  }
}

const clearEntry = (s) => { s.hsPending = false; };

test('ten hits in ten throws reach the first mark at the tenth throw', () => {
  const s = freshScore();
  play(s, Array(9).fill(true), clearEntry);
  assert.equal(s.hsPending, false);
  assert.equal(s.nextTier, 200);
  awardCredits(s, HIT_CREDITS);
  assert.deepEqual(
    { credits: s.credits, pendingTier: s.pendingTier, nextTier: s.nextTier, throwsAtWin: s.throwsAtWin, hsPending: s.hsPending },
    { credits: 200, pendingTier: 200, nextTier: 400, throwsAtWin: 10, hsPending: true },
  );
});

test('misses count as throws toward the mark', () => {
  const s = freshScore();
  play(s, [...Array(9).fill(true), false, false, false, true], clearEntry);
  assert.equal(s.throwsAtWin, 13);
  assert.equal(s.pendingTier, 200);
});

test('a restored score far above its next mark takes one mark per hit', () => {
  const s = { ...freshScore(), credits: 1000, nextTier: 200, pendingTier: 200, throwCount: 50 };
  const marks = [];
  for (let i = 0; i < 6; i++) {
    if (awardCredits(s, HIT_CREDITS)) marks.push(s.pendingTier);
    s.throwCount += 1;
    clearEntry(s);
  }
  assert.deepEqual(marks, [200, 400, 600, 800, 1000]);
  assert.equal(s.nextTier, 1200);
});

test('a hit while an entry still waits takes no mark; a later hit does', () => {
  const s = { ...freshScore(), credits: 180 };
  awardCredits(s, HIT_CREDITS);
  assert.equal(s.nextTier, 400);
  s.credits = 390;
  awardCredits(s, HIT_CREDITS);
  assert.equal(s.nextTier, 400, 'entry still waiting');
  clearEntry(s);
  awardCredits(s, HIT_CREDITS);
  assert.equal(s.pendingTier, 400);
  assert.equal(s.nextTier, 600);
});

test('restart values', () => {
  const s = { credits: 620, throwCount: 75, nextTier: 800, pendingTier: 600, throwsAtWin: 70, hsPending: true };
  resetScore(s);
  assert.deepEqual(s, { credits: 0, throwCount: 0, nextTier: 200, pendingTier: 200, throwsAtWin: 0, hsPending: false });
});

test('throw count text on the ticket', () => {
  assert.deepEqual([0, 1, 2, 21].map(throwCountText), ['0 Würfe', '1 Wurf', '2 Würfe', '21 Würfe']);
});

test('only glasses resting on the table other than the waiting one are stranded', () => {
  const current = { gmode: 'rest' };
  const pool = [
    current,
    { gmode: 'rest' }, { gmode: 'rest' },
    { gmode: 'slide' }, { gmode: 'fly' }, { gmode: 'caught' }, { gmode: 'floor' }, { gmode: 'gone' },
  ];
  assert.equal(strandedGlasses(pool, current), 2);
  assert.equal(isGameOver(5), false);
  assert.equal(isGameOver(6), true);
});

test('game-over text', () => {
  assert.equal(
    gameOverText(6, 620, 75),
    '6 Maß stehen auf dem Tisch und keiner trinkt sie mehr aus. Du hast 620 Credits in 75 Würfen geschafft.',
  );
  assert.match(gameOverText(7, 0, 1), / in 1 Wurf geschafft\.$/);
});
