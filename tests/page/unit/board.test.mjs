import { test, mock } from 'node:test';
import assert from 'node:assert/strict';
import {
  tierLabel, throwWord, rowThrowsText, rowName, listSubtitle, formTitle, formSubtitle, placeSubtitle,
} from '../../../page/src/board/board-texts.js';
import { listMotion } from '../../../page/src/board/crawl-rules.js';
import { visibleStrip, panelFit } from '../../../page/src/board/keyboard-strip.js';
import { entryBody, hsFetch, listOf, tiersOf, REQUEST_LIMIT_MS } from '../../../page/src/board/request.js';

test('row throws say Wurf for one and Würfe otherwise; the sentences use the dative Würfen, 0 included', () => {
  assert.deepEqual([0, 1, 2, 12].map(rowThrowsText), ['0 Würfe', '1 Wurf', '2 Würfe', '12 Würfe']);
  assert.deepEqual([0, 1, 2].map(throwWord), [' Würfen', ' Wurf', ' Würfen']);
  assert.equal(formSubtitle(1), 'Geschafft in 1 Wurf - trag dich in die Bestenliste ein.');
  assert.equal(formSubtitle(0), 'Geschafft in 0 Würfen - trag dich in die Bestenliste ein.');
  assert.equal(placeSubtitle(3, 19), 'Du stehst auf Platz 3 - mit 19 Würfen.');
  assert.equal(tierLabel(400), '400 Credits');
  assert.equal(formTitle(200), '200 Credits!');
  assert.equal(listSubtitle(600),
    'Bestenliste 600 Credits - wer sie mit den wenigsten Würfen schafft, steht oben.');
});

test('a missing name counts as empty in a row', () => {
  assert.equal(rowName({ firstname: 'Resi' }), 'Resi ');
  assert.equal(rowName({ lastname: 'Huber' }), ' Huber');
});

test('a list crawls only when it overflows by more than 6 px, max(16, 2.6 per row) s each way', () => {
  const cases = [
    // [over px, rows, expected]
    [-40, 3, { kind: 'still' }],
    [6, 10, { kind: 'still' }],
    [6.5, 10, { kind: 'crawl', seconds: 26, shift: -10.5 }],
    [100, 10, { kind: 'crawl', seconds: 26, shift: -104 }],
    [30, 4, { kind: 'crawl', seconds: 16, shift: -34 }],
    [30, 6, { kind: 'crawl', seconds: 16, shift: -34 }],
    [300, 20, { kind: 'crawl', seconds: 52, shift: -304 }],
  ];
  for (const [over, rowCount, expected] of cases) {
    const m = listMotion({ over, rowCount, ownRow: null });
    if (m.seconds !== undefined) m.seconds = Math.round(m.seconds * 1e9) / 1e9;
    assert.deepEqual(m, expected, `over ${over}, ${rowCount} rows`);
  }
});

test('the own row of an overflowing list holds the list still with the row in view', () => {
  const cases = [
    // [row top, row height, visible height, over, hold]
    [0, 28, 200, 150, 0],          // first row: no shift
    [140, 28, 200, 150, 68],       // middle: row top - half the area + row height
    [392, 28, 200, 150, 150],      // last row: never past the end of the list
  ];
  for (const [top, height, visibleHeight, over, shift] of cases) {
    assert.deepEqual(listMotion({ over, rowCount: 15, ownRow: { top, height, visibleHeight } }),
      { kind: 'hold', shift }, `row at ${top}`);
  }
  // A list that fits stays at its top even with an own row.
  assert.deepEqual(listMotion({ over: 4, rowCount: 3, ownRow: { top: 56, height: 28, visibleHeight: 120 } }),
    { kind: 'still' });
});

test('the visible strip of the layer under an on-screen keyboard', () => {
  const layer = { top: 20, height: 500 };
  const cases = [
    // [visual viewport, strip]
    [undefined, { top: 0, height: 500, narrowed: false }],
    [{ offsetTop: 0, height: 800 }, { top: 0, height: 500, narrowed: false }],
    [{ offsetTop: 0, height: 480 }, { top: 0, height: 480, narrowed: false }],  // 20 px less: not narrowed
    [{ offsetTop: 0, height: 300 }, { top: 0, height: 300, narrowed: true }],
    [{ offsetTop: 120, height: 300 }, { top: 100, height: 300, narrowed: true }],
    [{ offsetTop: 420, height: 300 }, { top: 400, height: 100, narrowed: true }],  // cut at the layer's end
    [{ offsetTop: 700, height: 300 }, { top: 680, height: 0, narrowed: true }],
  ];
  for (const [vv, strip] of cases) assert.deepEqual(visibleStrip(layer, vv), strip, JSON.stringify(vv));
});

