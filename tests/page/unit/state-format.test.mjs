import { test } from 'node:test';
import assert from 'node:assert/strict';
import { coerceSavedState, stateFromGame } from '../../../page/src/shell/state-format.js';

test('nothing to restore from a missing or falsy state', () => {
  for (const st of [undefined, null, 0, '', false]) assert.equal(coerceSavedState(st), null);
});

test('score values are coerced to integers within their ranges', () => {
  const cases = [
    // [stored, expected credits, throwCount, nextTier]
    [{ credits: -5, throwCount: 2.9, nextTier: 150 }, 0, 2, 200],
    [{ credits: '120', throwCount: '7', nextTier: '600' }, 120, 7, 600],
    [{}, 0, 0, 200],
    [{ credits: null, throwCount: 'viele', nextTier: [] }, 0, 0, 200],
    [{ credits: 1000, throwCount: 60, nextTier: 200 }, 1000, 60, 200],
    // the next mark is neither rounded nor compared with the credits
    [{ credits: 10, throwCount: 1, nextTier: 333.7 }, 10, 1, 333],
    [{ credits: -0.5, throwCount: -3, nextTier: -400 }, 0, 0, 200],
  ];
  for (const [st, credits, throwCount, nextTier] of cases) {
    const r = coerceSavedState(st);
    assert.deepEqual([r.credits, r.throwCount, r.nextTier], [credits, throwCount, nextTier], JSON.stringify(st));
  }
});

test('identity comes back only with both names', () => {
  assert.deepEqual(coerceSavedState({ first: 'Anna', last: 'Huber', contest: 1 }).identity,
    { firstname: 'Anna', lastname: 'Huber', address: '', contest: true });
  assert.deepEqual(coerceSavedState({ first: 7, last: 'X' }).identity,
    { firstname: '7', lastname: 'X', address: '', contest: false });
  for (const st of [{ first: 'Anna', last: '' }, { first: '', last: 'Huber' }, { first: 'Anna' }, {}]) {
    assert.equal(coerceSavedState(st).identity, null, JSON.stringify(st));
  }
});

test('only a true muted mutes', () => {
  assert.equal(coerceSavedState({ muted: true }).muted, true);
  for (const muted of [false, 'true', 1, undefined]) {
    assert.equal(coerceSavedState({ muted }).muted, false, String(muted));
  }
});

test('state text has the seven keys in order', () => {
  const game = { credits: 40, throwCount: 3, nextTier: 200, hsIdentity: null };
  assert.equal(JSON.stringify(stateFromGame(game, { musicMuted: false })),
    '{"credits":40,"throwCount":3,"nextTier":200,"muted":false,"first":"","last":"","contest":false}');
  game.hsIdentity = { firstname: 'Jürgen', lastname: 'Maß', address: 'x', contest: 'yes' };
  assert.equal(JSON.stringify(stateFromGame(game, { musicMuted: true })),
    '{"credits":40,"throwCount":3,"nextTier":200,"muted":true,"first":"Jürgen","last":"Maß","contest":true}');
});

test('a saved state read back gives the same state', () => {
  const game = { credits: 260, throwCount: 19, nextTier: 400, hsIdentity: { firstname: 'A', lastname: 'B', address: '', contest: false } };
  const text = JSON.stringify(stateFromGame(game, { musicMuted: true }));
  const r = coerceSavedState(JSON.parse(text));
  assert.deepEqual(r, { credits: 260, throwCount: 19, nextTier: 400, identity: game.hsIdentity, muted: true });
});