test('the panel fits the strip, at least 110 px high, in whole pixels', () => {
  assert.deepEqual(panelFit({ top: 100.4, height: 300.6 }), { maxHeight: 291, marginTop: 105 });
  assert.deepEqual(panelFit({ top: 0, height: 80 }), { maxHeight: 110, marginTop: 5 });
});

test('an entry carries its fields in the service\'s order', () => {
  const body = entryBody({ firstname: 'Anna', lastname: 'Huber', address: '', contest: true }, 19, 200, 200);
  assert.deepEqual(Object.keys(body), ['firstname', 'lastname', 'address', 'contest', 'throws', 'credits', 'tier']);
  assert.equal(JSON.stringify(body),
    '{"firstname":"Anna","lastname":"Huber","address":"","contest":true,"throws":19,"credits":200,"tier":200}');
});

test('list answers fall back to the requested mark and an empty list', () => {
  assert.deepEqual(listOf({ ok: true }, 400), { tier: 400, entries: [] });
  assert.deepEqual(listOf({ ok: true, tier: 0, entries: null }, 400), { tier: 400, entries: [] });
  assert.deepEqual(listOf({ ok: true, tier: 600, entries: [{ id: 1 }] }, 400), { tier: 600, entries: [{ id: 1 }] });
});

test('list items that are no rows are dropped, the rows kept in order', () => {
  const rows = [{ id: 1, rank: 1 }, { id: 2, rank: 2 }];
  assert.deepEqual(listOf({ ok: true, entries: [null, rows[0], 5, 'x', [rows[1]], true, rows[1], undefined] }, 200),
    { tier: 200, entries: rows });
  assert.deepEqual(listOf({ ok: true, entries: [null, 0, ''] }, 200), { tier: 200, entries: [] });
});

// As JSON.parse makes them: String() of each throws.
const UNPRINTABLE = [JSON.parse('{"toString":1}'), JSON.parse('[{"toString":{}}]'), JSON.parse('{"toString":1,"valueOf":2}')];

test('rows with a shown field that cannot be made text are dropped; such a mark falls back or is left out', () => {
  const rows = [{ id: 1, rank: 1, firstname: 'Resi', lastname: 'Huber', throws: 9 }, { id: 2, rank: 2, throws: 12 }];
  for (const bad of UNPRINTABLE) {
    const badRows = ['rank', 'firstname', 'lastname', 'throws'].map((field) => ({ ...rows[0], id: 9, [field]: bad }));
    assert.deepEqual(listOf({ ok: true, tier: bad, entries: [badRows[0], rows[0], ...badRows.slice(1), rows[1]] }, 400),
      { tier: 400, entries: rows });
    assert.deepEqual(tiersOf({ ok: true, tiers: [200, bad, 400] }), [200, 400]);
  }
  // An unshown field may hold anything.
  const odd = { ...rows[0], id: UNPRINTABLE[0], extra: UNPRINTABLE[1] };
  assert.deepEqual(listOf({ ok: true, entries: [odd] }, 200).entries, [odd]);
});

// hsFetch against a fetch stand-in, under mocked timers (each request starts
// its 6 s abort timer).
async function withFetch(fake, run) {
  const saved = globalThis.fetch;
  globalThis.fetch = fake;
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    return await run();
  } finally {
    mock.timers.reset();
    globalThis.fetch = saved;
  }
}

const answerWith = (status, text) => async () => ({ status, json: async () => JSON.parse(text) });

test('request failures carry the messages the entry form shows', async () => {
  const message = (p) => p.then(() => null, (err) => err.message);
  assert.equal(await withFetch(undefined, () => message(hsFetch())), 'no fetch');
  for (const status of [199, 300, 404, 500]) {
    assert.equal(await withFetch(answerWith(status, '{"ok":true}'), () => message(hsFetch())), `HTTP ${status}`);
  }
  assert.match(await withFetch(answerWith(200, '<html>'), () => message(hsFetch())), /JSON/);
  assert.deepEqual(await withFetch(answerWith(299, '{"ok":true}'), () => hsFetch()), { ok: true });
});

test('every request is aborted 6 s after it started', async () => {
  let signal;
  let sent;
  const hanging = (url, init) => {
    signal = init.signal;
    sent = { url, method: init.method, headers: init.headers, body: init.body };
    return new Promise((_, reject) => signal.addEventListener('abort', () => reject(signal.reason)));
  };
  await withFetch(hanging, async () => {
    const p = hsFetch({ method: 'POST', body: { a: 1 } });
    assert.deepEqual(sent, {
      url: 'https://www.tolviksoft.de/humpenflug/highscore.php',
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: '{"a":1}',
    });
    mock.timers.tick(REQUEST_LIMIT_MS - 1);
    assert.equal(signal.aborted, false);
    mock.timers.tick(1);
    assert.equal(signal.aborted, true);
    await assert.rejects(p, { name: 'AbortError' });
  });
});
